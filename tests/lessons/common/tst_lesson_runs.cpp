// The four runs of the chain lessons on their shared tick counter: the
// starts with their guards, one run at a time, the end actions in the
// lesson's order, and the lock group.
#include "lessons/common/LessonCommands.h"
#include "lessons/common/LessonRuns.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace lessons;

namespace {

// clang-format off
constexpr SequenceTick Ticks[] = {
    {1, 1, 1000},
    {NoStage, 0, 100},
    {1, 3, 5000},
    {NoStage, 0, KeepInterval, true},
};
constexpr EndAction ThrowToMinusEnd[] = {
    {EndStep::RunStage, 1, 3}, {EndStep::BasePicture}, {EndStep::ClearHighlights},
    {EndStep::StopTimer}, {EndStep::SwitchInMinus}, {EndStep::Unlock},
};
constexpr EndAction ThrowToPlusEnd[] = {
    {EndStep::StopTimer}, {EndStep::BasePicture}, {EndStep::SwitchInPlus},
    {EndStep::ClearHighlights}, {EndStep::Unlock},
};
constexpr EndAction DemoEnd[] = {
    {EndStep::StopTimer}, {EndStep::BasePicture}, {EndStep::ClearHighlights},
    {EndStep::Unlock}, {EndStep::StartPage},
};
// clang-format on
static_assert(ticksAgree(Ticks));
static_assert(endActionsAgree(ThrowToMinusEnd, ThrowToMinus));
static_assert(endActionsAgree(ThrowToPlusEnd, ThrowToPlus));
static_assert(endActionsAgree(DemoEnd, MinusDemo));
static_assert(!endActionsAgree(DemoEnd, ThrowToPlus));

const char* const RunNames[] = {"MinusDemo", "PlusDemo", "ThrowToPlus", "ThrowToMinus"};

// A lesson whose stages and end actions write down what they do, with the
// switch position and the state of its timers at that moment.
struct Fixture {
    QTimer timers[RunCount];
    qint16 stepNo = 0;
    std::int16_t state = InPlus;
    QPushButton first, second; // the lock group
    QStringList log;
    LessonRuns runs;

    QString at() const {
        QStringList active;
        for (int r = 0; r < RunCount; ++r)
            if (timers[r].isActive())
                active << RunNames[r];
        return QStringLiteral(" (state %1, %2)").arg(state).arg(active.join('+'));
    }

    Fixture()
        : runs({&timers[0], &timers[1], &timers[2], &timers[3]}, stepNo, state,
               {RunTable{Ticks, DemoEnd}, RunTable{Ticks, DemoEnd}, RunTable{Ticks, ThrowToPlusEnd},
                RunTable{Ticks, ThrowToMinusEnd}},
               {[this](int c, int s) { log << QStringLiteral("stage %1.%2").arg(c).arg(s) + at(); },
                [this] { log << "base picture" + at(); },
                [this] { log << "clear highlights" + at(); },
                [this] { log << "start page" + at(); }},
               LockGroup{&first, &second}) {}

    bool locked() const { return !first.isEnabled() && !second.isEnabled(); }
    QString running() const {
        QStringList active;
        for (int r = 0; r < RunCount; ++r)
            if (timers[r].isActive())
                active << RunNames[r];
        return active.join('+');
    }
    void start(Run run) {
        switch (run) {
        case MinusDemo:
            runs.StartMinusDemo();
            break;
        case PlusDemo:
            runs.StartPlusDemo();
            break;
        case ThrowToPlus:
            runs.StartThrowToPlus();
            break;
        case ThrowToMinus:
            runs.StartThrowToMinus();
            break;
        default:
            break;
        }
    }
};

} // namespace

class TestLessonRuns : public QObject {
    Q_OBJECT

private slots:
    // A start that runs: its timer alone armed at 1000 ms, StepNo 1, the
    // switch position of the run, the group locked.  A refused throw
    // changes nothing at all.
    void starts_data() {
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("after");
        QTest::newRow("throw to minus from plus") << int(ThrowToMinus) << InPlus << false << InPlus;
        QTest::newRow("throw to minus while throwing to plus")
            << int(ThrowToMinus) << ThrowingToPlus << false << InPlus;
        QTest::newRow("throw to minus in minus") << int(ThrowToMinus) << InMinus << true << InMinus;
        QTest::newRow("throw to plus from minus")
            << int(ThrowToPlus) << InMinus << false << ThrowingToPlus;
        QTest::newRow("throw to plus while throwing")
            << int(ThrowToPlus) << ThrowingToPlus << false << ThrowingToPlus;
        QTest::newRow("throw to plus in plus") << int(ThrowToPlus) << InPlus << true << InPlus;
        QTest::newRow("demo to minus in minus") << int(MinusDemo) << InMinus << false << InPlus;
        QTest::newRow("demo to minus in plus") << int(MinusDemo) << InPlus << false << InPlus;
        QTest::newRow("demo to plus in plus") << int(PlusDemo) << InPlus << false << InMinus;
        QTest::newRow("demo to plus throwing")
            << int(PlusDemo) << ThrowingToPlus << false << InMinus;
    }
    void starts() {
        QFETCH(int, run);
        QFETCH(int, before);
        QFETCH(bool, refused);
        QFETCH(int, after);
        Fixture f;
        f.state = std::int16_t(before);
        f.stepNo = 5;
        f.start(Run(run));
        QCOMPARE(int(f.state), after);
        QVERIFY(f.log.isEmpty());
        if (refused) {
            QCOMPARE(f.stepNo, qint16(5));
            QCOMPARE(f.running(), QString());
            QVERIFY(f.first.isEnabled() && f.second.isEnabled());
            return;
        }
        QCOMPARE(f.stepNo, qint16(1));
        QCOMPARE(f.running(), QString(RunNames[run]));
        QCOMPARE(f.timers[run].interval(), 1000);
        QVERIFY(f.locked());
    }

    // Tick by tick to the end: the stages of the table, the intervals, and
    // the end actions in the lesson's order, each seeing the switch position
    // and the timers as the earlier actions left them.
    void runToItsEnd_data() {
        QTest::addColumn<int>("run");
        QTest::addColumn<QStringList>("end");
        QTest::newRow("throw to minus") << int(ThrowToMinus)
                                        << QStringList{"stage 1.3 (state 1, ThrowToMinus)",
                                                       "base picture (state 1, ThrowToMinus)",
                                                       "clear highlights (state 1, ThrowToMinus)"};
        QTest::newRow("throw to plus")
            << int(ThrowToPlus)
            << QStringList{"base picture (state 3, )", "clear highlights (state 1, )"};
        QTest::newRow("demo to minus")
            << int(MinusDemo)
            << QStringList{"base picture (state 1, )", "clear highlights (state 1, )",
                           "start page (state 1, )"};
        QTest::newRow("demo to plus")
            << int(PlusDemo)
            << QStringList{"base picture (state 2, )", "clear highlights (state 2, )",
                           "start page (state 2, )"};
    }
    void runToItsEnd() {
        QFETCH(int, run);
        QFETCH(QStringList, end);
        Fixture f;
        f.state = run == ThrowToPlus ? InMinus : InPlus;
        f.start(Run(run));
        const int during = f.state;
        const QString s = QStringLiteral(" (state %1, %2)").arg(during).arg(RunNames[run]);
        QList<int> intervals;
        for (int k = 0; k < 3; ++k) {
            f.runs.tick(Run(run));
            intervals << f.timers[run].interval();
        }
        QCOMPARE(intervals, QList<int>({1000, 100, 5000}));
        QCOMPARE(f.log, QStringList({"stage 1.1" + s, "stage 1.3" + s}));
        QVERIFY(f.locked());
        f.log.clear();
        f.runs.tick(Run(run));
        QCOMPARE(f.log, end);
        QCOMPARE(f.stepNo, qint16(5));
        QCOMPARE(f.running(), QString());
        QVERIFY(!f.locked());
        const int expected = run == ThrowToMinus ? InMinus : run == ThrowToPlus ? InPlus : during;
        QCOMPARE(int(f.state), expected);
        // A tick past the end does nothing.
        f.log.clear();
        f.runs.tick(Run(run));
        QVERIFY(f.log.isEmpty());
        QCOMPARE(f.stepNo, qint16(5));
    }

    // One run at a time: a start switches the other timers off, so a
    // second run never advances the first one's counter; the handle's
    // restart of the throw to minus begins it again at its first tick.
    void oneRunAtATime_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("stateBefore");
        QTest::addColumn<int>("second");
        QTest::newRow("throw to minus during the demo to minus")
            << int(MinusDemo) << 2 << InPlus << int(ThrowToMinus);
        QTest::newRow("throw to plus during the demo to plus")
            << int(PlusDemo) << 3 << InMinus << int(ThrowToPlus);
        // After the stage that puts the switch in minus.
        QTest::newRow("throw to plus late in a throw to minus")
            << int(ThrowToMinus) << 3 << InMinus << int(ThrowToPlus);
        QTest::newRow("demo during a throw") << int(ThrowToPlus) << 1 << InMinus << int(MinusDemo);
        QTest::newRow("throw to minus again")
            << int(ThrowToMinus) << 3 << InPlus << int(ThrowToMinus);
    }
    void oneRunAtATime() {
        QFETCH(int, first);
        QFETCH(int, ticks);
        QFETCH(int, stateBefore);
        QFETCH(int, second);
        Fixture f;
        f.state = first == ThrowToPlus ? InMinus : InPlus;
        f.start(Run(first));
        for (int k = 0; k < ticks; ++k)
            f.runs.tick(Run(first));
        f.state = std::int16_t(stateBefore);
        f.start(Run(second));
        QCOMPARE(f.running(), QString(RunNames[second]));
        QCOMPARE(f.stepNo, qint16(1));
        QCOMPARE(f.timers[second].interval(), 1000);
        QVERIFY(f.locked());
        f.log.clear();
        f.runs.tick(Run(second));
        QCOMPARE(f.log.size(), 1);
        QVERIFY(f.log.front().startsWith("stage 1.1"));
    }
};

QTEST_MAIN(TestLessonRuns)
#include "tst_lesson_runs.moc"
