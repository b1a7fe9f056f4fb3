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

#include "lessons/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

using namespace humpswitch;
using namespace bench;

namespace {

constexpr int Runs = 15;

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
            const qint64 emptyNs = emptyWindowNs({1013, 697});
            QVERIFY(emptyNs > 0);
            empty << emptyNs;

            QElapsedTimer t;
            t.start();
            frmMain().show();
            QVERIFY(spin([] {
                return frmMain().isLoaded() && frmMain()->Activated &&
                       shell::frmPlan().isLoaded() && shell::frmPlan()->isVisible();
            }));
            lesson << t.nsecsElapsed();
            QCOMPARE(frmMain()->CB2->currentIndex(), 0);

            settle(300);
            shell::frmPlan().unload();
            frmMain().unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qInfo().noquote() << "empty Qt window, show to active:              " << summary(empty);
        qInfo().noquote() << "lesson window, creation to end of activation:" << summary(lesson);
    }

    // The program as it starts: its peak resident memory once the first
    // activation is over and the clip is shown.
    void programPeakMemory() { QVERIFY(reportProgramMemory(appPath, "humpswitch")); }
};

QTEST_MAIN(BenchHumpswitchWindow)
#include "bench_humpswitch_window.moc"
