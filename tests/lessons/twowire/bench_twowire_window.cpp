// What it costs to open twowire's lesson window, on the sample data folder:
// from creating the window to the end of StartLesson (the clip loaded, the
// analysis panel with its page, the window shown) and of the first
// activation (the plan window shown), the start timer's 100 ms wait left
// out, next to showing an empty Qt window in the same run; and the peak
// memory of the program itself after its start.
//
// Not part of the default test run (label "benchmark"):
//   QT_QPA_PLATFORM=offscreen LESSONS_BUILD_DIR=build build/tests/bench_twowire_window
#include "lessons/twowire/FrmMain.h"
#include "lessons/twowire/Profile.h"
#include "platform/YesNoBox.h"
#include "platform/core/ProgramEnd.h"
#include "shell/PageWindows.h"
#include "shell/core/Startup.h"

#include "lessons/BenchSupport.h"

#include <QApplication>
#include <QTimer>

using namespace twowire;
using namespace bench;

namespace {
constexpr int Runs = 15;
} // namespace

class BenchTwowireWindow : public QObject {
    Q_OBJECT
    QString appPath;

private slots:
    void initTestCase() {
        shell::setProfile(programProfile());
        appPath = qEnvironmentVariable("LESSONS_BUILD_DIR") + "/bin/twowire";
        QVERIFY2(QDir(appPath + "/data").exists(), qPrintable(appPath));
        shell::Main(appPath, {});
        yesnobox::setAnswerer([](const QString&, const QString&) { return true; });
        programend::setEnder([] {});
    }

    void openingTheLessonWindow() {
        const bool timed = timeOpenings(
            QSize(1009, 698), Runs, "lesson window, creation to StartLesson and activation:",
            [] {
                frmMain().show();
                frmMain()->StartLesson();
                return spin([] {
                    return frmMain().isLoaded() && frmMain()->Activated &&
                           shell::frmPlan().isLoaded() && shell::frmPlan()->isVisible() &&
                           !frmMain()->timer_START->isActive();
                });
            },
            [] {
                shell::frmPlan().unload();
                frmMain().unload();
            });
        QVERIFY(timed);
    }

    // The program as it starts: its peak resident memory once the start
    // has loaded the clip and the window is shown.
    void programPeakMemory() { QVERIFY(reportProgramMemory(appPath, "twowire")); }
};

QTEST_MAIN(BenchTwowireWindow)
#include "bench_twowire_window.moc"
