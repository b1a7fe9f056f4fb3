#pragma once

// The engine tests' fixture, and question-bank files: lines written as the bank's editors
// write them (Windows-1251, CR LF), placed where OpenBank looks.

#include "shell/core/Profile.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"
#include "support/Fakes.h"
#include "support/TestData.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace bankfiles {

// One record: question, five answers with their flag characters, topic,
// picture; no "good" key when `good` is null.
inline QStringList record(const QString& vop,
                          const QStringList& answers = {"1a", "0b", "0c", "0d", "0e"},
                          const QString& good = "1", const QString& ris = QString()) {
    QStringList lines{"temaname", "Тема " + vop, "number", "1", "vop", vop};
    for (int j = 0; j < answers.size(); ++j)
        lines << QStringLiteral("otv%1").arg(j + 1) << answers.at(j);
    if (!good.isNull())
        lines << "good" << good;
    lines << "ris" << ris;
    return lines;
}

// `count` records "Q0", "Q1", ... each with its right answer flagged.
inline QStringList records(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << record(QStringLiteral("Q%1").arg(i));
    return lines;
}

inline QByteArray bytes(const QStringList& lines, const QString& eol = "\r\n") {
    return testdata::cp1251(lines.join(eol) + eol);
}

// Writes the bank file of the program folder `appPath`.
inline void write(const QString& appPath, const QStringList& lines) {
    testdata::write(appPath, "data/jpg/n5.jpg", bytes(lines));
}

// A fresh engine for each test: empty bank and run, the plain profile, an
// empty program folder, and a seeded generator in place of the clock's.
struct EngineFixture {
    std::unique_ptr<QTemporaryDir> dir;
    SeededRandom random;

    void start(unsigned long long seed) {
        shell::ResetTestEngine();
        shell::setProfile({});
        dir = std::make_unique<QTemporaryDir>();
        shell::AppPath = dir->path();
        random = SeededRandom(seed);
        randomness::setSource(&random);
    }
    void finish() {
        randomness::setSource(nullptr);
        shell::setProfile({});
    }
};

} // namespace bankfiles
