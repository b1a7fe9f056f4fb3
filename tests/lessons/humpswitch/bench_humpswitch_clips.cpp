// How long the lesson window holds the user-interface thread while the
// student walks the lesson on the real video player and the sample data:
// every step of every mode picked from the lists, then both slow-motion
// throws tick by tick.  A probe timer notes the gaps of the event loop; the
// longest gap less the probe's interval is the longest hold.  Reports the
// longest hold of all and the actions that held it longest, and, for every
// action that plays a clip, whether the clip ran: new frames on screen and
// the position moved on.  A clip that stood still fails the run.
//
// Then the same walk from a copy of the program whose "plus to minus.avi"
// is damaged, and the player alone taking the other ways of a damaged clip
// (loaded again before its error came, unloaded, making room for a third
// clip, closed with the player).  Reports the longest hold of the actions
// that load it; one over 50 ms fails the run, as does a picture of the
// damaged clip or a play of the other one that stood still.
//
// Not part of the default test run (label "benchmark"):
//   QT_QPA_PLATFORM=offscreen LESSONS_BUILD_DIR=build build/tests/bench_humpswitch_clips
#include "lessons/humpswitch/FrmMain.h"
#include "lessons/humpswitch/Tables.h"
#include "lessons/humpswitch/ThrowTables.h"
#include "platform/QtVideoPlayer.h"
#include "platform/core/DataPath.h"
#include "shell/PageWindows.h"
#include "shell/core/Startup.h"

#include "BenchProgram.h"
#include "lessons/BenchSupport.h"
#include "support/TestData.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <span>
#include <utility>

using namespace humpswitch;

namespace {

constexpr int ProbeMs = 2;
// Time for the player to load, start and play on after each action.
constexpr int SettleMs = 600;
// The longest a clip change may hold the thread.
constexpr double BoundMs = 50;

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
    QString clip; // the clip loaded at its end
};

// What became of the clip that an action played.
struct Played {
    QString action;
    QString clip;   // the clip loaded at its end
    int frames;     // frames shown in the settling time
    double seconds; // the clip's position at its end
    bool ran() const { return frames >= 3 && seconds > 0.2; }
};

bool sameFile(const QString& clip, const QString& path) {
    return QFileInfo(datapath::resolveFile(clip)) == QFileInfo(path);
}

bool copyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

QString worst(const QList<Hold>& holds) {
    const auto w = std::max_element(holds.begin(), holds.end(),
                                    [](const Hold& a, const Hold& b) { return a.ms < b.ms; });
    return w == holds.end() ? QStringLiteral("none")
                            : QStringLiteral("%1 ms (%2)").arg(w->ms, 0, 'f', 1).arg(w->action);
}

} // namespace

class BenchHumpswitchClips : public QObject {
    Q_OBJECT
    QString appPath;
    QTemporaryDir clips; // a damaged clip and a third good one, for the player alone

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
        holds.append({name, probe.worstHoldMs(), player->ClipFile()});
        if (played)
            played->append(
                {name, player->ClipFile(), player->framesShown() - frames, player->ClipPosition()});
    }

    // Shows the lesson window and walks every step of every mode, then both
    // throws tick by tick; the window is unloaded at the end.
    void walk(QList<Hold>& holds, QList<Played>& played) {
        frmMain().show();
        FrmMain* m = frmMain().get();
        QVERIFY(QTest::qWaitFor([m] { return m->Activated; }, 10000));
        shell::frmPlan().unload();
        bench::settle(1000);

        HoldProbe probe;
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
        frmMain().unload();
    }

private slots:
    void initTestCase() {
        appPath = benchprogram::start();
        QVERIFY2(!appPath.isEmpty(), "the build makes the sample data folder");
        QVERIFY(!testdata::write(clips.path(), "damaged.avi", QByteArray(4096, 'x')).isEmpty());
        QVERIFY(QFile::copy(appPath + "/data/avi/minus to plus.avi", clips.path() + "/third.avi"));
        // The first pipeline of the process starts the media framework.
        QtVideoPlayer first;
        first.setClipFile(appPath + "\\data\\avi\\minus to plus.avi");
        bench::settle(300);
    }

    void walkEveryStepAndBothThrows() {
        QList<Hold> holds;
        QList<Played> played;
        walk(holds, played);
        if (QTest::currentTestFailed())
            return;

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
        QVERIFY(!played.isEmpty());
        QVERIFY(std::all_of(played.begin(), played.end(), [](const Played& p) { return p.ran(); }));
    }

    // The walk again from a copy of the program whose "plus to minus.avi" is
    // damaged: every redraw loads the clip of the switch position, so the
    // damaged clip is loaded again and again.
    void walkWithADamagedClip() {
        QTemporaryDir program;
        QVERIFY(program.isValid());
        QVERIFY(copyFolder(appPath + "/data", program.path() + "/data"));
        const QString damaged =
            testdata::write(program.path(), "data/avi/plus to minus.avi", QByteArray(4096, 'x'));
        QVERIFY(!damaged.isEmpty());
        shell::Main(program.path(), {});
        QList<Hold> holds;
        QList<Played> played;
        walk(holds, played);
        shell::Main(appPath, {});
        if (QTest::currentTestFailed())
            return;

        QList<Hold> loads, others;
        for (const Hold& h : holds)
            (sameFile(h.clip, damaged) ? loads : others).append(h);
        qInfo().noquote() << QStringLiteral("%1 actions leave the damaged clip loaded: longest "
                                            "hold %2; %3 other actions: longest hold %4")
                                 .arg(loads.size())
                                 .arg(worst(loads))
                                 .arg(others.size())
                                 .arg(worst(others));
        bool shown = true;
        qInfo().noquote() << QStringLiteral("%1 actions play a clip:").arg(played.size());
        for (const Played& p : played) {
            const bool isDamaged = sameFile(p.clip, damaged);
            const bool right = isDamaged ? p.frames == 0 : p.ran();
            shown = shown && right;
            qInfo().noquote() << QStringLiteral("  %1: %2, %3 frames, at %4 s")
                                     .arg(p.action,
                                          isDamaged ? (right ? "damaged, black" : "DAMAGED, FRAMES")
                                                    : (right ? "ran" : "STOOD STILL"))
                                     .arg(p.frames)
                                     .arg(p.seconds, 0, 'f', 2);
        }
        QVERIFY(!loads.isEmpty());
        QVERIFY(
            std::all_of(loads.begin(), loads.end(), [](const Hold& h) { return h.ms <= BoundMs; }));
        QVERIFY(shown);
    }

    // The ways of a damaged clip on the player alone that the walk does not
    // take.  Actions are separated by spaces; each runs from the event loop
    // and is given time to settle.  Within one: D the damaged clip, G and T
    // two good ones, 0 no clip, p play, . one pass of the event loop (its
    // error has not come yet), c close the player.
    void damagedClipOnThePlayerAlone_data() {
        QTest::addColumn<QString>("actions");
        QTest::newRow("loaded again and again") << "D Gp D Gp D Gp D";
        QTest::newRow("loaded again before its error came") << "D.D Gp D";
        QTest::newRow("unloaded before its error came") << "D.0 G D";
        QTest::newRow("makes room for a third clip") << "D G T";
        QTest::newRow("makes room before its error came") << "D.GT G";
        QTest::newRow("closed with the player") << "D G c";
        QTest::newRow("closed before its error came") << "D.c";
    }
    void damagedClipOnThePlayerAlone() {
        QFETCH(QString, actions);
        auto* player = new QtVideoPlayer;
        player->resize(160, 120);
        player->show();
        HoldProbe probe;
        QList<Hold> holds;
        for (const QString& action : actions.split(QLatin1Char(' '))) {
            bench::settle(50);
            probe.reset();
            QTimer::singleShot(0, [&] {
                for (const QChar c : action) {
                    switch (c.unicode()) {
                    case 'D':
                        player->setClipFile(clips.path() + "/damaged.avi");
                        break;
                    case 'G':
                        player->setClipFile(appPath + "\\data\\avi\\minus to plus.avi");
                        break;
                    case 'T':
                        player->setClipFile(clips.path() + "/third.avi");
                        break;
                    case '0':
                        player->setClipFile(QString());
                        break;
                    case 'p':
                        player->PlayClip();
                        break;
                    case '.':
                        QCoreApplication::processEvents();
                        break;
                    case 'c':
                        delete std::exchange(player, nullptr);
                        break;
                    default:
                        break;
                    }
                }
            });
            bench::settle(400);
            holds.append({action, probe.worstHoldMs(), QString()});
        }
        delete player;
        qInfo().noquote() << QStringLiteral("longest hold %1").arg(worst(holds));
        QVERIFY(
            std::all_of(holds.begin(), holds.end(), [](const Hold& h) { return h.ms <= BoundMs; }));
    }
};

QTEST_MAIN(BenchHumpswitchClips)
#include "bench_humpswitch_clips.moc"
