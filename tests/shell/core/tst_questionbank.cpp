#include "platform/core/DataPath.h"
#include "shell/core/Profile.h"
#include "shell/core/QuestionBank.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include "BankFiles.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace shell;

namespace {

QStringList answersOf(const QuestionRecord& r) {
    return {r.Otv1, r.Otv2, r.Otv3, r.Otv4, r.Otv5};
}

// Scripted numbers first, then a seeded generator, so a test can fix the
// draws of one slot and still let the other 199 shuffles finish.
struct ScriptThenSeeded : RandomSource {
    ScriptedRandom script;
    SeededRandom rest;
    double nextUnit() override {
        return script.values.empty() ? rest.nextUnit() : script.nextUnit();
    }
};

} // namespace

class TestQuestionBank : public QObject {
    Q_OBJECT
    bankfiles::EngineFixture fixture;
    std::unique_ptr<QTemporaryDir>& dir = fixture.dir;
    SeededRandom& random = fixture.random;

    void load(const QStringList& lines) {
        bankfiles::write(dir->path(), lines);
        OpenBank();
    }

private slots:
    void init() { fixture.start(7); }
    void cleanup() { fixture.finish(); }

    void openBankNamesTheFileBesideTheProgram() {
        AppPath = "C:\\kurs";
        OpenBank();
        QCOMPARE(Bank.BankPath, QString("C:\\kurs\\data\\jpg\\n5.jpg"));
    }

    void recordsAndCount_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("lastQuestion");
        QTest::addColumn<QStringList>("vops"); // slots 0, 1, ... as loaded
        QTest::addColumn<QString>("testName");
        using namespace bankfiles;
        const QStringList start{"Банк вопросов", "start"};
        QStringList all200, q201;
        for (int i = 0; i < 200; ++i)
            all200 << QStringLiteral("Q%1").arg(i);
        q201 = all200;
        q201 << QString(); // the 201st record is dropped: slot 200 stays empty

        QTest::newRow("three records") << start + records(3) + QStringList{"end"} << 2
                                       << QStringList{"Q0", "Q1", "Q2", ""} << "";
        QTest::newRow("200 records") << start + records(200) << 199 << all200 << "";
        QTest::newRow("201 records") << start + records(201) << 199 << q201 << "";
        QTest::newRow("empty question ends the count")
            << start + record("Q0") + record("") + record("Q2") << 0 << QStringList{"Q0", "", "Q2"}
            << "";
        QTest::newRow("empty question in slot 0 counts")
            << start + record("") + record("Q1") << 1 << QStringList{"", "Q1", ""} << "";
        QTest::newRow("record not closed before end")
            << start + record("Q0") + QStringList{"vop", "Q1", "end", "vop", "after end", "ris", ""}
            << 1 << QStringList{"Q0", "Q1", ""} << "";
        QTest::newRow("record not closed at end of file")
            << start + record("Q0") + QStringList{"vop", "Q1"} << 1 << QStringList{"Q0", "Q1", ""}
            << "";
        QTest::newRow("no start line") << records(3) << 0 << QStringList{"", ""} << "";
        QTest::newRow("name before start is skipped")
            << QStringList{"name", "Skipped", "start"} + records(1) << 0 << QStringList{"Q0"} << "";
        QTest::newRow("name anywhere, last wins")
            << start + QStringList{"name", "First"} + records(1) + QStringList{"name", "Second"} +
                   records(1)
            << 1 << QStringList{"Q0", "Q0", ""} << "Second";
        QTest::newRow("keys whole and case-sensitive")
            << start +
                   QStringList{"vop", "Q0", "Vop", "vop", "vop ", "vop", " name", "x", "ris", ""}
            << 0 << QStringList{"Q0", ""} << "";
        QTest::newRow("key as last line dropped")
            << start + QStringList{"name", "Kept"} + records(1) + QStringList{"name"} << 0
            << QStringList{"Q0", ""} << "Kept";
        QTest::newRow("start must be the whole line")
            << QStringList{"start ", "vop", "Skipped", "Start", "name", "No", "start"} + records(1)
            << 0 << QStringList{"Q0", ""} << "";
    }
    void recordsAndCount() {
        QFETCH(QStringList, lines);
        QFETCH(int, lastQuestion);
        QFETCH(QStringList, vops);
        QFETCH(QString, testName);
        load(lines);
        QCOMPARE(int(Bank.LastQuestion), lastQuestion);
        QCOMPARE(Bank.TestName, testName);
        for (int s = 0; s < vops.size(); ++s)
            QCOMPARE(Bank.Slots[s].Vop, vops[s]);
        // Every slot above the records read is empty.
        for (int s = vops.size(); s < QuestionBank::SlotCount; ++s) {
            QVERIFY(Bank.Slots[s].Vop.isEmpty());
            QCOMPARE(answersOf(Bank.Slots[s]), QStringList(5, QString()));
            QCOMPARE(Bank.Slots[s].Good, qint16(0));
        }
    }

    void lineEndsOtherThanCrLf_data() {
        QTest::addColumn<QString>("eol");
        QTest::newRow("LF") << "\n";
        QTest::newRow("CR") << "\r";
    }
    void lineEndsOtherThanCrLf() {
        QFETCH(QString, eol);
        const QStringList lines = QStringList{"start", "name", "N"} + bankfiles::records(2);
        testdata::write(dir->path(), "data/jpg/n5.jpg", bankfiles::bytes(lines, eol));
        OpenBank();
        QCOMPARE(Bank.LastQuestion, qint16(1));
        QCOMPARE(Bank.TestName, QString("N"));
        QCOMPARE(Bank.Slots[1].Vop, QString("Q1"));
    }

    void cyrillicIsDecodedFromWindows1251() {
        load({"Тест", "start", "name", "Тест по стрелке", "temaname", "Электроприводы", "vop",
              "Что делает реле НПС?", "otv1", "1Включает ёмкость", "otv2", "0Ничего", "ris",
              "рис1"});
        QCOMPARE(Bank.TestName, QString("Тест по стрелке"));
        QCOMPARE(Bank.Slots[0].TemaName, QString("Электроприводы"));
        QCOMPARE(Bank.Slots[0].Vop, QString("Что делает реле НПС?"));
        QCOMPARE(Bank.Slots[0].Otv1, QString("Включает ёмкость"));
        QCOMPARE(Bank.Slots[0].Ris, QString("рис1"));
    }

    void recordFields() {
        load(QStringList{"start"} +
             bankfiles::record("Q0", {"1a", "0b", "0c", "0d", "0e"}, "1", "pic") +
             bankfiles::record("Q1", {"1a", "0b", "0c", "0d", "0e"}, QString(), ""));
        QCOMPARE(Bank.Slots[0].Ris, QString("pic"));
        QCOMPARE(Bank.Slots[0].TemaName, QString("Тема Q0"));
        QVERIFY(Bank.Slots[1].Ris.isEmpty()); // "ris" with an empty line: no picture
    }

    // Slot 0 keeps its file order; "good" decides, the flags are only cut.
    void firstSlotKeepsFileOrderAndGood_data() {
        QTest::addColumn<QString>("good");
        QTest::addColumn<int>("expected");
        QTest::newRow("good 1 against the flag") << "1" << 1;
        QTest::newRow("no good") << QString() << 0;
        QTest::newRow("good 5") << "5" << 5;
    }
    void firstSlotKeepsFileOrderAndGood() {
        QFETCH(QString, good);
        QFETCH(int, expected);
        load(QStringList{"start"} +
             bankfiles::record("Q0", {"0first", "1second", "xthird", "", "1fifth"}, good));
        QCOMPARE(answersOf(Bank.Slots[0]), QStringList({"first", "second", "third", "", "fifth"}));
        QCOMPARE(int(Bank.Slots[0].Good), expected);
    }

    // Slots after the first: shuffled, the flag decides, the last flagged
    // answer after the shuffle wins; without a flag "good" stays.
    void laterSlotsTakeTheFlag_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QStringList>("flagged"); // answer texts that carry "1"
        QTest::addColumn<int>("goodWithoutFlag");
        QTest::newRow("one flag, good ignored")
            << QStringList{"0a", "0b", "1c", "0d", "0e"} << "1" << QStringList{"c"} << 0;
        QTest::newRow("two flags")
            << QStringList{"1a", "0b", "0c", "1d", "0e"} << QString() << QStringList{"a", "d"} << 0;
        QTest::newRow("no flag keeps good")
            << QStringList{"0a", "2b", "0c", "0d", "0e"} << "3" << QStringList{} << 3;
        QTest::newRow("no flag, no good")
            << QStringList{"0a", "0b", "0c", "0d", "0e"} << QString() << QStringList{} << 0;
        QTest::newRow("empty and non-digit answers are wrong")
            << QStringList{"", "xa", "-1b", " 1c", "0d"} << QString() << QStringList{} << 0;
        QTest::newRow("only four answers")
            << QStringList{"0a", "0b", "0c", "1d"} << QString() << QStringList{"d"} << 0;
    }
    void laterSlotsTakeTheFlag() {
        QFETCH(QStringList, answers);
        QFETCH(QString, good);
        QFETCH(QStringList, flagged);
        QFETCH(int, goodWithoutFlag);
        QStringList cut;
        for (const QString& a : answers)
            cut << a.mid(1);
        while (cut.size() < 5)
            cut << QString();

        // Several loads, so that the flagged answers land in different places.
        for (unsigned long long seed = 1; seed <= 20; ++seed) {
            random = SeededRandom(seed);
            load(QStringList{"start"} + bankfiles::record("Q0") +
                 bankfiles::record("Q1", answers, good));
            const QuestionRecord& r = Bank.Slots[1];
            QStringList shown = answersOf(r);
            QStringList sortedShown = shown, sortedCut = cut;
            sortedShown.sort();
            sortedCut.sort();
            QCOMPARE(sortedShown, sortedCut);
            int expected = goodWithoutFlag;
            for (int j = 1; j <= 5; ++j)
                if (flagged.contains(shown[j - 1]))
                    expected = j;
            QCOMPARE(int(r.Good), expected);
        }
    }

    // The permutation is drawn position by position, each draw repeating
    // until it meets a number not yet taken; new answer j := old answer P(j).
    void shuffleDrawsFromTheProgramsGenerator() {
        ScriptThenSeeded source;
        // Slot 1: 5, 5 again (taken: drawn anew), 1, 3, 2, 4.
        source.script.values = {0.9, 0.95, 0.0, 0.5, 0.2, 0.7};
        randomness::setSource(&source);
        load(QStringList{"start"} + bankfiles::record("Q0") +
             bankfiles::record("Q1", {"0a", "0b", "0c", "0d", "1e"}));
        QCOMPARE(answersOf(Bank.Slots[1]), QStringList({"e", "a", "c", "b", "d"}));
        QCOMPARE(Bank.Slots[1].Good, qint16(1));
    }

    // One generator seeded once: a fresh seed from the time of day before
    // every draw repeated the same number and left the answers in order.
    void clockSeededShuffleMixesEveryRecord() {
        randomness::setSource(nullptr);
        QStringList lines{"start"};
        for (int i = 0; i < 200; ++i)
            lines << bankfiles::record(QStringLiteral("Q%1").arg(i),
                                       {"1a", "0b", "0c", "0d", "0e"});
        load(lines);
        QCOMPARE(Bank.LastQuestion, qint16(199));
        int inFileOrder = 0;
        QSet<QString> orders;
        for (int s = 1; s < 200; ++s) {
            const QStringList shown = answersOf(Bank.Slots[s]);
            QCOMPARE(shown[Bank.Slots[s].Good - 1], QString("a"));
            inFileOrder += shown == QStringList({"a", "b", "c", "d", "e"});
            orders.insert(shown.join(QString()));
        }
        // 199 draws from 120 orders: about 2 in file order, about 100 distinct.
        QVERIFY2(inFileOrder < 20, qPrintable(QString::number(inFileOrder)));
        QVERIFY2(orders.size() > 60, qPrintable(QString::number(orders.size())));
    }

    void missingFileKeepsTheBank() {
        load(QStringList{"start", "name", "Old"} + bankfiles::records(3));
        QVERIFY(QFile::remove(dir->path() + "/data/jpg/n5.jpg"));
        Bank.LastQuestion = 0; // as the intro screen sets it before each load
        OpenBank();
        QCOMPARE(Bank.TestName, QString("Old"));
        QCOMPARE(Bank.Slots[2].Vop, QString("Q2"));
        QCOMPARE(Bank.LastQuestion, qint16(0));
    }

    // Whatever is not a regular file of sane size in the bank's place reads
    // as a missing bank, and is not read at all.
    void unusableFileCountsAsMissing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("larger than any bank") << "large";
    }
    void unusableFileCountsAsMissing() {
        QFETCH(QString, kind);
        load(QStringList{"start", "name", "Old"} + bankfiles::records(2));
        QVERIFY(
            testdata::plant(dir->path(), "data/jpg/n5.jpg", kind, datapath::MaxTextFileBytes + 1));
        OpenBank();
        QCOMPARE(Bank.TestName, QString("Old"));
        QCOMPARE(Bank.Slots[1].Vop, QString("Q1"));
    }

    void fileFoundWhateverTheCaseOfItsFolders() {
        testdata::write(
            dir->path(), "Data/JPG/N5.JPG",
            bankfiles::bytes(QStringList{"start", "name", "Found"} + bankfiles::records(1)));
        OpenBank();
        QCOMPARE(Bank.TestName, QString("Found"));
    }

    // twowire: the bank's "time" is the run's starting elapsed seconds.
    void timeStartsTheElapsedSeconds_data() {
        QTest::addColumn<bool>("timeSetsElapsed");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("expected");
        const QStringList start{"start"};
        const QStringList one = bankfiles::records(1);
        QTest::newRow("300") << true << start + QStringList{"time", "300"} + one << 300;
        QTest::newRow("no time key clears") << true << start + one << 0;
        QTest::newRow("two keys, later wins")
            << true << start + QStringList{"time", "100"} + one + QStringList{"time", "300"} << 300;
        QTest::newRow("after the 200th record")
            << true << start + bankfiles::records(201) + QStringList{"time", "60"} << 60;
        QTest::newRow("too large saturates")
            << true << start + QStringList{"time", "40000"} + one << 32767;
        QTest::newRow("not a number") << true << start + QStringList{"time", "долго"} + one << 0;
        QTest::newRow("before start skipped")
            << true << QStringList{"time", "300"} + start + one << 0;
        QTest::newRow("other programs ignore it")
            << false << start + QStringList{"time", "300"} + one << 17;
    }
    void timeStartsTheElapsedSeconds() {
        QFETCH(bool, timeSetsElapsed);
        QFETCH(QStringList, lines);
        QFETCH(int, expected);
        ProgramProfile p;
        p.bankTimeSetsElapsed = timeSetsElapsed;
        setProfile(p);
        Run.ElapsedSeconds = 17;
        load(lines);
        QCOMPARE(int(Run.ElapsedSeconds), expected);
    }

    void missingFileLeavesTheElapsedSeconds() {
        ProgramProfile p;
        p.bankTimeSetsElapsed = true;
        setProfile(p);
        Run.ElapsedSeconds = 0;
        OpenBank();
        QCOMPARE(Run.ElapsedSeconds, qint16(0));
    }

    // The byte-buffer form used by the fuzz target, on nothing at all.
    void emptyBytes() {
        QuestionBank bank;
        bank.LastQuestion = 5;
        qint16 elapsed = 9;
        ReadBankData({}, bank, &elapsed, random);
        QCOMPARE(bank.LastQuestion, qint16(0));
        QCOMPARE(elapsed, qint16(0));
    }
};

QTEST_GUILESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
