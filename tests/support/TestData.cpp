#include "TestData.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <cmath>
#include <sys/stat.h>

namespace testdata {

QString writePicture(const QString& dir, const QString& relative, QSize size, QColor colour,
                     QImage::Format format) {
    QImage img(size, format);
    if (img.depth() == 1) {
        img.setColorTable({colour.rgb(), colour.rgb()});
        img.fill(0);
    } else {
        img.fill(colour);
    }
    const QString path = dir + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, "BMP") ? path : QString();
}

QByteArray jpegWithoutScanData(quint16 width, quint16 height) {
    QByteArray out("\xFF\xD8", 2); // start of image
    // Quantisation table 0, every step 1.
    out += QByteArray("\xFF\xDB\x00\x43\x00", 5) + QByteArray(64, '\x01');
    // Start of frame (baseline): 17 bytes, 8-bit samples, the size, three
    // components (luma sampled 2 x 2, two chroma 1 x 1), all on table 0.
    out += QByteArray("\xFF\xC0\x00\x11\x08", 5);
    char size[4];
    qToBigEndian(height, size);
    qToBigEndian(width, size + 2);
    out.append(size, 4);
    out += QByteArray("\x03\x01\x22\x00\x02\x11\x00\x03\x11\x00", 10);
    // Huffman tables 0, DC and AC: one code of one bit each, for symbol 0
    // (no change of the DC term; the end of a block).
    const QByteArray oneCode = '\x01' + QByteArray(15, '\0') + '\0';
    out += QByteArray("\xFF\xC4\x00\x26", 4) + '\x00' + oneCode + '\x10' + oneCode;
    // Start of scan: the three components on tables 0, the whole spectrum.
    out += QByteArray("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00", 14);
    return out;
}

QSize readerSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QSize();
    return QImageReader(&buffer).size();
}

QByteArray toneWav(double seconds) {
    const int rate = 8000;
    const int samples = static_cast<int>(seconds * rate);
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto v = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
        qToLittleEndian(v, data.data() + 2 * i);
    }
    QByteArray out;
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out += "RIFF";
    u32(36 + data.size());
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(data.size());
    out += data;
    return out;
}

bool writeClip(const QString& path, QSize size, int seconds, int fps) {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess p;
    p.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i",
                     QStringLiteral("testsrc=size=%1x%2:rate=%3:duration=%4")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(fps)
                         .arg(seconds),
                     "-c:v", "mjpeg", "-q:v", "5", path});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool plant(const QString& dir, const QString& relative, const QString& kind, qint64 largeBytes) {
    const QString path = dir + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("large")) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.resize(largeBytes);
    }
    return false;
}

} // namespace testdata
