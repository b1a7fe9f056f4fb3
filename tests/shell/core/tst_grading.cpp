#include "shell/core/Grading.h"
#include "shell/core/TestRun.h"

#include <QTest>

using namespace shell;

class TestGrading : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetTestEngine(); }

    void markAndPercent_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("mark");
        QTest::addColumn<float>("percent");
        QTest::newRow("5 of 10: 2.5 to even") << 10 << 5 << 2 << 50.0f;
        QTest::newRow("6 of 10") << 10 << 6 << 3 << 60.0f;
        QTest::newRow("7 of 10: 3.5 to even") << 10 << 7 << 4 << 70.0f;
        QTest::newRow("9 of 10: 4.5 to even") << 10 << 9 << 4 << 90.0f;
        QTest::newRow("10 of 10") << 10 << 10 << 5 << 100.0f;
        QTest::newRow("2 of 4") << 4 << 2 << 2 << 50.0f;
        QTest::newRow("2 of 3") << 3 << 2 << 3 << 66.7f;
        QTest::newRow("3 of 3") << 3 << 3 << 5 << 100.0f;
        QTest::newRow("none right") << 7 << 0 << 2 << 0.0f;
        QTest::newRow("1 of 16: 6.25 up") << 16 << 1 << 2 << 6.3f;
        QTest::newRow("1 of 80: 1.25 up") << 80 << 1 << 2 << 1.3f;
        QTest::newRow("1 of 3: down") << 3 << 1 << 2 << 33.3f;
        QTest::newRow("199 of 200") << 200 << 199 << 5 << 99.5f;
        QTest::newRow("single question right") << 1 << 1 << 5 << 100.0f;
        QTest::newRow("single question wrong") << 1 << 0 << 2 << 0.0f;
        QTest::newRow("nothing asked") << 0 << 0 << 2 << 0.0f;
    }
    void markAndPercent() {
        QFETCH(int, asked);
        QFETCH(int, right);
        QFETCH(int, mark);
        QFETCH(float, percent);
        QCOMPARE(int(ComputeMark(right, asked)), mark);
        QCOMPARE(ComputeResultPercent(right, asked), percent);
    }

    // The mark falls on the shares of right answers: 50 % or less 2, below
    // 70 % 3, 70 % to 90 % 4, above 90 % 5; for every run the bank allows.
    void markFollowsTheShareForEveryRunSize() {
        for (int asked = 1; asked <= 200; ++asked) {
            for (int right = 0; right <= asked; ++right) {
                const int share100 = 100 * right; // compared with asked x percent
                const int expected = share100 <= 50 * asked   ? 2
                                     : share100 < 70 * asked  ? 3
                                     : share100 <= 90 * asked ? 4
                                                              : 5;
                if (ComputeMark(right, asked) != expected)
                    QFAIL(qPrintable(QString("%1 of %2").arg(right).arg(asked)));
            }
        }
    }

    void timeSpent_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59") << 59 << "0 мин";
        QTest::newRow("60") << 60 << "1 мин";
        QTest::newRow("119") << 119 << "1 мин";
        QTest::newRow("460") << 460 << "7 мин";
        QTest::newRow("largest") << 32767 << "546 мин";
    }
    void timeSpent() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(ComputeTimeSpentText(seconds), text);
    }

    void gradeRunTakesTheRunsCounters() {
        Run.RightCount = 9;
        Run.QuestionPos = 10;
        Run.ElapsedSeconds = 119;
        GradeRun();
        QCOMPARE(Result.Mark, qint16(4));
        QCOMPARE(Result.ResultPercent, 90.0f);
        QCOMPARE(Result.TimeSpentText, QString("1 мин"));
    }
};

QTEST_GUILESS_MAIN(TestGrading)
#include "tst_grading.moc"
