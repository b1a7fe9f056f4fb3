#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Registry text in the registry editor's "REGEDIT4" format: the header line
// "REGEDIT4", then key lines such as [HKEY_CLASSES_ROOT\ZunFile], each
// followed by its value lines:
//   @="text"                       the key's default value, a string
//   "Name"="text"                  a string (\\ and \" inside the quotes)
//   "Name"=hex:00,00,01,00         binary data; a line ending in \ goes on
//                                  in the next one
//   "Name"=dword:00010000          a 32-bit number, hexadecimal
// Blank lines and lines beginning with ';' are skipped.  The text is ANSI
// (Windows-1251) with CR LF line ends; LF alone is read as well.
namespace regfile {

enum class Kind { String, Binary, Dword };

struct Value {
    QString name; // empty: the key's default value, written "@"
    Kind kind = Kind::String;
    QString text;     // Kind::String
    QByteArray bytes; // Kind::Binary
    quint32 dword = 0;
    bool operator==(const Value&) const = default;
};

struct Key {
    QString path; // root name in capitals, components separated by '\'
    std::vector<Value> values;
    bool operator==(const Key&) const = default;
};

struct RegFile {
    std::vector<Key> keys; // in the order of the text; a key may come twice
    bool operator==(const RegFile&) const = default;
};

struct ParseResult {
    RegFile file;
    QString error; // empty when the whole text was read
    int line = 0;  // 1-based line of the error
    bool ok() const { return error.isEmpty(); }
};

// Reads a whole registry text.  Anything it cannot read makes it stop with
// an error naming the line; the keys read before it are then not to be used.
ParseResult parse(QByteArrayView bytes);

// The text of a registry file: header, then each key followed by its values
// and a blank line.  parse() reads it back to the same RegFile.
QByteArray write(const RegFile& file);

// A key path with its root in capitals ("hkey_classes_root\ZunFile" gives
// "HKEY_CLASSES_ROOT\ZunFile"), or nothing when the root is unknown or a
// component is empty.
std::optional<QString> normalizeKeyPath(const QString& path);

// The five root keys, in capitals.
const QStringList& rootKeys();

} // namespace regfile
