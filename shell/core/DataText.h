#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Reading the shell's two text files, the question bank and the time-limit
// file: Windows-1251 text in lines, with whole numbers written in them.
namespace shell::datatext {

// Windows-1251 bytes as text.
QString decodeCp1251(QByteArrayView bytes);

// The lines of a text.  CR LF ends a line; so do a lone LF and a lone CR,
// so a file saved with other line ends reads the same.  A last line without
// an end counts; nothing follows a final line end.
QStringList splitLines(const QString& text);

// The same lines one at a time, as views into the text (which must outlive
// the reader): a file of millions of short lines is read without a list of
// them.
class LineReader {
public:
    explicit LineReader(QStringView text) : text_(text) {}
    bool atEnd() const { return at_ >= text_.size(); }
    // The next line; call only while not at the end.
    QStringView next();

private:
    QStringView text_;
    qsizetype at_ = 0;
};

// The first line of Windows-1251 bytes (empty for empty bytes).
QString firstLine(QByteArrayView bytes);

// The number at the start of a value after its leading and trailing blanks
// are cut: an optional sign, digits, an optional "." and more digits;
// whatever follows is ignored.  Rounded to the nearest whole number with
// halves to the even one, and kept within 16 bits (-32768 to 32767).
// Nothing when the value does not start with a number.
std::optional<qint16> leadingWholeNumber(QStringView value);

// The bytes of a data file named by a path literal (see
// platform/core/DataPath.h); nothing when it is missing, is not a regular
// file, cannot be read or is larger than datapath::MaxTextFileBytes.
std::optional<QByteArray> readDataFile(const QString& literal);

// The first line of such a file, with its line end if it has one, read
// alone (the rest of the file is never read); nothing as above.
std::optional<QByteArray> readFirstLineOf(const QString& literal);

} // namespace shell::datatext
