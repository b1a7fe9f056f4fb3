// The stage table held against the same stages written another way: column
// by column, each word read down the thirteen stages (2_1, 2_2, 2_4 .. 2_7,
// 1_1 .. 1_7), so that a slip in a cell of a row shows as a wrong digit in a
// column.  The files of each stage are held against the way they are named.
#include "lessons/fivewire/Tables.h"

#include "lessons/ContactRig.h"

#include <QTest>

using namespace fivewire;

namespace {

const StageRow* findStage(int direction, int stage) {
    return lessons::findStage(Stages, direction, stage);
}

const char* StageCaption(int direction, int stage) {
    return lessons::stageCaption(Stages, EmptyStages, direction, stage);
}

// Every word but P1's, read down the thirteen stages.
// clang-format off
constexpr contactrig::ColumnDown ReadDown[] = {
    // word          2_1 .. 2_7  1_1 .. 1_7
    {"PPS_pos1",    "221111" "1122222"},
    {"PPS_pos2",    "221111" "1122222"},
    {"PPS_pos3",    "221111" "1122222"},
    {"PPS_pos4",    "221111" "1122222"},
    {"PPS_hl1",     "122222" "1222222"},
    {"PPS_hl2",     "221112" "2211112"},
    {"PPS_hl3",     "221112" "2211112"},
    {"PPS_hl4",     "222221" "2222221"},
    {"NPS_pos1",    "211122" "2111122"},
    {"NPS_pos2",    "211122" "2111122"},
    {"NPS_pos3",    "211122" "2111122"},
    {"NPS_pos4",    "211122" "2111122"},
    {"NPS_hl1",     "212222" "2122222"},
    {"NPS_hl2",     "221112" "2221112"},
    {"NPS_hl3",     "221112" "2211112"},
    {"NPS_hl4",     "221122" "2211122"},
    {"OK_n_pos",    "122221" "1222221"},
    {"OK_n_hl",     "222221" "2222221"},
    {"OK_p_pos",    "222221" "1111112"},
    {"OK_p_hl",     "222221" "2222221"},
    {"PK1_pos",     "222221" "1222222"},
    {"PK1_hl",      "222221" "2222221"},
    {"MK1_pos",     "122222" "2222221"},
    {"MK1_hl",      "222222" "2222221"},
    {"Z1_pos",      "111111" "1111111"},
    {"Z1_hl",       "112222" "1122222"},
    {"SP1_pos",     "111111" "1111111"},
    {"SP1_hl",      "112222" "1122222"},
    {"L_red_on",    "211112" "2111112"},
    {"L_red_hl",    "222222" "2222222"},
    {"L_yellow_on", "122222" "2222221"},
    {"L_yellow_hl", "222222" "2222221"},
    {"L_green_on",  "222221" "1222222"},
    {"L_green_hl",  "222221" "2222222"},
    {"Ap_pos1",     "111122" "2222111"},
    {"Ap_pos2",     "111222" "2222211"},
    {"Ap_pos3",     "111122" "2222111"},
    {"Ap_pos4",     "111222" "2222211"},
    {"Ap_hl1",      "221112" "2222222"},
    {"Ap_hl2",      "222222" "2221112"},
    {"Ap_hl3",      "221112" "2222222"},
    {"Ap_hl4",      "222222" "2221112"},
    {"Handl_pos",   "113333" "2223333"},
    {"Handl_hl",    "112222" "1122222"},
};
// clang-format on

} // namespace

class TestFivewireTables : public QObject {
    Q_OBJECT
private slots:
    void columnsReadDownTheStages_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("down");
        for (const contactrig::ColumnDown& c : ReadDown)
            QTest::newRow(c.word) << QString(c.word) << QString(c.digits);
    }
    void columnsReadDownTheStages() {
        QFETCH(QString, word);
        QFETCH(QString, down);
        QCOMPARE(contactrig::readDown(Stages, word), down);
    }

    // Every word of the layout has a column above but P1's two words, which
    // the stages leave to whatever holds them.
    void everyWordButP1IsWritten() {
        QStringList named;
        for (const contactrig::ColumnDown& c : ReadDown)
            named << c.word;
        for (const auto& [word, read] : contactrig::layoutWords())
            QCOMPARE(named.contains(word), !word.startsWith("P1_"));
        QCOMPARE(named.size(), lessons::ContactLayoutWords - 2);
        for (const StageRow& row : Stages) {
            QVERIFY(!row.snapshot.writesP1);
            LessonState s{};
            s.P1_pos = 7;
            s.P1_hl = 9;
            row.snapshot.writeTo(s);
            QCOMPARE(s.P1_pos, Word(7));
            QCOMPARE(s.P1_hl, Word(9));
        }
    }

    void stagesNameTheirFilesAndButtons() {
        for (const StageRow& row : Stages) {
            contactrig::verifyStageNaming(row, ".bmp");
            if (QTest::currentTestFailed())
                return;
        }
    }

    void actionsAfterTheRedraw() {
        QCOMPARE(contactrig::afterActions(Stages),
                 QStringList({"2_5 play \\data\\avi\\minus to plus.avi", "2_7 SwitchState 1",
                              "1_5 play \\data\\avi\\plus to minus.avi", "1_7 SwitchState 2"}));
    }

    void stageTwoThreeHasACaptionAndNoRow() {
        QVERIFY(findStage(2, 3) == nullptr);
        QCOMPARE(QString::fromUtf8(StageCaption(2, 3)), QString("Срабатывание Р"));
        QVERIFY(StageCaption(2, 8) == nullptr);
        QVERIFY(StageCaption(3, 1) == nullptr);
    }

    // The initial state is stage 2_7 with every highlight cleared.
    void initialStateIsTheEndOfTheThrowToPlusWithoutPath() {
        LessonState end = findStage(2, 7)->snapshot.words;
        lessons::clearHighlightWords(end);
        end.P1_hl = 0; // the stages never write P1
        QCOMPARE(InitialState.words, end);
        QVERIFY(!InitialState.writesP1);
        QCOMPARE(InitialState.words.L_green_on, Word(1));
        QCOMPARE(InitialState.words.Handl_pos, Word(3));
    }

    void boxesAndTheirFiles() {
        QCOMPARE(BoxCount, 22);
        for (const BoxRow& box : Boxes)
            QVERIFY(QLatin1String(box.name) != QLatin1String("P1"));
        const QStringList files = lessons::renderPictureLiterals(Boxes);
        // n1..n6, p1..p4, ap1..ap3, handle1..handle3 with _red; three lamps
        // lit, dark and lit red.
        QCOMPARE(files.size(), (6 + 4 + 3 + 3) * 2 + 3 * 3);
        for (const QString& f : files)
            QVERIFY2(f.startsWith("\\Data\\JPG\\") || f.startsWith("\\data\\jpg\\"), qPrintable(f));
        QVERIFY(files.contains("\\Data\\JPG\\handle3_red.bmp"));
        QVERIFY(files.contains("\\data\\jpg\\ap2_red.bmp"));
        QVERIFY(files.contains("\\data\\jpg\\red_lamp_ON_red.jpg"));
        QVERIFY(!files.contains("\\data\\jpg\\red_lamp_red.jpg"));
    }

    void highlightedBoxesOfAStage() {
        QCOMPARE(lessons::highlightedBoxes(findStage(1, 7)->snapshot.words, Boxes),
                 QStringList({"PPS4", "OK_n", "OK_p", "PK1", "MK1", "L_yellow"}));
        QCOMPARE(lessons::highlightedBoxes(InitialState.words, Boxes), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFivewireTables)
#include "tst_fivewire_tables.moc"
