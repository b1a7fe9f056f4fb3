#include "shell/core/Grading.h"

#include "shell/core/TestRun.h"

#include <cmath>

namespace shell {

TestResult Result;

qint16 ComputeMark(int right, int asked) {
    if (asked <= 0)
        return 2;
    // The default rounding mode rounds halves to the even number.
    const double mark = std::nearbyint(static_cast<double>(right) / asked * 5.0);
    if (mark <= 1.0)
        return 2;
    if (mark > 5.0)
        return 5;
    return static_cast<qint16>(mark);
}

float ComputeResultPercent(int right, int asked) {
    if (right == 0 || asked <= 0)
        return 0.0f;
    // Tenths of a percent in whole numbers, so that a half (1 of 16 is
    // 6.25 %) is exactly a half and goes up to 6.3.
    const long long scaled = 2000LL * right;
    const long long tenths =
        scaled >= 0 ? (scaled + asked) / (2LL * asked) : -((-scaled + asked) / (2LL * asked));
    return static_cast<float>(tenths) / 10.0f;
}

QString ComputeTimeSpentText(int elapsedSeconds) {
    return QString::number(elapsedSeconds / 60) + QStringLiteral(" мин");
}

void GradeRun() {
    Result.Mark = ComputeMark(Run.RightCount, Run.QuestionPos);
    Result.ResultPercent = ComputeResultPercent(Run.RightCount, Run.QuestionPos);
    Result.TimeSpentText = ComputeTimeSpentText(Run.ElapsedSeconds);
}

} // namespace shell
