// How long each stage of a timed sequence stays on screen when its ticks
// come on time, a little late, or after the thread was held up, on a clock
// that the test moves: the sequencer's own timer gives the waits, and the
// ticks are delivered when its schedule says they are due.
#include "lessons/common/Sequencer.h"

#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace lessons;

namespace {

constexpr int Step = 5000;
constexpr SequenceTick Ticks[] = {
    {1, 1, Step}, {1, 2, Step}, {1, 3, Step}, {1, 4, Step}, {1, 5, Step, true},
};
constexpr int TickCount = int(std::size(Ticks));

// A sequence on a clock of its own: the stages note when they reach the
// screen, after holding the thread as long as the row asks.
struct Rig {
    QTimer timer;
    qint16 stepNo = 0;
    qint64 now = 0;
    int holdStep = 0;
    qint64 holdMs = 0;
    QList<qint64> shownAt; // by stage
    Sequencer seq{timer,
                  stepNo,
                  Ticks,
                  {[this](int, int step) {
                       if (step == holdStep)
                           now += holdMs;
                       shownAt << now;
                   },
                   [this] { timer.stop(); }}};

    Rig() {
        seq.setClock([this] { return now; });
    }
};

} // namespace

class TestSequencer : public QObject {
    Q_OBJECT

private slots:
    // lateTick comes lateMs after it is due (the thread was busy); stage
    // holdStep holds the thread holdMs itself.  A little lateness comes off
    // the late stage and keeps the schedule; past half an interval the late
    // stage still gets its whole interval, and so does every one after it.
    void stagesStayTheirTime_data() {
        QTest::addColumn<int>("lateTick");
        QTest::addColumn<qint64>("lateMs");
        QTest::addColumn<int>("holdStep");
        QTest::addColumn<qint64>("holdMs");
        QTest::addColumn<QList<qint64>>("onScreen"); // stages 1 to 4
        QTest::addColumn<QList<int>>("waits");       // the timer after ticks 1 to 4
        const QList<int> steady{Step, Step, Step, Step};
        QTest::newRow("on time") << 0 << 0ll << 0 << 0ll << QList<qint64>{Step, Step, Step, Step}
                                 << steady;
        QTest::newRow("first tick a little late")
            << 1 << 300ll << 0 << 0ll << QList<qint64>{Step - 300, Step, Step, Step}
            << QList<int>{Step - 300, Step, Step, Step};
        QTest::newRow("a tick a little late")
            << 3 << 300ll << 0 << 0ll << QList<qint64>{Step, Step + 300, Step - 300, Step}
            << steady;
        QTest::newRow("a tick half an interval late")
            << 3 << qint64(Step / 2) << 0 << 0ll
            << QList<qint64>{Step, Step + Step / 2, Step / 2, Step} << steady;
        QTest::newRow("a tick more than half an interval late")
            << 3 << 2600ll << 0 << 0ll << QList<qint64>{Step, Step + 2600, Step, Step} << steady;
        QTest::newRow("thread held 11 s before a tick")
            << 3 << 11000ll << 0 << 0ll << QList<qint64>{Step, Step + 11000, Step, Step} << steady;
        QTest::newRow("thread held 11 s before the first tick")
            << 1 << 11000ll << 0 << 0ll << QList<qint64>{Step, Step, Step, Step} << steady;
        QTest::newRow("a stage that works 30 ms")
            << 0 << 0ll << 2 << 30ll << QList<qint64>{Step + 30, Step - 30, Step, Step} << steady;
        QTest::newRow("a stage that holds the thread 11 s")
            << 0 << 0ll << 2 << 11000ll << QList<qint64>{Step + 11000, Step, Step, Step} << steady;
        QTest::newRow("held before a tick and in its stage")
            << 3 << 4000ll << 3 << 4000ll << QList<qint64>{Step, Step + 8000, Step, Step} << steady;
    }
    void stagesStayTheirTime() {
        QFETCH(int, lateTick);
        QFETCH(qint64, lateMs);
        QFETCH(int, holdStep);
        QFETCH(qint64, holdMs);
        QFETCH(QList<qint64>, onScreen);
        QFETCH(QList<int>, waits);
        Rig rig;
        rig.holdStep = holdStep;
        rig.holdMs = holdMs;
        rig.seq.start(1000);
        QList<int> armed;
        for (int k = 1; k <= TickCount; ++k) {
            // The timer fires when the tick is due, or as soon as the thread
            // is free again.
            rig.now = std::max(rig.now, rig.seq.nextDueMs()) + (k == lateTick ? lateMs : 0);
            rig.seq.tick();
            armed << rig.timer.interval();
        }
        QCOMPARE(rig.shownAt.size(), TickCount);
        QList<qint64> shown;
        for (int k = 1; k < TickCount; ++k)
            shown << rig.shownAt[k] - rig.shownAt[k - 1];
        QCOMPARE(shown.mid(0, 4), onScreen);
        QCOMPARE(armed.mid(0, 4), waits);
        QCOMPARE(rig.stepNo, qint16(TickCount + 1));
        QVERIFY(!rig.timer.isActive());
    }
};

QTEST_GUILESS_MAIN(TestSequencer)
#include "tst_sequencer.moc"
