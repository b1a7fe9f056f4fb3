#include "typeflags/Reg.h"
#include "typeflags/SignalGuard.h"

#include "TypeFlagsTestData.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace typeflags;

using namespace typeflagstest;

namespace {

// Records each run and what "1.reg" held at that moment; can fail instead.
struct RecordingEditor : RegistryEditor {
    struct Call {
        QStringList arguments;
        QString folder;
        QByteArray file; // null when there was none
    };
    std::vector<Call> calls;
    QString failWith;
    void run(const QStringList& arguments, const QString& folder) override {
        QFile f(QDir(folder).filePath("1.reg"));
        calls.push_back(
            {arguments, folder, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()});
        if (!failWith.isEmpty())
            throw JobError{failWith};
    }
};

// The message of the JobError that f throws; null when it throws none.
template <class F> QString errorOf(F f) {
    try {
        f();
    } catch (const JobError& e) {
        return e.message;
    }
    return QString();
}

} // namespace

class TestTypeFlagsForm : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString oldFolder_;

private slots:
    void init() {
        oldFolder_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        QFile::remove("1.reg");
        QDir("1.reg").removeRecursively();
    }
    void cleanup() { QDir::setCurrent(oldFolder_); }

    void formIsBuiltAsDesigned() {
        RecordingEditor editor;
        TForm1 form(editor);
        QCOMPARE(form.objectName(), QString("Form1"));
        QCOMPARE(form.windowTitle(), QString("Reg"));
        QCOMPARE(form.geometry(), QRect(247, 242, 394, 163));
        QCOMPARE(form.Memo1->objectName(), QString("Memo1"));
        QVERIFY(!form.Memo1->accessibleName().isEmpty());
        QCOMPARE(form.Memo1->geometry(), QRect(0, 0, 382, 121));
        QCOMPARE(form.Memo1->toPlainText().split('\n'),
                 QString::fromLatin1(ToolText).split("\r\n").mid(0, 7));
        QVERIFY(editor.calls.empty()); // building runs no job
    }

    void createHandlerImportsTheTextAndDeletesTheFile_data() {
        QTest::addColumn<QByteArray>("existing"); // an older "1.reg", or null
        QTest::newRow("no file before") << QByteArray();
        QTest::newRow("longer file before") << QByteArray(4096, 'x');
    }
    void createHandlerImportsTheTextAndDeletesTheFile() {
        QFETCH(QByteArray, existing);
        if (!existing.isNull())
            testdata::write(dir_.path(), "1.reg", existing);
        RecordingEditor editor;
        TForm1 form(editor);
        QSignalSpy ended(&form, &TForm1::terminateRequested);
        form.FormCreate(&form);
        QCOMPARE(editor.calls.size(), size_t(1));
        QCOMPARE(editor.calls[0].arguments, QStringList({"-s", "1.reg"}));
        QCOMPARE(QDir(editor.calls[0].folder).canonicalPath(), QDir(dir_.path()).canonicalPath());
        QCOMPARE(editor.calls[0].file, ToolText);
        QVERIFY(!QFile::exists("1.reg"));
        QCOMPARE(ended.count(), 1);
    }

    void failedEditorIsReportedAndTheFileStillDeleted() {
        RecordingEditor editor;
        editor.failWith = "no editor";
        TForm1 form(editor);
        QSignalSpy ended(&form, &TForm1::terminateRequested);
        QCOMPARE(errorOf([&] { form.FormCreate(&form); }), QString("no editor"));
        QCOMPARE(editor.calls.size(), size_t(1));
        QVERIFY(!QFile::exists("1.reg"));
        QCOMPARE(ended.count(), 0);
    }

    void failedSaveStartsNothing() {
        // "1.reg" is a folder, so the file cannot be written.
        QVERIFY(QDir().mkdir("1.reg"));
        testdata::write(dir_.path(), "1.reg/keep", "x");
        RecordingEditor editor;
        TForm1 form(editor);
        QSignalSpy ended(&form, &TForm1::terminateRequested);
        QVERIFY(errorOf([&] { form.FormCreate(&form); }).contains("1.reg"));
        QVERIFY(editor.calls.empty());
        QVERIFY(QFile::exists("1.reg/keep"));
        QCOMPARE(ended.count(), 0);
    }

    // A signal while the file is being saved (its new name unknown) waits
    // for the save to end, then takes the saved file with the program.
    void signalDuringTheSaveWaitsForTheName() {
        const QString saved = dir_.filePath("1.reg");
        const QByteArray marker = QFile::encodeName(dir_.filePath("save went on"));
        testdata::write(dir_.path(), "1.reg", ToolText);
        const pid_t pid = ::fork();
        if (pid == 0) {
            signalguard::install();
            {
                const signalguard::Deferral saving;
                ::raise(SIGTERM);
                ::close(::open(marker.constData(), O_CREAT | O_WRONLY, 0600));
                signalguard::setFile(saved);
            }
            ::_exit(0);
        }
        QVERIFY(pid > 0);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGTERM);
        QVERIFY(QFile::exists(QFile::decodeName(marker)));
        QVERIFY(!QFile::exists(saved));
    }

    void editorProcessFailures_data() {
        QTest::addColumn<QByteArray>("body"); // empty: no editor at all
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QString>("reported");
        QTest::newRow("missing") << QByteArray() << 5000 << "regedit";
        QTest::newRow("exit code")
            << QByteArray("echo 'cannot import' >&2\nexit 3\n") << 5000 << "3:\ncannot import";
        QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << 5000 << "аварийно";
        QTest::newRow("hangs") << QByteArray("exec sleep 30\n") << 200 << "0.2";
    }
    void editorProcessFailures() {
        QFETCH(QByteArray, body);
        QFETCH(int, timeoutMs);
        QFETCH(QString, reported);
        const QString program = dir_.filePath("bin/regedit");
        QDir().mkpath(dir_.filePath("bin"));
        QFile::remove(program);
        if (!body.isEmpty())
            script(program, body);
        ProcessRegistryEditor editor(program, timeoutMs);
        const QString error = errorOf([&] { editor.run({"-s", "1.reg"}, "."); });
        QVERIFY2(error.contains(reported), qPrintable(error));
    }
};

QTEST_MAIN(TestTypeFlagsForm)
#include "tst_typeflags_form.moc"
