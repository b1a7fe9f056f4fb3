#include "typeflags/Registry.h"

#include "TypeFlagsTestData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace regedit;
using regfile::RegFile;

using namespace typeflagstest;

namespace {

RegFile parsed(const QByteArray& text) {
    const regfile::ParseResult r = regfile::parse(text);
    if (!r.ok())
        qFatal("bad fixture, line %d: %s", r.line, qPrintable(r.error));
    return r.file;
}

QStringList paths(const RegFile& f) {
    QStringList out;
    for (const regfile::Key& k : f.keys)
        out << k.path;
    return out;
}

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void exportsTheKeyWithItsSubkeysOnly() {
        Registry r;
        r.import(parsed("REGEDIT4\n"
                        "[HKEY_CLASSES_ROOT\\ZunFile Extra]\n[HKEY_CLASSES_ROOT\\ZunFile2]\n"
                        "[HKEY_CLASSES_ROOT\\Zun]\n[HKEY_CURRENT_USER\\ZunFile]\n"));
        r.import(parsed(ToolText));
        r.import(parsed("REGEDIT4\n[HKEY_CLASSES_ROOT\\ZunFile\\a]\n"));
        const std::optional<RegFile> out = r.exportKey("HKEY_CLASSES_ROOT\\ZunFile");
        QVERIFY(out);
        // The keys above "open" were created with it; parents come first,
        // then each subkey with its own subkeys.
        QCOMPARE(paths(*out),
                 QStringList({"HKEY_CLASSES_ROOT\\ZunFile", "HKEY_CLASSES_ROOT\\ZunFile\\a",
                              "HKEY_CLASSES_ROOT\\ZunFile\\Shell",
                              "HKEY_CLASSES_ROOT\\ZunFile\\Shell\\open"}));
        QCOMPARE(out->keys[0].values.at(0).bytes, QByteArray("\x00\x00\x01\x00", 4));
        QCOMPARE(out->keys[3].values.at(0).bytes, QByteArray("\x01\x00\x00\x00", 4));
        QVERIFY(out->keys[2].values.empty());
    }

    void namesAreMatchedWithoutRegardToCase() {
        Registry r;
        r.import(
            parsed("REGEDIT4\n[HKEY_USERS\\Soft\\Open]\n\"EditFlags\"=hex:00\n\"Other\"=\"x\"\n"));
        r.import(parsed("REGEDIT4\n[hkey_users\\SOFT\\open]\n\"editflags\"=dword:00000001\n"));
        const std::optional<RegFile> out = r.exportKey("HKEY_USERS\\soft\\OPEN");
        QVERIFY(out);
        QCOMPARE(paths(*out), QStringList({"HKEY_USERS\\Soft\\Open"}));
        const auto& values = out->keys[0].values;
        QCOMPARE(values.size(), size_t(2));
        QCOMPARE(values[0].name, QString("EditFlags")); // first spelling and place kept
        QCOMPARE(values[0].kind, regfile::Kind::Dword);
        QCOMPARE(values[0].dword, 1u);
        QCOMPARE(values[1].text, QString("x"));
    }

    void importingTwiceChangesNothing() {
        Registry r;
        r.import(parsed(ToolText));
        const RegFile once = r.all();
        r.import(parsed(ToolText));
        QCOMPARE(r.all(), once);
    }

    void exportOfMissingKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::newRow("missing key") << "HKEY_CLASSES_ROOT\\Nope" << false;
        QTest::newRow("missing below an existing one") << "HKEY_CLASSES_ROOT\\ZunFile\\x" << false;
        QTest::newRow("short root name") << "HKCR\\ZunFile" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("an untouched root exists") << "HKEY_CURRENT_CONFIG" << true;
    }
    void exportOfMissingKeys() {
        QFETCH(QString, key);
        QFETCH(bool, found);
        Registry r;
        r.import(parsed(ToolText));
        QCOMPARE(r.exportKey(key).has_value(), found);
    }

    void storeKeepsValuesBetweenRuns() {
        QTemporaryDir dir;
        const QString store = dir.filePath("cfg/regedit/registry.reg");
        QCOMPARE(update(store,
                        [](Registry& r) {
                            r.import(parsed(ToolText));
                            return QString();
                        }),
                 QString());
        Registry again;
        QCOMPARE(load(store, again), QString());
        const std::optional<RegFile> out =
            again.exportKey("HKEY_CLASSES_ROOT\\ZunFile\\Shell\\open");
        QVERIFY(out);
        QCOMPARE(out->keys.at(0).values.at(0).bytes, QByteArray("\x01\x00\x00\x00", 4));
        QVERIFY(!QFile::exists(store + ".lock"));
    }

    void failedUpdatesLeaveTheStoreAsItWas() {
        QTemporaryDir dir;
        const QString store = dir.filePath("registry.reg");
        QCOMPARE(update(store,
                        [](Registry& r) {
                            r.import(parsed(ToolText));
                            return QString();
                        }),
                 QString());
        const QByteArray before = readAll(store);

        // A change that fails is not saved.
        QCOMPARE(update(store,
                        [](Registry& r) {
                            r.import(parsed("REGEDIT4\n[HKEY_USERS\\x]\n"));
                            return QString("refused");
                        }),
                 QString("refused"));
        QCOMPARE(readAll(store), before);

        // A damaged store is reported and not overwritten.
        const QByteArray damaged = before + "junk\r\n";
        testdata::write(dir.path(), "registry.reg", damaged);
        bool changed = false;
        const QString error = update(store, [&](Registry&) {
            changed = true;
            return QString();
        });
        QVERIFY(error.contains(store));
        QVERIFY(!changed);
        QCOMPARE(readAll(store), damaged);
        Registry r;
        QVERIFY(!load(store, r).isEmpty());
    }

    // A store whose folder cannot be written says so; it is not "busy".
    void unwritableStoreFolderIsReported() {
        QTemporaryDir dir;
        const QString store = dir.filePath("regedit/registry.reg");
        QVERIFY(QDir().mkpath(dir.filePath("regedit")));
        QFile::setPermissions(dir.filePath("regedit"), QFile::ReadOwner | QFile::ExeOwner);
        if (QFile f(dir.filePath("regedit/probe")); f.open(QIODevice::WriteOnly))
            QSKIP("this user can write to read-only folders");
        const QString error = update(store, [](Registry&) { return QString(); });
        QFile::setPermissions(dir.filePath("regedit"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(error.contains("закрыта для записи"), qPrintable(error));
        QVERIFY(error.contains(dir.filePath("regedit")));
    }

    void storeLiesInTheConfigurationFolder() {
        QTemporaryDir dir;
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        const QString path = storePath();
        if (old.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", old);
        QCOMPARE(path, dir.path() + "/regedit/registry.reg");
    }
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
