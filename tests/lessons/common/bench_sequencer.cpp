// How close the ticks of a sequence come to their schedule on real timers:
// a short tick table with the interval changes the lessons use, its stages
// costing nothing or as much as a redraw, run on the window timer as the
// lesson windows run it.  Reports the largest deviation of a tick from the
// moment its row is due (start + the intervals before it), and how much
// shorter than its interval a stage stayed on screen (from the end of its
// work to the end of the next stage's).  With one stage holding the thread
// longer than its interval, the ticks after it move by design, so there
// only the time on screen tells.
//
// Not part of the default test run (label "benchmark"):
//   QT_QPA_PLATFORM=offscreen build/tests/bench_sequencer
#include "lessons/common/Sequencer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace lessons;

namespace {

constexpr int FirstMs = 300;
// About four seconds: long and short steps, kept intervals, and a wait
// that follows a change of interval.
constexpr SequenceTick Table[] = {
    {1, 1, 500},          {1, 2, 500}, {1, 3, 100}, {1, 4, 100}, {1, 5, 1000},
    {1, 6, KeepInterval}, {1, 7, 500}, {1, 8, 200}, {1, 9, 200}, {1, 10, KeepInterval, true},
};
constexpr int Runs = 3;

// Holds the thread as a stage that draws pictures would.
void busy(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
    }
}

struct Run {
    QList<double> deviations; // of every tick from its schedule, in ms
    QList<double> shortfalls; // of every stage but the last on screen, in ms
};

// One run; stage stallStep holds the thread stallMs instead of the stage
// cost.
Run runOnce(int stageCostMs, int stallStep, int stallMs) {
    QTimer timer;
    qint16 stepNo = 0;
    QElapsedTimer clock;
    Run run;
    QEventLoop loop;
    double dueMs = FirstMs;
    int interval = FirstMs;
    double shownMs = -1;
    int shownFor = 0; // the interval of the stage on screen
    Sequencer seq(timer, stepNo, Table,
                  {[&](int, int step) {
                       run.deviations << clock.nsecsElapsed() / 1e6 - dueMs;
                       const int row = Table[step - 1].intervalMs;
                       if (row != KeepInterval)
                           interval = row;
                       dueMs += interval;
                       busy(step == stallStep ? stallMs : stageCostMs);
                       const double now = clock.nsecsElapsed() / 1e6;
                       if (shownMs >= 0)
                           run.shortfalls << shownFor - (now - shownMs);
                       shownMs = now;
                       shownFor = interval;
                   },
                   [&] {
                       timer.stop();
                       loop.quit();
                   }});
    QObject::connect(&timer, &QTimer::timeout, [&] { seq.tick(); });
    clock.start();
    seq.start(FirstMs);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return run;
}

} // namespace

class BenchSequencer : public QObject {
    Q_OBJECT

private slots:
    void tickDeviation_data() {
        QTest::addColumn<int>("stageCostMs");
        QTest::addColumn<int>("stallStep");
        QTest::addColumn<int>("stallMs");
        QTest::newRow("stages cost nothing") << 0 << 0 << 0;
        QTest::newRow("stages cost 30 ms") << 30 << 0 << 0;
        // The fifth stage, before a kept 1000 ms interval.
        QTest::newRow("a stage holds the thread 1.5 s") << 0 << 5 << 1500;
    }
    void tickDeviation() {
        QFETCH(int, stageCostMs);
        QFETCH(int, stallStep);
        QFETCH(int, stallMs);
        double worst = 0, worstLate = 0, worstShort = 0;
        for (int r = 0; r < Runs; ++r) {
            const Run run = runOnce(stageCostMs, stallStep, stallMs);
            QCOMPARE(run.deviations.size(), qsizetype(std::size(Table)));
            for (double x : run.deviations) {
                worst = std::max(worst, std::abs(x));
                worstLate = std::max(worstLate, x);
            }
            for (double x : run.shortfalls)
                worstShort = std::max(worstShort, x);
        }
        qInfo().noquote() << QStringLiteral("%1: largest deviation %2 ms (latest %3 ms), a stage "
                                            "at most %4 ms short on screen, %5 runs")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()))
                                 .arg(worst, 0, 'f', 1)
                                 .arg(worstLate, 0, 'f', 1)
                                 .arg(worstShort, 0, 'f', 1)
                                 .arg(Runs);
    }
};

QTEST_GUILESS_MAIN(BenchSequencer)
#include "bench_sequencer.moc"
