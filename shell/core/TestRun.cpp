#include "shell/core/TestRun.h"

#include "platform/core/Random.h"
#include "shell/core/Grading.h"

#include <algorithm>

namespace shell {

TestState Run;

namespace {

// The slot at a position of the order; a position outside the drawn order
// reads the empty slot after the last question.
const QuestionRecord& slotAt(int position) {
    const int last = std::clamp<int>(Bank.LastQuestion, 0, QuestionBank::MaxQuestions - 1);
    if (position < 0 || position > last)
        return Bank.Slots[QuestionBank::SlotCount - 1];
    const int slot = Run.QuestionOrder[static_cast<size_t>(position)];
    return Bank.Slots[static_cast<size_t>(std::clamp(slot, 0, QuestionBank::SlotCount - 1))];
}

} // namespace

void ResetTestCounters() {
    Run.ElapsedSeconds = 0;
    Run.QuestionPos = 0;
    Run.RightCount = 0;
    Result.Mark = 0;
    Bank.LastQuestion = 0;
    Run.PauseCount = 0;
    Run.PauseRequested = false;
}

void PrepareTest() {
    OpenBank();
    Run.PauseCount = 0;
    DrawQuestionOrder();
}

void DrawQuestionOrder() {
    DrawQuestionOrder(randomness::source());
}

void DrawQuestionOrder(RandomSource& random) {
    const int last = std::clamp<int>(Bank.LastQuestion, 0, QuestionBank::MaxQuestions - 1);
    for (int s = 0; s <= last; ++s)
        Run.QuestionUsed[static_cast<size_t>(s)] = 0;
    for (int k = 0; k <= last; ++k) {
        int r = std::clamp(static_cast<int>(last * random.nextUnit()), 0, std::max(0, last - 1));
        while (Run.QuestionUsed[static_cast<size_t>(r)]) {
            ++r;
            if (r > last)
                r = 0;
        }
        Run.QuestionOrder[static_cast<size_t>(k)] = static_cast<qint16>(r);
        Run.QuestionUsed[static_cast<size_t>(r)] = 1;
    }
}

qint16 QuestionCount() {
    return static_cast<qint16>(Bank.LastQuestion + 1);
}

const QuestionRecord& CurRecord() {
    return slotAt(Run.QuestionPos);
}
QString CurVop() {
    return CurRecord().Vop;
}
QString CurOtv1() {
    return CurRecord().Otv1;
}
QString CurOtv2() {
    return CurRecord().Otv2;
}
QString CurOtv3() {
    return CurRecord().Otv3;
}
QString CurOtv4() {
    return CurRecord().Otv4;
}
QString CurOtv5() {
    return CurRecord().Otv5;
}
qint16 CurGood() {
    return slotAt(Run.QuestionPos - 1).Good;
}

bool IsRightAnswer(int chosen) {
    const int good = CurGood();
    return good >= 1 && good <= 5 && chosen == good;
}

void ResetTestEngine() {
    Bank = QuestionBank{};
    Run = TestState{};
    Result = TestResult{};
}

} // namespace shell
