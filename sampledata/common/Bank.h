#pragma once

#include <QString>
#include <QStringList>

namespace sampledata {

// What a question bank holds, as far as the data folder cares.
struct BankSummary {
    QString testName;
    int questions = 0;
    QStringList pictures; // the "ris" base names, in order, without repeats
};

// Checks a question bank written in the bank's own line format (lines up to
// "start" skipped, then key and value lines, records closed by "ris", "end")
// and sums it up.  Every record needs its question, five answers each
// flagged "1" (right) or "0" (wrong) with exactly one right, and a "good"
// naming that same answer, so the bank reads the same whichever rule the
// loader applies to a slot.  A fault stops the generator with the record's
// number.
BankSummary checkBank(const QString& text);

} // namespace sampledata
