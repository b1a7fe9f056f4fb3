// The question-bank loader on arbitrary bytes, then the question order drawn
// on the loaded bank.  The first byte's lowest bit picks twowire's variant
// (the bank's "time" as the starting elapsed seconds).

#include "FuzzRandom.h"
#include "shell/core/QuestionBank.h"
#include "shell/core/TestRun.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace shell;
    static QuestionBank bank;
    FuzzRandom random(size);
    qint16 elapsed = -1;
    const bool timeSetsElapsed = size > 0 && (data[0] & 1) != 0;
    ReadBankData(QByteArrayView(data, static_cast<qsizetype>(size)), bank,
                 timeSetsElapsed ? &elapsed : nullptr, random);

    const int last = bank.LastQuestion;
    if (last < 0 || last >= QuestionBank::MaxQuestions)
        std::abort();
    if (!bank.Slots[last + 1].Vop.isEmpty() ||
        !bank.Slots[QuestionBank::SlotCount - 1].Vop.isEmpty())
        std::abort();
    // Any 16-bit value is a valid start; other programs leave it alone.
    if (!timeSetsElapsed && elapsed != -1)
        std::abort();

    // The order must hold every slot once.
    Bank.LastQuestion = bank.LastQuestion;
    DrawQuestionOrder(random);
    bool seen[QuestionBank::SlotCount] = {};
    for (int k = 0; k <= last; ++k) {
        const int slot = Run.QuestionOrder[static_cast<std::size_t>(k)];
        if (slot < 0 || slot > last || seen[slot])
            std::abort();
        seen[slot] = true;
    }
    (void)CurVop();
    Run.QuestionPos = static_cast<qint16>(last + 1);
    (void)IsRightAnswer(1);
    return 0;
}
