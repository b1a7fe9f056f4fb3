#pragma once

// What the typeflags tests share: the registry text of the tool, stand-in
// programs written as shell scripts, and file reading.

#include "support/TestData.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace typeflagstest {

// The file typeflags hands to the registry editor, byte for byte.
inline const QByteArray ToolText = "REGEDIT4\r\n"
                                   "\r\n"
                                   "[HKEY_CLASSES_ROOT\\ZunFile]\r\n"
                                   "\"EditFlags\"=hex:00,00,01,00\r\n"
                                   "\r\n"
                                   "[HKEY_CLASSES_ROOT\\ZunFile\\Shell\\open]\r\n"
                                   "\"EditFlags\"=hex:01,00,00,00\r\n";

// An executable shell script at path that runs body.
inline void script(const QString& path, const QByteArray& body) {
    testdata::write(QFileInfo(path).path(), QFileInfo(path).fileName(), "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
}

// The bytes of a file; null when it cannot be read.
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace typeflagstest
