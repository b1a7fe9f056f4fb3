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
#include <QElapsedTimer>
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
        QList<qint64> empty, lesson;
        for (int i = 0; i < Runs; ++i) {
            const qint64 emptyNs = emptyWindowNs({1009, 698});
            QVERIFY(emptyNs > 0);
            empty << emptyNs;

            QElapsedTimer t;
            t.start();
            frmMain().show();
            // StartLesson runs on the start timer's tick, 100 ms after the
            // load; it is called here at once, so the figure is the work.
            FrmMain* m = frmMain().get();
            QVERIFY(spin([m] { return m->Activated; }));
            m->StartLesson();
            QVERIFY(shell::frmPlan().isLoaded() && shell::frmPlan()->isVisible());
            lesson << t.nsecsElapsed();
            QVERIFY(!m->timer_START->isActive());

            settle(300);
            shell::frmPlan().unload();
            frmMain().unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qInfo().noquote() << "empty Qt window, show to active:                  " << summary(empty);
        qInfo().noquote() << "fivewire window, creation to StartLesson's end:" << summary(lesson);
    }

    void programPeakMemory() {
        const Memory mem = programMemory(appPath + "/fivewire");
        QVERIFY(mem.peakKb > 0);
        qInfo().noquote() << QStringLiteral("fivewire after start: peak %1 MB, resident %2 MB")
                                 .arg(mem.peakKb / 1024.0, 0, 'f', 1)
                                 .arg(mem.residentKb / 1024.0, 0, 'f', 1);
    }
};

QTEST_MAIN(BenchFivewireWindow)
#include "bench_fivewire_window.moc"
