#pragma once

#include <QString>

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

} // namespace datapath
