// What it costs to open fivewire's lesson window: from creating the window
// to the end of its first activation and of StartLesson (the base schematic,
// the plan window, the clip loaded and stopped, the circuit drawn), next to
// showing an empty Qt window in the same run; and the peak memory of the
// program itself after its start.
//
// Not part of the default test run (label "benchmark"):
//   QT_QPA_PLATFORM=offscreen LESSONS_BUILD_DIR=build build/tests/bench_fivewire_window
#include "lessons/fivewire/FrmMain.h"
#include "platform/YesNoBox.h"
#include "platform/core/ProgramEnd.h"
#include "shell/PageWindows.h"
#include "shell/core/Startup.h"

#include "lessons/BenchSupport.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace fivewire;
using namespace bench;

namespace {

constexpr int Runs = 15;

} // namespace

class BenchFivewireWindow : public QObject {
    Q_OBJECT
    QString appPath;

private slots:
    void initTestCase() {
        appPath = qEnvironmentVariable("LESSONS_BUILD_DIR") + "/bin/fivewire";
        if (!QDir(appPath + "/data").exists())
            qWarning("no sample data in %s: the window opens without its pictures",
                     qPrintable(appPath));
        shell::Main(appPath, {});
        yesnobox::setAnswerer([](const QString&, const QString&) { return true; });
        programend::setEnder([] {});
    }

    void openingTheLessonWindow() {
        // StartLesson runs on the start timer's tick, 100 ms after the load;
        // it is called here at once, so the figure is the work.
        const bool timed = timeOpenings(
            QSize(1009, 698), Runs, "fivewire window, creation to StartLesson's end:",
            [] {
                frmMain().show();
                FrmMain* m = frmMain().get();
                if (!spin([m] { return m->Activated; }))
                    return false;
                m->StartLesson();
                return shell::frmPlan().isLoaded() && shell::frmPlan()->isVisible() &&
                       !m->timer_START->isActive();
            },
            [] {
                shell::frmPlan().unload();
                frmMain().unload();
            });
        QVERIFY(timed);
    }

    void programPeakMemory() { QVERIFY(reportProgramMemory(appPath, "fivewire")); }
};

QTEST_MAIN(BenchFivewireWindow)
#include "bench_fivewire_window.moc"
