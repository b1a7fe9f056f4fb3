// How long the lesson window holds the user-interface thread while the
// student walks the lesson on the real video player and the sample data:
// every step of every mode picked from the lists, then both slow-motion
// throws tick by tick.  A probe timer notes the gaps of the event loop; the
// longest gap less the probe's interval is the longest hold.  Reports the
// longest hold of all and the actions that held it longest, and, for every
// action that plays a clip, whether the clip ran: new frames on screen and
// the position moved on.  A clip that stood still fails the run.
//
// Not part of the default test run (label "benchmark"):
//   QT_QPA_PLATFORM=offscreen LESSONS_BUILD_DIR=build build/tests/bench_humpswitch_clips
#include "lessons/humpswitch/FrmMain.h"
#include "lessons/humpswitch/Tables.h"
#include "lessons/humpswitch/ThrowTables.h"
#include "platform/QtVideoPlayer.h"
#include "shell/PageWindows.h"

#include "BenchProgram.h"
#include "lessons/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <span>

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
    // The longest hold since the reset, in ms; a hold that has only just
    // ended, before the probe could tick again, counts too.
    double worstHoldMs() const {
        const qint64 worst = std::max(worstNs_, clock_.nsecsElapsed() - lastNs_);
        return std::max<qint64>(0, worst - ProbeMs * 1000000) / 1e6;
    }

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

// What became of the clip that an action played.
struct Played {
    QString action;
    int frames;     // frames shown in the settling time
    double seconds; // the clip's position at its end
    bool ran() const { return frames >= 3 && seconds > 0.2; }
};

} // namespace

class BenchHumpswitchClips : public QObject {
    Q_OBJECT
    QString appPath;

    // Runs the action from the event loop, lets the player work, and notes
    // the longest hold meanwhile.
    // When `played` is given, the action plays a clip: notes how it ran.
    void measure(HoldProbe& probe, QList<Hold>& holds, const QString& name,
                 const std::function<void()>& action, QList<Played>* played = nullptr) {
        bench::settle(50);
        const QtVideoPlayer* player = frmMain().get()->player;
        const int frames = player->framesShown();
        probe.reset();
        QTimer::singleShot(0, action);
        bench::settle(SettleMs);
        holds.append({name, probe.worstHoldMs()});
        if (played)
            played->append({name, player->framesShown() - frames, player->ClipPosition()});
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
        QList<Played> played;
        for (int mode = 1; mode <= ModeCount; ++mode) {
            measure(probe, holds, QStringLiteral("mode %1").arg(mode),
                    [m, mode] { pick(m->CB1, mode - 1); });
            for (int step = 1; step <= Modes[mode - 1].steps; ++step)
                measure(
                    probe, holds, QStringLiteral("step %1.%2").arg(mode).arg(step),
                    [m, step] { pick(m->CB2, step - 1); },
                    StepSnapshots[stepIndex(mode, step)].clip.play ? &played : nullptr);
        }
        const auto runThrow = [&](const char* name, void (FrmMain::*start)(),
                                  void (FrmMain::*tick)(),
                                  std::span<const lessons::SequenceTick> ticks) {
            measure(probe, holds, QStringLiteral("%1 start").arg(name),
                    [m, start] { (m->*start)(); });
            for (int k = 1; k <= int(ticks.size()); ++k) {
                const lessons::SequenceTick& row = ticks[k - 1];
                measure(
                    probe, holds, QStringLiteral("%1 tick %2").arg(name).arg(k),
                    [m, tick] { (m->*tick)(); },
                    StepSnapshots[stepIndex(row.chain, row.step)].clip.play ? &played : nullptr);
            }
        };
        runThrow("throw to minus", &FrmMain::StartThrowToMinus, &FrmMain::ThrowToMinusTick,
                 ThrowToMinusTicks);
        runThrow("throw to plus", &FrmMain::StartThrowToPlus, &FrmMain::ThrowToPlusTick,
                 ThrowToPlusTicks);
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
        qInfo().noquote() << QStringLiteral("%1 actions play a clip:").arg(played.size());
        for (const Played& p : played)
            qInfo().noquote() << QStringLiteral("  %1: %2, %3 frames, at %4 s")
                                     .arg(p.action, p.ran() ? "ran" : "STOOD STILL")
                                     .arg(p.frames)
                                     .arg(p.seconds, 0, 'f', 2);
        frmMain().unload();
        QVERIFY(!played.isEmpty());
        QVERIFY(std::all_of(played.begin(), played.end(), [](const Played& p) { return p.ran(); }));
    }
};

QTEST_MAIN(BenchHumpswitchClips)
#include "bench_humpswitch_clips.moc"
