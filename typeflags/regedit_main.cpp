// The registry editor for systems that have none: imports and exports
// registry text in the "REGEDIT4" format, keeping the values in one file of
// the user's configuration folder.
//   regedit -s FILE        import FILE without asking
//   regedit -e FILE KEY    write KEY and the keys below it to FILE
// Exit code 0 on success, 1 on failure (with a message on the standard
// error stream), 2 for a wrong command line.

#include "typeflags/Registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

int fail(const QString& message) {
    QTextStream(stderr) << "regedit: " << message << Qt::endl;
    return 1;
}

int importFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("не удалось открыть «%1»: %2").arg(path, f.errorString()));
    const regfile::ParseResult text = regfile::parse(f.readAll());
    if (!text.ok())
        return fail(QStringLiteral("«%1», строка %2: %3").arg(path).arg(text.line).arg(text.error));
    const QString error = regedit::update(regedit::storePath(), [&](regedit::Registry& r) {
        r.import(text.file);
        return QString();
    });
    return error.isEmpty() ? 0 : fail(error);
}

int exportKey(const QString& path, const QString& key) {
    regedit::Registry registry;
    const QString error = regedit::load(regedit::storePath(), registry);
    if (!error.isEmpty())
        return fail(error);
    const std::optional<regfile::RegFile> keys = registry.exportKey(key);
    if (!keys)
        return fail(QStringLiteral("нет ключа «%1»").arg(key));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(regfile::write(*keys)) < 0 || !out.commit())
        return fail(QStringLiteral("не удалось записать «%1»: %2").arg(path, out.errorString()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("-s"))
        return importFile(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("-e"))
        return exportKey(args[1], args[2]);
    QTextStream(stderr) << "usage: regedit -s FILE | regedit -e FILE KEY" << Qt::endl;
    return 2;
}
