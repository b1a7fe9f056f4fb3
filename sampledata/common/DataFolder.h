#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace sampledata {

// What went wrong while making a data folder; the generator stops on it.
struct Failure : std::runtime_error {
    explicit Failure(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// The data folder of one program, filled file by file.  Files are named by
// the literals the programs use ("\data\jpg\shem\1\1.bmp",
// "\Data\JPG\kont\22.bmp", "\DATA\jpg\skin\ID\ok.bmp"), which follow the program folder and
// mix the case of their folders.  On disk each folder gets one spelling, the
// one it was first written with; later literals that spell it otherwise land
// in the same folder, as the programs match names without regard to case.
// File names keep the case of their literal.
class DataFolder {
public:
    // programFolder: the folder that holds the program; the literals all
    // begin with "\data\" (in some case), so the files land in its "data".
    explicit DataFolder(QString programFolder);

    // Removes what a previous run left in the data folder.
    void clear();

    // The file on disk for a literal, creating its folders.
    QString pathFor(const QString& literal);

    // Writes a file.  Writing one file twice is allowed only with the same
    // bytes: two literals that name one file must agree on its contents.
    void writeBytes(const QString& literal, const QByteArray& bytes);
    // Text in Windows-1251 with CR LF line ends; fails on a character that
    // code page cannot hold.
    void writeText1251(const QString& literal, const QString& text);
    // A Windows bitmap (8 bits per pixel, run-length encoded).
    void writeBmp(const QString& literal, const QImage& image);
    void writeJpeg(const QString& literal, const QImage& image, int quality = 85);
    // A bitmap or a JPEG picture, as the literal's extension says.
    void writePicture(const QString& literal, const QImage& image);

    // Literals written so far, in order.
    const QStringList& literals() const { return literals_; }
    QString programFolder() const { return root_; }

private:
    QString root_;
    QStringList literals_;
    QHash<QString, QByteArray> written_; // disk path -> bytes
};

// Windows-1251 bytes of a text with CR LF line ends.
QByteArray cp1251Lines(const QString& text);

} // namespace sampledata
