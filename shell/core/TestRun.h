#pragma once

#include "shell/core/QuestionBank.h"

#include <QString>
#include <array>

class RandomSource;

// The state of the test run in progress, the draw of its question order and
// the accessors through which the question screen reads its question.
namespace shell {

struct TestState {
    // Position k holds the bank slot asked as question k + 1; positions 0 to
    // LastQuestion are filled.
    std::array<qint16, QuestionBank::MaxQuestions> QuestionOrder{};
    // 1 once a slot has its place in QuestionOrder (working state of the draw).
    std::array<qint16, QuestionBank::SlotCount> QuestionUsed{};
    // The position of the next question to show; once a question is on
    // screen, the number of questions shown so far, that one included.
    qint16 QuestionPos = 0;
    qint16 RightCount = 0;
    // Pauses requested in this run: 0 to 3; 4 once the third has been taken.
    qint16 PauseCount = 0;
    bool PauseRequested = false;
    // Seconds the question screen has counted in this run (pauses excluded);
    // it stops at 32767 rather than wrap.
    qint16 ElapsedSeconds = 0;
    // The picture base name handed from the question screen to the viewer.
    QString RisFile;
    bool PicViewOpen = false;
};

// The program's test run.
extern TestState Run;

// The intro screen's reset at the start of a run, in this order:
// ElapsedSeconds, QuestionPos, RightCount, Mark, LastQuestion and PauseCount
// := 0; PauseRequested := false.
void ResetTestCounters();

// Loads the bank (OpenBank), PauseCount := 0, draws the question order.
void PrepareTest();

// Draws QuestionOrder for slots 0 to LastQuestion from the program's
// generator.  Each position draws r from 0 to LastQuestion - 1 and steps
// past used slots (wrapping to 0), so the last slot is reached only by
// stepping and a two-question bank is asked in file order.
void DrawQuestionOrder();
void DrawQuestionOrder(RandomSource& random);

// LastQuestion + 1: the number of questions of the run.
qint16 QuestionCount();

// The question on screen.  The question screen reads these while it builds
// a question, before it advances QuestionPos...
const QuestionRecord& CurRecord();
QString CurVop();
QString CurOtv1();
QString CurOtv2();
QString CurOtv3();
QString CurOtv4();
QString CurOtv5();
// ...and this when the answer is given, after the advance.
qint16 CurGood();

// Whether answer `chosen` (1 to 5) of the question on screen is the right
// one.  A question whose right-answer number lies outside 1 to 5 has no
// right answer.
bool IsRightAnswer(int chosen);

// Back to the state of a freshly started program: the bank, the run and the
// result.  For tests.
void ResetTestEngine();

} // namespace shell
