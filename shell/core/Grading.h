#pragma once

#include <QString>

// Grading of a finished run: the mark, the share of right answers and the
// time spent.
namespace shell {

struct TestResult {
    // The mark of the last finished run, 2 to 5 (0 while a run is going).
    qint16 Mark = 0;
    // Right answers in percent, rounded to one decimal.
    float ResultPercent = 0.0f;
    // The whole minutes of the run followed by " мин".
    QString TimeSpentText;
};

// The program's test result.
extern TestResult Result;

// right / asked x 5 rounded to the nearest whole number, halves to the even
// one, then kept within 2 to 5: 50 % or less gives 2, below 70 % 3, up to
// 90 % 4, above 90 % 5.  No question asked gives 2.
qint16 ComputeMark(int right, int asked);

// right / asked x 100 rounded to one decimal, halves away from zero; 0 when
// no answer was right or no question asked.
float ComputeResultPercent(int right, int asked);

// The whole minutes of `elapsedSeconds` (the remainder dropped), followed
// by " мин".
QString ComputeTimeSpentText(int elapsedSeconds);

// The arithmetic of the end of a run: Mark and ResultPercent from
// RightCount and QuestionPos, TimeSpentText from ElapsedSeconds.
void GradeRun();

} // namespace shell
