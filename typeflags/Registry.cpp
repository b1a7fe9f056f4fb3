#include "typeflags/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace regedit {

namespace {

QStringList folded(const QStringList& parts) {
    QStringList out;
    out.reserve(parts.size());
    for (const QString& p : parts)
        out << p.toCaseFolded();
    return out;
}

bool startsWith(const QStringList& list, const QStringList& prefix) {
    return list.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), list.begin());
}

// Long enough for any import; a lock older than the stale time is taken over.
constexpr int LockWaitMs = 10000;

} // namespace

Registry::Registry() {
    for (const QString& root : regfile::rootKeys())
        key(root);
}

regfile::Key& Registry::key(const QString& path) {
    // The keys above it first, as the registry has no key without its parent.
    const QStringList parts = path.split(u'\\');
    auto ensure = [this](const QStringList& prefix) -> regfile::Key& {
        auto [it, added] = keys_.try_emplace(folded(prefix));
        if (added)
            it->second.path = prefix.join(u'\\');
        return it->second;
    };
    for (qsizetype n = 1; n < parts.size(); ++n)
        ensure(parts.first(n));
    return ensure(parts);
}

void Registry::import(const regfile::RegFile& file) {
    for (const regfile::Key& from : file.keys) {
        regfile::Key& to = key(from.path);
        for (const regfile::Value& v : from.values) {
            auto same = std::find_if(to.values.begin(), to.values.end(), [&](const auto& old) {
                return old.name.compare(v.name, Qt::CaseInsensitive) == 0;
            });
            if (same == to.values.end()) {
                to.values.push_back(v);
            } else {
                const QString name = same->name;
                *same = v;
                same->name = name;
            }
        }
    }
}

std::optional<regfile::RegFile> Registry::exportKey(const QString& path) const {
    const std::optional<QString> normal = regfile::normalizeKeyPath(path);
    if (!normal)
        return std::nullopt;
    const QStringList wanted = folded(normal->split(u'\\'));
    auto it = keys_.find(wanted);
    if (it == keys_.end())
        return std::nullopt;
    regfile::RegFile out;
    for (; it != keys_.end() && startsWith(it->first, wanted); ++it)
        out.keys.push_back(it->second);
    return out;
}

regfile::RegFile Registry::all() const {
    regfile::RegFile out;
    for (const auto& [parts, k] : keys_)
        out.keys.push_back(k);
    return out;
}

QString storePath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return QString();
    return config + QStringLiteral("/regedit/registry.reg");
}

QString load(const QString& storeFile, Registry& registry) {
    QFile f(storeFile);
    if (!f.exists())
        return QString();
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("не удалось прочитать реестр «%1»: %2")
            .arg(storeFile, f.errorString());
    const regfile::ParseResult stored = regfile::parse(f.readAll());
    if (!stored.ok())
        return QStringLiteral("реестр «%1» повреждён, строка %2: %3")
            .arg(storeFile)
            .arg(stored.line)
            .arg(stored.error);
    registry.import(stored.file);
    return QString();
}

QString update(const QString& storeFile, const std::function<QString(Registry&)>& change) {
    if (storeFile.isEmpty())
        return QStringLiteral("нет папки настроек пользователя для реестра");
    if (!QDir().mkpath(QFileInfo(storeFile).absolutePath()))
        return QStringLiteral("не удалось создать папку реестра «%1»")
            .arg(QFileInfo(storeFile).absolutePath());
    QLockFile lock(storeFile + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs)) {
        const QString folder = QFileInfo(storeFile).absolutePath();
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            return QStringLiteral("реестр «%1» занят другим процессом").arg(storeFile);
        case QLockFile::PermissionError:
            return QStringLiteral("папка реестра «%1» закрыта для записи").arg(folder);
        default:
            return QStringLiteral("не удалось запереть реестр в папке «%1»").arg(folder);
        }
    }
    Registry registry;
    QString error = load(storeFile, registry);
    if (error.isEmpty())
        error = change(registry);
    if (!error.isEmpty())
        return error;
    QSaveFile f(storeFile);
    if (!f.open(QIODevice::WriteOnly) || f.write(regfile::write(registry.all())) < 0 || !f.commit())
        return QStringLiteral("не удалось записать реестр «%1»: %2")
            .arg(storeFile, f.errorString());
    return QString();
}

} // namespace regedit
