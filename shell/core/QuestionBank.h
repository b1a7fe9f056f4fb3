#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>

class RandomSource;

// The question bank of the final test: the bank file "n5.jpg" (Windows-1251
// text despite its name), read anew at the start of every test run.
//
// The file: lines up to the first "start" are skipped; then key and value
// lines alternate until a key line "end" or the end of the file.  Keys are
// whole lines, compared exactly.  A record is closed by its "ris" key.
//   "name"            the test's name (bank-wide, the last one wins)
//   "temaname"        the record's topic
//   "time"            the starting elapsed seconds, where the program's
//                     profile says so (bank-wide, the last one wins)
//   "number"          ignored
//   "vop"             the question
//   "otv1" .. "otv5"  a flag character ("1" for the right answer), then the
//                     answer
//   "good"            the number of the right answer, 1 to 5
//   "ris"             the picture's base name, or empty; closes the record
// Any other key is ignored together with its value line.
namespace shell {

struct QuestionRecord {
    QString Vop;
    QString Otv1, Otv2, Otv3, Otv4, Otv5;
    // Number 1 to 5 of the right answer among Otv1 .. Otv5; 0 when none was
    // given.  Any other value makes every answer wrong (see IsRightAnswer).
    qint16 Good = 0;
    // Base name of the question's picture; empty when it has none.
    QString Ris;
    QString TemaName;

    // Answer j (1 to 5); empty for any other j.
    const QString& Otv(int j) const;
};

struct QuestionBank {
    static constexpr int SlotCount = 201;
    // At most 200 questions: the count needs an empty slot after the last
    // one, and the question order holds 200 entries.
    static constexpr int MaxQuestions = 200;

    QString TestName;
    std::array<QuestionRecord, SlotCount> Slots;
    // The number of the last question slot: the bank holds LastQuestion + 1
    // questions in slots 0 to LastQuestion.
    qint16 LastQuestion = 0;
    // The full path literal of the bank file, fixed by OpenBank.
    QString BankPath;
};

// The program's question bank.
extern QuestionBank Bank;

// BankPath := AppPath + "\data\jpg\n5.jpg", then ReadBank.
void OpenBank();

// Loads Bank from BankPath.  A missing file leaves the bank as it was
// (LastQuestion keeps what the caller gave it).  Otherwise the bank is
// cleared and filled; the answers of every slot but the first are shuffled
// and the right answer taken from the flag character; slot 0 keeps its
// file order and its "good" value; the flags are cut off in every slot.
// In a program whose profile says so, the bank's "time" value becomes the
// starting elapsed seconds of the run (0 when the bank has none).
void ReadBank();

// The loader on the bytes of a bank file, into `bank` (BankPath is left
// alone).  `elapsedSeconds`, when given, is cleared and receives the value
// of "time".  The answer shuffle draws from `random`.
void ReadBankData(QByteArrayView bytes, QuestionBank& bank, qint16* elapsedSeconds,
                  RandomSource& random);

} // namespace shell
