// How long the lesson window holds the user-interface thread while the
// student walks the lesson on the real video player and the sample data:
// every step of every mode picked from the lists, then both slow-motion
// throws tick by tick.  A probe timer notes the gaps of the event loop; the
// longest gap less the probe's interval is the longest hold.  Reports the
// longest hold of all and the actions that held it longest.
//
// Not part of the default test run (label "benchmark"):
//   QT_QPA_PLATFORM=offscreen LESSONS_BUILD_DIR=build build/tests/bench_humpswitch_clips
#include "lessons/humpswitch/FrmMain.h"
#include "lessons/humpswitch/Tables.h"
#include "shell/PageWindows.h"

#include "BenchProgram.h"
#include "lessons/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace humpswitch;

namespace {

constexpr int ProbeMs = 2;
// Time for the player to load, start and play on after each action.
constexpr int SettleMs = 600;

// Notes the longest gap between the probe's ticks since the last reset.
class HoldProbe : public QObject {
public:
    HoldProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(ProbeMs);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = clock_.nsecsElapsed();
            worstNs_ = std::max(worstNs_, now - lastNs_);
            lastNs_ = now;
        });
        clock_.start();
        timer_.start();
    }
    void reset() {
        lastNs_ = clock_.nsecsElapsed();
        worstNs_ = 0;
    }
    // The longest hold since the reset, in ms.
    double worstHoldMs() const { return std::max<qint64>(0, worstNs_ - ProbeMs * 1000000) / 1e6; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    qint64 worstNs_ = 0;
};

// The student's pick of an item in a drop-down list.
void pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

struct Hold {
    QString action;
    double ms;
};

} // namespace

class BenchHumpswitchClips : public QObject {
    Q_OBJECT
    QString appPath;

    // Runs the action from the event loop, lets the player work, and notes
    // the longest hold meanwhile.
    void measure(HoldProbe& probe, QList<Hold>& holds, const QString& name,
                 const std::function<void()>& action) {
        bench::settle(50);
        probe.reset();
        QTimer::singleShot(0, action);
        bench::settle(SettleMs);
        holds.append({name, probe.worstHoldMs()});
    }

private slots:
    void initTestCase() {
        appPath = benchprogram::start();
        QVERIFY2(!appPath.isEmpty(), "the build makes the sample data folder");
    }

    void walkEveryStepAndBothThrows() {
        frmMain().show();
        FrmMain* m = frmMain().get();
        QVERIFY(QTest::qWaitFor([m] { return m->Activated; }, 10000));
        shell::frmPlan().unload();
        bench::settle(1000);

        HoldProbe probe;
        QList<Hold> holds;
        for (int mode = 1; mode <= ModeCount; ++mode) {
            measure(probe, holds, QStringLiteral("mode %1").arg(mode),
                    [m, mode] { pick(m->CB1, mode - 1); });
            for (int step = 1; step <= Modes[mode - 1].steps; ++step)
                measure(probe, holds, QStringLiteral("step %1.%2").arg(mode).arg(step),
                        [m, step] { pick(m->CB2, step - 1); });
        }
        const auto runThrow = [&](const char* name, void (FrmMain::*start)(),
                                  void (FrmMain::*tick)()) {
            measure(probe, holds, QStringLiteral("%1 start").arg(name),
                    [m, start] { (m->*start)(); });
            for (int k = 1; k <= 10; ++k)
                measure(probe, holds, QStringLiteral("%1 tick %2").arg(name).arg(k),
                        [m, tick] { (m->*tick)(); });
        };
        runThrow("throw to minus", &FrmMain::StartThrowToMinus, &FrmMain::ThrowToMinusTick);
        runThrow("throw to plus", &FrmMain::StartThrowToPlus, &FrmMain::ThrowToPlusTick);
        QCOMPARE(m->switchState(), int(InPlus));

        std::sort(holds.begin(), holds.end(),
                  [](const Hold& a, const Hold& b) { return a.ms > b.ms; });
        QList<double> all;
        for (const Hold& h : holds)
            all << h.ms;
        std::sort(all.begin(), all.end());
        qInfo().noquote() << QStringLiteral("%1 actions: longest hold %2 ms, median %3 ms")
                                 .arg(holds.size())
                                 .arg(holds.first().ms, 0, 'f', 1)
                                 .arg(all[all.size() / 2], 0, 'f', 1);
        for (int i = 0; i < 8 && i < holds.size(); ++i)
            qInfo().noquote()
                << QStringLiteral("  %1: %2 ms").arg(holds[i].action).arg(holds[i].ms, 0, 'f', 1);
        frmMain().unload();
    }
};

QTEST_MAIN(BenchHumpswitchClips)
#include "bench_humpswitch_clips.moc"
