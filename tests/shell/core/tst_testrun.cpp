#include "shell/core/Countdown.h"
#include "shell/core/Grading.h"
#include "shell/core/Profile.h"
#include "shell/core/QuestionBank.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include "BankFiles.h"
#include "support/Fakes.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace shell;

namespace {

QList<int> drawnOrder() {
    QList<int> order;
    for (int k = 0; k <= Bank.LastQuestion; ++k)
        order << Run.QuestionOrder[k];
    return order;
}

bool isPermutation(QList<int> order) {
    std::sort(order.begin(), order.end());
    for (int k = 0; k < order.size(); ++k)
        if (order[k] != k)
            return false;
    return true;
}

} // namespace

class TestTestRun : public QObject {
    Q_OBJECT
    bankfiles::EngineFixture fixture;
    std::unique_ptr<QTemporaryDir>& dir = fixture.dir;
    SeededRandom& random = fixture.random;

private slots:
    void init() { fixture.start(3); }
    void cleanup() { fixture.finish(); }

    // r := whole part of LastQuestion x u, then step past used slots.
    void orderDraw_data() {
        QTest::addColumn<int>("lastQuestion");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("one question") << 0 << QList<double>{0.7} << QList<int>{0};
        QTest::newRow("two questions, low draws")
            << 1 << QList<double>{0.0, 0.0} << QList<int>{0, 1};
        QTest::newRow("two questions, high draws")
            << 1 << QList<double>{0.99, 0.99} << QList<int>{0, 1};
        QTest::newRow("three, high draws wrap")
            << 2 << QList<double>{0.99, 0.99, 0.99} << QList<int>{1, 2, 0};
        QTest::newRow("three, low draws")
            << 2 << QList<double>{0.0, 0.0, 0.0} << QList<int>{0, 1, 2};
        QTest::newRow("three, mixed") << 2 << QList<double>{0.5, 0.0, 0.6} << QList<int>{1, 0, 2};
        QTest::newRow("five, stepping")
            << 4 << QList<double>{0.5, 0.5, 0.5, 0.9, 0.1} << QList<int>{2, 3, 4, 0, 1};
    }
    void orderDraw() {
        QFETCH(int, lastQuestion);
        QFETCH(QList<double>, draws);
        QFETCH(QList<int>, order);
        ScriptedRandom script;
        script.values.assign(draws.begin(), draws.end());
        Bank.LastQuestion = qint16(lastQuestion);
        Run.QuestionUsed.fill(1); // left over from an earlier run
        DrawQuestionOrder(script);
        QCOMPARE(drawnOrder(), order);
        QVERIFY(script.values.empty());
    }

    void lastSlotIsNeverDrawnFirst() {
        Bank.LastQuestion = 2;
        for (double u = 0.0; u < 1.0; u += 0.01) {
            ScriptedRandom script{u};
            DrawQuestionOrder(script);
            QVERIFY(Run.QuestionOrder[0] != 2);
            QVERIFY(isPermutation(drawnOrder()));
        }
    }

    void twoHundredQuestionsFillEveryPosition() {
        Bank.LastQuestion = 199;
        DrawQuestionOrder();
        QVERIFY(isPermutation(drawnOrder()));
    }

    // One generator seeded once: re-seeding from the time of day before
    // every draw repeated the draw and the stepping made the order run
    // nearly in sequence.
    void clockSeededOrderIsNotSequential() {
        randomness::setSource(nullptr);
        Bank.LastQuestion = 199;
        DrawQuestionOrder();
        const QList<int> order = drawnOrder();
        QVERIFY(isPermutation(order));
        int inSequence = 0;
        for (int k = 1; k < order.size(); ++k)
            inSequence += order[k] == order[k - 1] + 1;
        QVERIFY2(inSequence < 40, qPrintable(QString::number(inSequence)));
    }

    void prepareTestReadsTheBankAndDraws() {
        bankfiles::write(dir->path(), QStringList{"start", "name", "Тест"} + bankfiles::records(4));
        Run.PauseCount = 4;
        PrepareTest();
        QCOMPARE(Bank.TestName, QString("Тест"));
        QCOMPARE(QuestionCount(), qint16(4));
        QCOMPARE(Run.PauseCount, qint16(0));
        QVERIFY(isPermutation(drawnOrder()));

        // The next run sees the file as it is then.
        bankfiles::write(dir->path(), QStringList{"start"} + bankfiles::records(6));
        PrepareTest();
        QCOMPARE(QuestionCount(), qint16(6));
        QVERIFY(isPermutation(drawnOrder()));
    }

    void missingBankAtTheFirstRunGivesOneEmptyQuestion() {
        ResetTestCounters();
        PrepareTest();
        QCOMPARE(QuestionCount(), qint16(1));
        QCOMPARE(Run.QuestionOrder[0], qint16(0));
        QVERIFY(CurVop().isEmpty());
        QVERIFY(CurOtv1().isEmpty() && CurOtv5().isEmpty());
    }

    // The question screen reads the texts before it advances QuestionPos and
    // the right answer after: both address the question on screen.
    void accessorsFollowTheCallingOrder() {
        for (int s = 0; s < 3; ++s) {
            QuestionRecord& r = Bank.Slots[s];
            r.Vop = QStringLiteral("Q%1").arg(s);
            r.Otv1 = r.Vop + "/1";
            r.Otv2 = r.Vop + "/2";
            r.Otv3 = r.Vop + "/3";
            r.Otv4 = r.Vop + "/4";
            r.Otv5 = r.Vop + "/5";
            r.Good = qint16(s + 2);
        }
        Bank.LastQuestion = 2;
        Run.QuestionOrder = {2, 0, 1};
        for (int k = 0; k < 3; ++k) {
            const int slot = Run.QuestionOrder[k];
            const QString vop = QStringLiteral("Q%1").arg(slot);
            QCOMPARE(CurVop(), vop);
            QCOMPARE(QStringList({CurOtv1(), CurOtv2(), CurOtv3(), CurOtv4(), CurOtv5()}),
                     QStringList({vop + "/1", vop + "/2", vop + "/3", vop + "/4", vop + "/5"}));
            ++Run.QuestionPos;
            QCOMPARE(int(CurGood()), slot + 2);
        }
        QCOMPARE(QuestionCount(), Run.QuestionPos);
    }

    void rightAnswerNumberOutsideOneToFive_data() {
        QTest::addColumn<int>("good");
        QTest::addColumn<int>("rightAnswer"); // 0: none of the five
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("none given") << 0 << 0;
        QTest::newRow("6") << 6 << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void rightAnswerNumberOutsideOneToFive() {
        QFETCH(int, good);
        QFETCH(int, rightAnswer);
        Bank.Slots[0].Good = qint16(good);
        Run.QuestionPos = 1;
        for (int chosen = 1; chosen <= 5; ++chosen)
            QCOMPARE(IsRightAnswer(chosen), chosen == rightAnswer);
    }

    void introResetClearsTheCounters() {
        Run.ElapsedSeconds = 70;
        Run.QuestionPos = 3;
        Run.RightCount = 2;
        Result.Mark = 4;
        Result.TimeSpentText = "1 мин";
        Bank.LastQuestion = 7;
        Run.PauseCount = 4;
        Run.PauseRequested = true;
        Run.RisFile = "pic";
        ResetTestCounters();
        QCOMPARE(Run.ElapsedSeconds, qint16(0));
        QCOMPARE(Run.QuestionPos, qint16(0));
        QCOMPARE(Run.RightCount, qint16(0));
        QCOMPARE(Result.Mark, qint16(0));
        QCOMPARE(Bank.LastQuestion, qint16(0));
        QCOMPARE(Run.PauseCount, qint16(0));
        QVERIFY(!Run.PauseRequested);
        // Not part of the reset.
        QCOMPARE(Result.TimeSpentText, QString("1 мин"));
        QCOMPARE(Run.RisFile, QString("pic"));
    }

    // A whole run as the test windows drive it, in twowire, whose bank starts
    // the elapsed seconds: answers counted, one tick per second, graded.
    void wholeRunInTwowire() {
        ProgramProfile p;
        p.bankTimeSetsElapsed = true;
        setProfile(p);
        bankfiles::write(dir->path(), QStringList{"start", "time", "300"} + bankfiles::records(4));
        testdata::write(dir->path(), "data/jpg/16.jpg", "2\r\n");

        ResetTestCounters();
        PrepareTest();
        QCOMPARE(Run.ElapsedSeconds, qint16(300));
        Countdown countdown;
        countdown.LoadTimeLimit();
        while (Run.QuestionPos < QuestionCount()) {
            countdown.LoadTimeLimit();
            countdown.Start();
            const QString right = CurRecord().Otv(CurRecord().Good);
            QCOMPARE(right, QString("a"));
            ++Run.QuestionPos;
            for (int t = 0; t < 40; ++t)
                countdown.Tick();
            // Right on the first three questions.
            const int chosen = Run.QuestionPos <= 3 ? CurGood() : CurGood() % 5 + 1;
            Run.RightCount += IsRightAnswer(chosen);
        }
        countdown.Stop();
        GradeRun();
        QCOMPARE(Result.Mark, qint16(4)); // 3 of 4: 3.75
        QCOMPARE(Result.ResultPercent, 75.0f);
        QCOMPARE(Result.TimeSpentText, QString("7 мин")); // 300 + 160 seconds
    }
};

QTEST_GUILESS_MAIN(TestTestRun)
#include "tst_testrun.moc"
