#pragma once

// Small helpers for tests that need files on disk.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringEncoder>

namespace testdata {

// Writes bytes to dir/relative, creating folders; returns the full path.
inline QString write(const QString& dir, const QString& relative, const QByteArray& bytes) {
    const QString path = dir + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(bytes);
    return path;
}

// Writes a picture of one colour to dir/relative as a BMP, creating
// folders; returns the full path.  A one-bit picture (Format_Mono) takes a
// 32nd of the memory of a 32-bit one, in its file and once decoded.
QString writePicture(const QString& dir, const QString& relative, QSize size, QColor colour,
                     QImage::Format format = QImage::Format_RGB32);

// A baseline JPEG that claims a picture of width x height and ends right
// after its scan header, as a file cut short where its picture data begins.
// Qt's reader reports the claimed size (up to 65500, the most its decoder
// takes; a JPEG's size is 16 bits, unsigned), and a decoder handed the file
// has the tables to start with and finds no data.  A file that ends before
// its scan header reports no size at all.
QByteArray jpegWithoutScanData(quint16 width, quint16 height);

// The size Qt's image reader reports for bytes before decoding them: what
// the header of a picture claims, or an invalid size when it finds none.
QSize readerSize(const QByteArray& bytes);

// Windows-1251 bytes of a text.
inline QByteArray cp1251(const QString& text) {
    QStringEncoder enc("windows-1251");
    return enc.encode(text);
}

// A PCM WAV file of `seconds` of a 440 Hz tone (8 kHz, 16 bit, mono).
QByteArray toneWav(double seconds);

// Writes a test-pattern clip to `path` as the course's clips are made (MJPEG
// in AVI), with ffmpeg; false when ffmpeg is missing or fails.
bool writeClip(const QString& path, QSize size, int seconds, int fps = 10);

// Something other than a readable file of sane size, planted at dir/relative
// in place of a data file (folders are created):
//   "fifo"    a named pipe (opening it for reading waits for a writer)
//   "device"  a symbolic link to /dev/zero (reading it never ends)
//   "folder"  a folder
//   "large"   a sparse regular file of `largeBytes` bytes
// Returns false when it cannot be made.
bool plant(const QString& dir, const QString& relative, const QString& kind, qint64 largeBytes = 0);

} // namespace testdata
