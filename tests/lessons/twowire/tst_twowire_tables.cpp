// The step table held against the same steps written another way: column
// by column, each word read down the fourteen steps (2_1 .. 2_7, 1_1 ..
// 1_7), so that a slip in a cell of a row shows as a wrong digit in a
// column.  The files of each step are held against the way they are named.
#include "lessons/twowire/Tables.h"

#include "lessons/ContactRig.h"

#include <QTest>

using namespace twowire;

namespace {

const StageRow* findStep(int direction, int step) {
    return lessons::findStage(Steps, direction, step);
}

// Every word of the layout, read down the fourteen steps.
// clang-format off
constexpr contactrig::ColumnDown ReadDown[] = {
    // word          2_1 .. 2_7 1_1 .. 1_7
    {"PPS_pos1",    "2211111" "1122222"},
    {"PPS_pos2",    "2211111" "1122222"},
    {"PPS_pos3",    "2211111" "1122222"},
    {"PPS_pos4",    "2211111" "1122222"},
    {"PPS_hl1",     "1222222" "1222222"},
    {"PPS_hl2",     "2211122" "2211122"},
    {"PPS_hl3",     "2211122" "2211122"},
    {"PPS_hl4",     "2222221" "2222221"},
    {"NPS_pos1",    "2111122" "2111122"},
    {"NPS_pos2",    "2111122" "2111122"},
    {"NPS_pos3",    "2111122" "2111122"},
    {"NPS_pos4",    "2111122" "2111122"},
    {"NPS_hl1",     "2222222" "2122222"},
    {"NPS_hl2",     "2122222" "2222222"},
    {"NPS_hl3",     "2211112" "2211112"},
    {"NPS_hl4",     "2211112" "2211112"},
    {"P1_pos",      "2221111" "1112222"},
    {"P1_hl",       "2221112" "2221112"},
    {"OK_n_pos",    "1222221" "1222221"},
    {"OK_n_hl",     "2222221" "2222221"},
    {"OK_p_pos",    "2222221" "1111112"},
    {"OK_p_hl",     "2222221" "2222221"},
    {"PK1_pos",     "2222221" "1222222"},
    {"PK1_hl",      "2222221" "2222221"},
    {"MK1_pos",     "1222222" "2222221"},
    {"MK1_hl",      "2222222" "2222221"},
    {"Z1_pos",      "1111111" "1111111"},
    {"Z1_hl",       "1122222" "1122222"},
    {"SP1_pos",     "1111111" "1111111"},
    {"SP1_hl",      "1122222" "1122222"},
    {"L_red_on",    "2111112" "2111112"},
    {"L_red_hl",    "2222222" "2222222"},
    {"L_yellow_on", "1222222" "2222221"},
    {"L_yellow_hl", "2222222" "2222221"},
    {"L_green_on",  "2222221" "1222222"},
    {"L_green_hl",  "2222221" "2222222"},
    {"Ap_pos1",     "1111122" "2222111"},
    {"Ap_pos2",     "1111222" "2222211"},
    {"Ap_pos3",     "1111122" "2222111"},
    {"Ap_pos4",     "1111222" "2222211"},
    {"Ap_hl1",      "2221112" "2222222"},
    {"Ap_hl2",      "2222222" "2221112"},
    {"Ap_hl3",      "2222212" "2222222"},
    {"Ap_hl4",      "2222222" "2222212"},
    {"Handl_pos",   "1111111" "2222222"},
    {"Handl_hl",    "1122222" "1122222"},
};
// clang-format on

} // namespace

class TestTwowireTables : public QObject {
    Q_OBJECT
private slots:
    void columnsReadDownTheSteps_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("down");
        for (const contactrig::ColumnDown& c : ReadDown)
            QTest::newRow(c.word) << QString(c.word) << QString(c.digits);
    }
    void columnsReadDownTheSteps() {
        QFETCH(QString, word);
        QFETCH(QString, down);
        QCOMPARE(contactrig::readDown(Steps, word), down);
    }

    // Each step writes all 46 words, P1's included, every one 1 or 2.
    void everyWordIsWritten() {
        QStringList named;
        for (const contactrig::ColumnDown& c : ReadDown)
            named << c.word;
        for (const auto& [word, read] : contactrig::layoutWords())
            QVERIFY2(named.contains(word), qPrintable(word));
        QCOMPARE(named.size(), lessons::ContactLayoutWords);
        for (const StageRow& row : Steps) {
            QVERIFY(row.snapshot.writesP1);
            LessonState s{};
            s.P1_pos = 7;
            s.P1_hl = 9;
            row.snapshot.writeTo(s);
            QVERIFY(s.P1_pos == 1 || s.P1_pos == 2);
            QVERIFY(s.P1_hl == 1 || s.P1_hl == 2);
        }
    }

    void stepsNameTheirFilesAndButtons() {
        for (const StageRow& row : Steps) {
            contactrig::verifyStageNaming(row, ".jpg");
            if (QTest::currentTestFailed())
                return;
        }
    }

    void actionsAfterTheRedraw() {
        QCOMPARE(contactrig::afterActions(Steps),
                 QStringList({"2_5 play \\data\\avi\\minus to plus.avi",
                              "1_5 play \\data\\avi\\plus to minus.avi", "1_6 halt"}));
    }

    void boxesAndTheirFiles() {
        const QStringList files = lessons::renderPictureLiterals(Boxes);
        // n1..n4 and p1..p4 with _red; ap{k}_{v} with _red; three lamps lit,
        // dark and lit red.
        QCOMPARE(files.size(), (4 + 4) * 2 + 12 * 2 + 3 * 3);
        for (const QString& f : files)
            QVERIFY2(f.endsWith(".jpg"), qPrintable(f));
        QVERIFY(files.contains("\\data\\jpg\\ap4_3_red.jpg"));
        QVERIFY(files.contains("\\Data\\JPG\\p1_red.jpg"));
        QStringList names;
        for (const BoxRow& box : Boxes)
            names << box.name;
        QCOMPARE(names.indexOf("P1"), 8);
        QCOMPARE(names.indexOf("Handl1"), 19);
    }

    void highlightedBoxesOfAStep() {
        QCOMPARE(lessons::highlightedBoxes(findStep(2, 4)->snapshot.words, Boxes),
                 QStringList({"NPS3", "NPS4", "PPS2", "PPS3", "P1", "Ap1"}));
    }
};

QTEST_GUILESS_MAIN(TestTwowireTables)
#include "tst_twowire_tables.moc"
