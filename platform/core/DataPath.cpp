#include "DataPath.h"

#include <QDir>
#include <QFileInfo>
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

} // namespace

QString resolve(const QString& literal) {
#ifdef Q_OS_WIN
    return QDir::cleanPath(QDir::fromNativeSeparators(literal));
#else
    QString path = literal;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    for (qsizetype i = 0; i < parts.size(); ++i) {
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
    if (!absolute && current.startsWith(QLatin1String("./")))
        current = current.mid(2);
    return current;
#endif
}

bool exists(const QString& literal) {
    return QFileInfo::exists(resolve(literal));
}

} // namespace datapath
