#include "sampledata/common/DataFolder.h"

#include "sampledata/common/Bmp.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringEncoder>

namespace sampledata {

DataFolder::DataFolder(QString programFolder) : root_(std::move(programFolder)) {}

void DataFolder::clear() {
    const QDir dir(root_);
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.compare(QLatin1String("data"), Qt::CaseInsensitive) == 0 &&
            !QDir(dir.filePath(entry)).removeRecursively())
            throw Failure(QStringLiteral("cannot remove %1").arg(dir.filePath(entry)));
    }
    // The folder the literals begin with gets its common spelling.
    if (!dir.mkpath(QStringLiteral("data")))
        throw Failure(QStringLiteral("cannot create %1").arg(dir.filePath(QStringLiteral("data"))));
    literals_.clear();
    written_.clear();
}

QString DataFolder::pathFor(const QString& literal) {
    if (!literal.startsWith(QLatin1Char('\\')))
        throw Failure(QStringLiteral("literal does not begin with a separator: %1").arg(literal));
    const QStringList parts = literal.mid(1).split(QLatin1Char('\\'));
    if (parts.isEmpty() || parts.first().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        throw Failure(QStringLiteral("literal outside the data folder: %1").arg(literal));
    QString current = root_;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty())
            throw Failure(QStringLiteral("empty name in %1").arg(literal));
        const bool last = i == parts.size() - 1;
        QDir dir(current);
        QString found;
        for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0)
                found = entry;
        }
        if (last) {
            // Two spellings of one file name would be two files here but one
            // file for the programs.
            if (!found.isEmpty() && found != part)
                throw Failure(QStringLiteral("%1 clashes with %2").arg(literal, found));
            return dir.filePath(part);
        }
        if (found.isEmpty()) {
            if (!dir.mkdir(part))
                throw Failure(QStringLiteral("cannot create %1").arg(dir.filePath(part)));
            found = part;
        }
        current = dir.filePath(found);
    }
    return current;
}

void DataFolder::writeBytes(const QString& literal, const QByteArray& bytes) {
    const QString path = pathFor(literal);
    const auto seen = written_.constFind(path);
    if (seen != written_.constEnd()) {
        if (*seen != bytes)
            throw Failure(QStringLiteral("%1 written twice with different contents").arg(literal));
        literals_ << literal;
        return;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw Failure(QStringLiteral("cannot write %1").arg(path));
    written_.insert(path, bytes);
    literals_ << literal;
}

QByteArray cp1251Lines(const QString& text) {
    QString crlf = text;
    crlf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QStringEncoder enc("windows-1251");
    QByteArray bytes = enc.encode(crlf);
    if (enc.hasError())
        throw Failure(QStringLiteral("text does not fit Windows-1251: %1").arg(text.left(80)));
    return bytes;
}

void DataFolder::writeText1251(const QString& literal, const QString& text) {
    writeBytes(literal, cp1251Lines(text));
}

void DataFolder::writeBmp(const QString& literal, const QImage& image) {
    writeBytes(literal, bitmapFile(image));
}

void DataFolder::writeJpeg(const QString& literal, const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buf, "JPG", quality))
        throw Failure(QStringLiteral("cannot encode %1").arg(literal));
    writeBytes(literal, bytes);
}

void DataFolder::writePicture(const QString& literal, const QImage& image) {
    if (literal.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        writeBmp(literal, image);
    else if (literal.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        writeJpeg(literal, image);
    else
        throw Failure(QStringLiteral("not a picture's name: %1").arg(literal));
}

} // namespace sampledata
