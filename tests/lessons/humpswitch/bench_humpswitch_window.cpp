// What it costs to open the lesson window, on the sample data folder: from
// creating the window to the end of its first activation (step 1.1 drawn,
// the plan window shown), next to showing an empty Qt window in the same
// run; and the peak memory of the program itself after its start.
//
// Not part of the default test run (label "benchmark"):
//   QT_QPA_PLATFORM=offscreen LESSONS_BUILD_DIR=build build/tests/bench_humpswitch_window
#include "lessons/humpswitch/FrmMain.h"
#include "platform/YesNoBox.h"
#include "platform/core/ProgramEnd.h"
#include "shell/PageWindows.h"
#include "shell/core/Startup.h"

#include "lessons/WindowBench.h"

#include <QApplication>

using namespace humpswitch;
using namespace windowbench;

namespace {
constexpr int Runs = 15;
} // namespace

class BenchHumpswitchWindow : public QObject {
    Q_OBJECT
    QString appPath;

private slots:
    void initTestCase() {
        appPath = qEnvironmentVariable("LESSONS_BUILD_DIR") + "/bin/humpswitch";
        QVERIFY2(QDir(appPath + "/data").exists(), qPrintable(appPath));
        shell::Main(appPath, {});
        yesnobox::setAnswerer([](const QString&, const QString&) { return true; });
        programend::setEnder([] {});
    }

    void openingTheLessonWindow() {
        const bool timed = timeOpenings(
            QSize(1013, 697), Runs, "lesson window, creation to end of activation:",
            [] {
                frmMain().show();
                return spin([] {
                    return frmMain().isLoaded() && frmMain()->Activated &&
                           shell::frmPlan().isLoaded() && shell::frmPlan()->isVisible() &&
                           frmMain()->CB2->currentIndex() == 0;
                });
            },
            [] {
                shell::frmPlan().unload();
                frmMain().unload();
            });
        QVERIFY(timed);
    }

    // The program as it starts: its peak resident memory once the first
    // activation is over and the clip is shown.
    void programPeakMemory() {
        const QString line = programMemory(appPath + "/humpswitch");
        QVERIFY(!line.isEmpty());
        qInfo().noquote() << line;
    }
};

QTEST_MAIN(BenchHumpswitchWindow)
#include "bench_humpswitch_window.moc"
