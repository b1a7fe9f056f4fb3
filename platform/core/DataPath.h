#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The programs name every file as the program folder followed by a fixed
// literal such as "\data\wav\pick.wav" or "\DATA\jpg\skin\", and keep and
// compare those strings as they stand.  Only when a file is opened does
// resolve() turn such a string into a path of this file system: backslashes
// become separators, a doubled separator (program folder at a root) still
// reaches the file, and every component that does not exist in the given
// case is matched without regard to case.
namespace datapath {

// The real path for a path literal.  When some component cannot be found
// the rest is appended as written, so the result names a missing file.
QString resolve(const QString& literal);

// True when the literal reaches an existing file or folder.
bool exists(const QString& literal);

// The real path for a literal that reaches a regular file (or a link to
// one); empty for anything else.  Every file of the data folder is outside
// input and is opened through this: a named pipe would hold its reader until
// someone writes to it, and a device such as /dev/zero never ends, so either
// reads as missing.  The empty path opens nothing.
QString resolveFile(const QString& literal);

// The largest text file the programs read (a question bank, a time-limit
// file, a page): far above any real one.
inline constexpr qint64 MaxTextFileBytes = 16 * 1024 * 1024;

// The largest picture file the programs read: as large as the largest image
// the picture decoder makes, so a larger file holds nothing that could show.
inline constexpr qint64 MaxPictureFileBytes = 128 * 1024 * 1024;

// The bytes of the regular file at a real path when it holds at most
// maxBytes; nothing when it is not a regular file, cannot be read or is
// larger.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

} // namespace datapath
