// Runs the built typeflags and registry editor in a folder of their own,
// with a configuration folder of their own for the editor's registry.

#include "TypeFlagsTestData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <grp.h>
#include <memory>
#include <unistd.h>

using namespace typeflagstest;

namespace {

// What the editor exports for the class key after the import.
const QByteArray Imported = "REGEDIT4\r\n"
                            "\r\n"
                            "[HKEY_CLASSES_ROOT\\ZunFile]\r\n"
                            "\"EditFlags\"=hex:00,00,01,00\r\n"
                            "\r\n"
                            "[HKEY_CLASSES_ROOT\\ZunFile\\Shell]\r\n"
                            "\r\n"
                            "[HKEY_CLASSES_ROOT\\ZunFile\\Shell\\open]\r\n"
                            "\"EditFlags\"=hex:01,00,00,00\r\n"
                            "\r\n";

QString built(const QString& name) {
    return qEnvironmentVariable("LESSONS_BUILD_DIR") + "/bin/typeflags/" + name;
}

// The user "nobody": no rights beyond what its files and folders give it.
const uid_t Nobody = 65534;

// Gives the folder and everything in it to nobody.
bool giveToNobody(const QString& folder) {
    QStringList paths{folder};
    for (QDirIterator it(folder,
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        paths << it.next();
    return std::all_of(paths.begin(), paths.end(), [](const QString& path) {
        return ::lchown(QFile::encodeName(path).constData(), Nobody, gid_t(Nobody)) == 0;
    });
}

struct Run {
    int code = -1;
    QString err;
};

} // namespace

class TestTypeFlagsRun : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QString work_;          // the current folder of the programs
    QString config_;        // their XDG_CONFIG_HOME
    QString runtime_;       // their XDG_RUNTIME_DIR
    bool asNobody_ = false; // the programs run as nobody

    Run run(const QString& program, const QStringList& args, const QByteArray& path = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config_);
        env.insert("XDG_RUNTIME_DIR", runtime_);
        if (!path.isNull())
            env.insert("PATH", QString::fromLocal8Bit(path));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work_);
        if (asNobody_)
            p.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(Nobody)) != 0 ||
                    ::setuid(Nobody) != 0)
                    ::_exit(126);
            });
        p.start(program, args);
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

    // What the editor exports for the key (null when it fails).
    QByteArray exported(const QString& key) {
        const QString out = tmp_->filePath("out.reg");
        QFile::remove(out);
        if (run(built("regedit"), {"-e", out, key}).code != 0)
            return QByteArray();
        return readAll(out);
    }

    // A copy of typeflags in a folder of its own, with the given script as
    // the editor beside it (none for a null body).
    QString programWith(const QByteArray& editorBody) {
        const QString folder = tmp_->filePath("program");
        QDir().mkpath(folder);
        if (!QFile::copy(built("typeflags"), folder + "/typeflags"))
            qFatal("cannot copy typeflags");
        if (!editorBody.isNull())
            script(folder + "/regedit", editorBody);
        return folder + "/typeflags";
    }

    // An editor that notes its folder, its arguments and the file it got.
    QByteArray recordingEditor() const {
        const QByteArray seen = QFile::encodeName(tmp_->filePath("seen"));
        return "printf '%s\\n' \"$PWD\" \"$@\" > '" + seen + "'\ncat \"$2\" > '" + seen +
               ".file'\n";
    }

private slots:
    void init() {
        tmp_ = std::make_unique<QTemporaryDir>();
        work_ = tmp_->filePath("work");
        config_ = tmp_->filePath("config");
        runtime_ = tmp_->filePath("runtime");
        QVERIFY(QDir().mkpath(work_));
        QVERIFY(QDir().mkpath(runtime_) &&
                QFile::setPermissions(runtime_,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        asNobody_ = false;
    }
    void cleanup() {
        QFile::setPermissions(work_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        tmp_.reset();
    }

    void importsTheTwoFlags_data() {
        QTest::addColumn<QByteArray>("existing"); // an older "1.reg", or null
        QTest::addColumn<int>("runs");
        QTest::newRow("once") << QByteArray() << 1;
        QTest::newRow("over an older 1.reg")
            << QByteArray("REGEDIT4\r\n" + QByteArray(5000, ';')) << 1;
        QTest::newRow("twice") << QByteArray() << 2;
    }
    void importsTheTwoFlags() {
        QFETCH(QByteArray, existing);
        QFETCH(int, runs);
        if (!existing.isNull())
            testdata::write(work_, "1.reg", existing);
        for (int i = 0; i < runs; ++i) {
            const Run r = run(built("typeflags"), {});
            QVERIFY2(r.code == 0, qPrintable(r.err));
            QVERIFY(!QFile::exists(work_ + "/1.reg"));
        }
        QCOMPARE(exported("HKEY_CLASSES_ROOT\\ZunFile"), Imported);
    }

    // Whatever has the name "1.reg" is replaced as a name, never written
    // through: a link's target outside is left alone, a named pipe does not
    // hold the program, a file the user may not write does not stop it.
    // Root may write any file, so as root the program runs as nobody, in
    // folders that are nobody's, on a read-only file of nobody's own.
    void plantedRegFileIsReplaced_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file outside") << "link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("read-only file") << "read-only";
    }
    void plantedRegFileIsReplaced() {
        QFETCH(QString, kind);
        const QString outside = tmp_->filePath("outside.txt");
        testdata::write(tmp_->path(), "outside.txt", "kept");
        const QString program = programWith(recordingEditor());
        if (kind == "link")
            QVERIFY(QFile::link(outside, work_ + "/1.reg"));
        else if (kind == "dangling")
            QVERIFY(QFile::link(tmp_->filePath("nothing"), work_ + "/1.reg"));
        else if (kind == "read-only") {
            QVERIFY(!testdata::write(work_, "1.reg", "old").isEmpty() &&
                    QFile::setPermissions(work_ + "/1.reg", QFile::ReadOwner | QFile::ReadUser));
            if (::geteuid() == 0) {
                QVERIFY(giveToNobody(tmp_->path()));
                asNobody_ = true;
            }
        } else {
            QVERIFY(testdata::plant(work_, "1.reg", kind));
        }
        const Run r = run(program, {});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(readAll(tmp_->filePath("seen.file")), ToolText);
        QCOMPARE(readAll(outside), QByteArray("kept"));
        QVERIFY(!QFile::exists(tmp_->filePath("nothing")));
        QVERIFY(!QFileInfo(work_ + "/1.reg").exists() && !QFileInfo(work_ + "/1.reg").isSymLink());
        QCOMPARE(QDir(work_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
    }

    // Ended by a signal while the editor runs, typeflags takes the editor
    // and "1.reg" with it.
    void signalEndsTheEditorToo_data() {
        QTest::addColumn<int>("sig");
        QTest::newRow("terminate") << int(SIGTERM);
        QTest::newRow("interrupt") << int(SIGINT);
        QTest::newRow("hang-up") << int(SIGHUP);
    }
    void signalEndsTheEditorToo() {
        QFETCH(int, sig);
        const QString pidFile = tmp_->filePath("editor.pid");
        QProcess p;
        p.setWorkingDirectory(work_);
        p.start(programWith("echo $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 60\n"), {});
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!readAll(pidFile).trimmed().isEmpty(), 20000);
        QVERIFY(QFile::exists(work_ + "/1.reg"));
        const qint64 editor = readAll(pidFile).trimmed().toLongLong();
        ::kill(pid_t(p.processId()), sig);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        // Gone, or a zombie that nobody has reaped yet.
        const auto alive = [editor] {
            const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(editor));
            return !stat.isEmpty() && !stat.contains(") Z ");
        };
        QTRY_VERIFY_WITH_TIMEOUT(!alive(), 10000);
        QVERIFY(!QFile::exists(work_ + "/1.reg"));
    }

    void editorBesideTheProgramImportsFromTheCurrentFolder() {
        const Run r = run(programWith(recordingEditor()), {});
        QCOMPARE(r.code, 0);
        QCOMPARE(QString::fromLocal8Bit(readAll(tmp_->filePath("seen"))).split('\n'),
                 QStringList({QDir(work_).canonicalPath(), "-s", "1.reg", ""}));
        QCOMPARE(readAll(tmp_->filePath("seen.file")), ToolText);
        QVERIFY(!QFile::exists(work_ + "/1.reg"));
    }

    void editorInTheCurrentFolderDoesNotRun() {
        const QString marker = tmp_->filePath("planted ran");
        script(work_ + "/regedit", "touch '" + QFile::encodeName(marker) + "'\n");
        const Run r = run(built("typeflags"), {}, QFile::encodeName(work_) + ":" + qgetenv("PATH"));
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(exported("HKEY_CLASSES_ROOT\\ZunFile"), Imported);
    }

    void unwritableFolderStartsNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("removed folder") << "removed";
        QTest::newRow("1.reg is a folder") << "folder";
        QTest::newRow("read-only folder") << "read-only";
    }
    void unwritableFolderStartsNothing() {
        QFETCH(QString, how);
        const QString program = programWith(recordingEditor());
        Run r;
        if (how == "removed") {
            // The program starts inside the folder, which then goes away.
            r = run("/bin/sh", {"-c", "d=$PWD; cd \"$d\" && rmdir \"$d\" && exec \"$0\"", program});
        } else if (how == "folder") {
            testdata::write(work_, "1.reg/kept", "x");
            r = run(program, {});
            QVERIFY(QFile::exists(work_ + "/1.reg/kept"));
        } else {
            QFile::setPermissions(work_, QFile::ReadOwner | QFile::ExeOwner);
            if (QFile f(work_ + "/probe"); f.open(QIODevice::WriteOnly))
                QSKIP("this user can write to read-only folders");
            r = run(program, {});
        }
        QVERIFY(r.code != 0);
        QVERIFY2(r.err.contains("1.reg"), qPrintable(r.err));
        QVERIFY(!QFile::exists(tmp_->filePath("seen")));
    }

    void editorFailuresEndTheProgramWithAnError_data() {
        QTest::addColumn<QByteArray>("editor"); // null: none beside the program
        QTest::addColumn<QString>("reported");
        QTest::newRow("no editor") << QByteArray() << "regedit";
        QTest::newRow("editor fails")
            << QByteArray("echo 'import refused' >&2\nexit 1\n") << "import refused";
    }
    void editorFailuresEndTheProgramWithAnError() {
        QFETCH(QByteArray, editor);
        QFETCH(QString, reported);
        const Run r = run(programWith(editor), {});
        QVERIFY(r.code > 0);
        QVERIFY2(r.err.contains(reported), qPrintable(r.err));
        QVERIFY(!QFile::exists(work_ + "/1.reg"));
    }

    void editorImportsAllOrNothing() {
        testdata::write(work_, "good.reg", ToolText);
        QCOMPARE(run(built("regedit"), {"-s", "good.reg"}).code, 0);
        testdata::write(work_, "bad.reg",
                        "REGEDIT4\r\n[HKEY_CLASSES_ROOT\\ZunFile]\r\n\"EditFlags\"=hex:ff\r\n"
                        "[HKEY_CLASSES_ROOT\\Other]\r\n\"x\"=what\r\n");
        const Run r = run(built("regedit"), {"-s", "bad.reg"});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("bad.reg") && r.err.contains("5"), qPrintable(r.err));
        QCOMPARE(exported("HKEY_CLASSES_ROOT\\ZunFile"), Imported);
        QVERIFY(exported("HKEY_CLASSES_ROOT\\Other").isNull());
    }

    void editorCommandLineErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("missing file") << QStringList({"-s", "none.reg"}) << 1;
        QTest::newRow("missing key") << QStringList({"-e", "out.reg", "HKEY_USERS\\none"}) << 1;
        QTest::newRow("no arguments") << QStringList() << 2;
        QTest::newRow("unknown switch") << QStringList({"-x", "a.reg"}) << 2;
    }
    void editorCommandLineErrors() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        const Run r = run(built("regedit"), args);
        QCOMPARE(r.code, code);
        QVERIFY(!r.err.isEmpty());
        QVERIFY(!QFile::exists(work_ + "/out.reg"));
    }
};

QTEST_GUILESS_MAIN(TestTypeFlagsRun)
#include "tst_typeflags_run.moc"
