// What it costs to open the lesson window, on the sample data folder: from
// creating the window to the end of its first activation (step 1.1 drawn,
// the plan window shown), next to showing an empty Qt window in the same
// run; and the peak memory of the program itself after its start.
//
// Not part of the default test run (label "benchmark"):
//   QT_QPA_PLATFORM=offscreen LESSONS_BUILD_DIR=build build/tests/bench_humpswitch_window
#include "lessons/humpswitch/FrmMain.h"
#include "shell/PageWindows.h"

#include "BenchProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <algorithm>

using namespace humpswitch;

namespace {

constexpr int Runs = 15;

// Runs the event loop without sleeping until `done` holds.
template <class Done> bool spin(Done done, int timeoutMs = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

double median(QList<qint64> ns) {
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1e6;
}

QString summary(const QList<qint64>& ns) {
    const auto [lo, hi] = std::minmax_element(ns.begin(), ns.end());
    return QStringLiteral("median %1 ms (min %2, max %3, %4 runs)")
        .arg(median(ns), 0, 'f', 2)
        .arg(*lo / 1e6, 0, 'f', 2)
        .arg(*hi / 1e6, 0, 'f', 2)
        .arg(ns.size());
}

// One line of /proc/<pid>/status, in kB.
qint64 statusKb(qint64 pid, const char* key) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

class BenchHumpswitchWindow : public QObject {
    Q_OBJECT
    QString appPath;

private slots:
    void initTestCase() {
        appPath = benchprogram::start();
        QVERIFY2(!appPath.isEmpty(), "the build makes the sample data folder");
    }

    void openingTheLessonWindow() {
        QList<qint64> empty, lesson;
        for (int i = 0; i < Runs; ++i) {
            QElapsedTimer t;
            t.start();
            {
                QWidget w;
                w.resize(1013, 697);
                w.show();
                w.activateWindow();
                QVERIFY(spin([&] { return w.isActiveWindow(); }));
                empty << t.nsecsElapsed();
            }

            t.restart();
            frmMain().show();
            QVERIFY(spin([] {
                return frmMain().isLoaded() && frmMain()->Activated &&
                       shell::frmPlan().isLoaded() && shell::frmPlan()->isVisible();
            }));
            lesson << t.nsecsElapsed();
            QCOMPARE(frmMain()->CB2->currentIndex(), 0);

            benchprogram::settle(300);
            shell::frmPlan().unload();
            frmMain().unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qInfo().noquote() << "empty Qt window, show to active:              " << summary(empty);
        qInfo().noquote() << "lesson window, creation to end of activation:" << summary(lesson);
    }

    // The program as it starts: its peak resident memory once the first
    // activation is over and the clip is shown.
    void programPeakMemory() {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(appPath + "/humpswitch", {});
        QVERIFY(program.waitForStarted());
        const qint64 pid = program.processId();
        // Until the resident size has stayed put for a second.
        qint64 last = -1;
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(500);
            const qint64 rss = statusKb(pid, "VmRSS:");
            if (rss == last && i >= 4)
                break;
            last = rss;
        }
        const qint64 hwm = statusKb(pid, "VmHWM:");
        const qint64 rss = statusKb(pid, "VmRSS:");
        program.kill();
        program.waitForFinished();
        QVERIFY(hwm > 0);
        qInfo().noquote() << QStringLiteral("humpswitch after start: peak %1 MB, resident %2 MB")
                                 .arg(hwm / 1024.0, 0, 'f', 1)
                                 .arg(rss / 1024.0, 0, 'f', 1);
    }
};

QTEST_MAIN(BenchHumpswitchWindow)
#include "bench_humpswitch_window.moc"
