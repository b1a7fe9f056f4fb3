#include "shell/core/QuestionBank.h"

#include "platform/core/Random.h"
#include "shell/core/DataFiles.h"
#include "shell/core/DataText.h"
#include "shell/core/Profile.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include <algorithm>

namespace shell {

QuestionBank Bank;

namespace {

constexpr QString QuestionRecord::*Answers[5] = {&QuestionRecord::Otv1, &QuestionRecord::Otv2,
                                                 &QuestionRecord::Otv3, &QuestionRecord::Otv4,
                                                 &QuestionRecord::Otv5};

// One answer position 1 to 5 drawn from the generator.
int drawAnswerNumber(RandomSource& random) {
    const int r = static_cast<int>(random.nextUnit() * 5.0);
    return std::clamp(r, 0, 4) + 1;
}

// New answer j := old answer P(j), with P a permutation of 1 to 5 drawn
// position by position, each position drawing until it meets a number not
// yet taken.
void shuffleAnswers(QuestionRecord& record, RandomSource& random) {
    bool taken[6] = {};
    QString old[5];
    for (int j = 0; j < 5; ++j)
        old[j] = record.*Answers[j];
    for (int j = 0; j < 5; ++j) {
        int r = drawAnswerNumber(random);
        while (taken[r])
            r = drawAnswerNumber(random);
        taken[r] = true;
        record.*Answers[j] = old[r - 1];
    }
}

// The text field a record key fills; null for the other keys.
QString QuestionRecord::*textField(QStringView key) {
    static constexpr struct {
        QLatin1StringView key;
        QString QuestionRecord::*field;
    } fields[] = {
        {QLatin1StringView("temaname"), &QuestionRecord::TemaName},
        {QLatin1StringView("vop"), &QuestionRecord::Vop},
        {QLatin1StringView("otv1"), &QuestionRecord::Otv1},
        {QLatin1StringView("otv2"), &QuestionRecord::Otv2},
        {QLatin1StringView("otv3"), &QuestionRecord::Otv3},
        {QLatin1StringView("otv4"), &QuestionRecord::Otv4},
        {QLatin1StringView("otv5"), &QuestionRecord::Otv5},
    };
    for (const auto& f : fields)
        if (key == f.key)
            return f.field;
    return nullptr;
}

qint16 wholeNumber(const QString& value) {
    return datatext::leadingWholeNumber(value).value_or(0);
}

} // namespace

const QString& QuestionRecord::Otv(int j) const {
    static const QString none;
    return j >= 1 && j <= 5 ? this->*Answers[j - 1] : none;
}

void ReadBankData(QByteArrayView bytes, QuestionBank& bank, qint16* elapsedSeconds,
                  RandomSource& random) {
    bank.TestName.clear();
    for (QuestionRecord& record : bank.Slots)
        record = QuestionRecord{};
    if (elapsedSeconds)
        *elapsedSeconds = 0;

    const QString text = datatext::decodeCp1251(bytes);
    datatext::LineReader lines(text);
    while (!lines.atEnd() && lines.next() != QLatin1String("start")) {
    }

    int slot = 0;
    while (!lines.atEnd()) {
        const QStringView key = lines.next();
        if (key == QLatin1String("end") || lines.atEnd())
            break;
        const QString value = lines.next().toString();

        if (key == QLatin1String("name")) {
            bank.TestName = value;
            continue;
        }
        if (key == QLatin1String("time")) {
            if (elapsedSeconds)
                *elapsedSeconds = wholeNumber(value);
            continue;
        }
        // Records after the 200th are dropped, so the count always finds an
        // empty slot after the last question.
        if (slot >= QuestionBank::MaxQuestions)
            continue;
        QuestionRecord& record = bank.Slots[slot];
        if (QString QuestionRecord::*field = textField(key))
            record.*field = value;
        else if (key == QLatin1String("good"))
            record.Good = wholeNumber(value);
        else if (key == QLatin1String("ris")) {
            record.Ris = value;
            ++slot;
        }
    }

    // Every slot after the first, filled or not: shuffle, then the last
    // answer flagged "1" is the right one.  Slot 0 keeps its file order and
    // its "good" value.
    for (int s = 1; s < QuestionBank::SlotCount; ++s) {
        QuestionRecord& record = bank.Slots[s];
        shuffleAnswers(record, random);
        for (int j = 1; j <= 5; ++j)
            if (record.Otv(j).startsWith(QLatin1Char('1')))
                record.Good = static_cast<qint16>(j);
    }
    for (QuestionRecord& record : bank.Slots)
        for (const auto answer : Answers)
            (record.*answer).remove(0, 1);

    // Slot 0 always counts; the bank ends before the first empty question.
    int j = 1;
    while (j < QuestionBank::SlotCount && !bank.Slots[j].Vop.isEmpty())
        ++j;
    bank.LastQuestion = static_cast<qint16>(j - 1);
}

void OpenBank() {
    Bank.BankPath = AppPath + QLatin1String(files::BankFolder) + QLatin1String(files::BankName);
    ReadBank();
}

void ReadBank() {
    const std::optional<QByteArray> bytes = datatext::readDataFile(Bank.BankPath);
    if (!bytes)
        return;
    ReadBankData(*bytes, Bank, profile().bankTimeSetsElapsed ? &Run.ElapsedSeconds : nullptr,
                 randomness::source());
}

} // namespace shell
