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

#include "lessons/WindowBench.h"

#include <QApplication>
#include <QTimer>

using namespace twowire;
using namespace windowbench;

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
        QList<qint64> empty, lesson;
        for (int i = 0; i < Runs; ++i) {
            empty << emptyWindowNs(QSize(1009, 698));
            QVERIFY(empty.back() > 0);

            QElapsedTimer t;
            t.start();
            frmMain().show();
            frmMain()->StartLesson();
            QVERIFY(spin([] {
                return frmMain().isLoaded() && frmMain()->Activated &&
                       shell::frmPlan().isLoaded() && shell::frmPlan()->isVisible();
            }));
            lesson << t.nsecsElapsed();
            QVERIFY(!frmMain()->timer_START->isActive());

            settle(300);
            shell::frmPlan().unload();
            frmMain().unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qInfo().noquote() << "empty Qt window, show to active:                  " << summary(empty);
        qInfo().noquote() << "lesson window, creation to StartLesson and activation:"
                          << summary(lesson);
    }

    // The program as it starts: its peak resident memory once the start
    // has loaded the clip and the window is shown.
    void programPeakMemory() {
        const QString line = programMemory(appPath + "/twowire");
        QVERIFY(!line.isEmpty());
        qInfo().noquote() << line;
    }
};

QTEST_MAIN(BenchTwowireWindow)
#include "bench_twowire_window.moc"
