#include "DataPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace datapath {

namespace {

// The entry of `folder` whose name equals `name` without regard to case;
// an exact match wins.  Empty when there is none.
QString matchEntry(const QString& folder, const QString& name) {
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    QString found;
    for (const QString& entry : entries) {
        if (entry == name)
            return entry;
        if (found.isEmpty() && entry.compare(name, Qt::CaseInsensitive) == 0)
            found = entry;
    }
    return found;
}

QString join(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

#ifndef Q_OS_WIN
// Real paths already matched, by the path as written.  A redraw opens dozens
// of pictures from one folder written in another case than on disk;
// matching the folder's components once keeps each of those loads at one
// look-up of the file itself, and a file whose name differs in case from its
// literal is matched once too, not by listing its folder on every load.
// The data folders do not change while a program runs; should a remembered
// folder or file be gone, the full match runs again, and a file that comes
// to exist in the case written wins.
struct Remembered {
    QMutex mutex;
    QHash<QString, QString> paths;

    QString find(const QString& key) {
        QMutexLocker lock(&mutex);
        return paths.value(key);
    }
    void remember(const QString& key, const QString& path) {
        QMutexLocker lock(&mutex);
        paths.insert(key, path);
    }
};

Remembered& folderCache() {
    static Remembered cache;
    return cache;
}

Remembered& fileCache() {
    static Remembered cache;
    return cache;
}

// The file `name` in the real folder `folder`, or empty when there is none.
QString fileIn(const QString& folder, const QString& name) {
    QString exact = join(folder, name);
    if (QFileInfo::exists(exact))
        return exact;
    if (const QString known = fileCache().find(exact); !known.isEmpty() && QFileInfo::exists(known))
        return known;
    const QString entry = matchEntry(folder, name);
    if (entry.isEmpty())
        return QString();
    QString found = join(folder, entry);
    fileCache().remember(exact, found);
    return found;
}
#endif

} // namespace

QString resolve(const QString& literal) {
#ifdef Q_OS_WIN
    return QDir::cleanPath(QDir::fromNativeSeparators(literal));
#else
    QString path = literal;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = path.startsWith(QLatin1Char('/'));

    // The folder part as written, and the last component.
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    const QString folderKey = path.left(cut);
    const QString name = path.mid(cut + 1);
    const bool cacheable = absolute && cut > 0 && !name.isEmpty() && name != QLatin1String(".") &&
                           name != QLatin1String("..");
    if (cacheable) {
        const QString folder = folderCache().find(folderKey);
        if (!folder.isEmpty()) {
            QString file = fileIn(folder, name);
            if (!file.isEmpty())
                return file;
        }
    }

    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString folder; // the real folder of the last component, when every folder matched
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i == parts.size() - 1)
            folder = current;
        const QString& part = parts[i];
        if (part == QLatin1String("."))
            continue;
        QString exact = join(current, part);
        if (part == QLatin1String("..") || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QString entry = matchEntry(current, part);
        if (entry.isEmpty()) {
            // Nothing matches: keep the rest as written.
            for (qsizetype j = i; j < parts.size(); ++j)
                current = join(current, parts[j]);
            break;
        }
        current = join(current, entry);
    }
    if (cacheable && !folder.isEmpty())
        folderCache().remember(folderKey, folder);
    if (!absolute && current.startsWith(QLatin1String("./")))
        current = current.mid(2);
    return current;
#endif
}

bool exists(const QString& literal) {
    return QFileInfo::exists(resolve(literal));
}

QString resolveFile(const QString& literal) {
    const QString path = resolve(literal);
    return QFileInfo(path).isFile() ? path : QString();
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return std::nullopt;
    QByteArray bytes = file.read(file.size());
    // A file that grew since its size was taken is held to the bound too.
    if (!file.read(1).isEmpty())
        return std::nullopt;
    return bytes;
}

} // namespace datapath
