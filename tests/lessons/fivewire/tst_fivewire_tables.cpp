// The stage table held against the same stages written another way: column
// by column, each word read down the thirteen stages (2_1, 2_2, 2_4 .. 2_7,
// 1_1 .. 1_7), so that a slip in a cell of a row shows as a wrong digit in a
// column.  The files of each stage are held against the way they are named.
#include "lessons/fivewire/Tables.h"

#include <QTest>

#include <functional>
#include <map>

using namespace fivewire;

namespace {

using Read = std::function<Word(const LessonState&)>;

// Each word of the layout, read straight from its field.
const std::map<QString, Read>& readers() {
    static const std::map<QString, Read> r = [] {
        std::map<QString, Read> m;
        for (int k = 0; k < 4; ++k) {
            const QString n = QString::number(k + 1);
            m["PPS_pos" + n] = [k](const LessonState& s) { return s.PPS_pos[k]; };
            m["PPS_hl" + n] = [k](const LessonState& s) { return s.PPS_hl[k]; };
            m["NPS_pos" + n] = [k](const LessonState& s) { return s.NPS_pos[k]; };
            m["NPS_hl" + n] = [k](const LessonState& s) { return s.NPS_hl[k]; };
            m["Ap_pos" + n] = [k](const LessonState& s) { return s.Ap_pos[k]; };
            m["Ap_hl" + n] = [k](const LessonState& s) { return s.Ap_hl[k]; };
        }
        m["OK_n_pos"] = [](const LessonState& s) { return s.OK_n_pos; };
        m["OK_n_hl"] = [](const LessonState& s) { return s.OK_n_hl; };
        m["OK_p_pos"] = [](const LessonState& s) { return s.OK_p_pos; };
        m["OK_p_hl"] = [](const LessonState& s) { return s.OK_p_hl; };
        m["PK1_pos"] = [](const LessonState& s) { return s.PK1_pos; };
        m["PK1_hl"] = [](const LessonState& s) { return s.PK1_hl; };
        m["MK1_pos"] = [](const LessonState& s) { return s.MK1_pos; };
        m["MK1_hl"] = [](const LessonState& s) { return s.MK1_hl; };
        m["Z1_pos"] = [](const LessonState& s) { return s.Z1_pos; };
        m["Z1_hl"] = [](const LessonState& s) { return s.Z1_hl; };
        m["SP1_pos"] = [](const LessonState& s) { return s.SP1_pos; };
        m["SP1_hl"] = [](const LessonState& s) { return s.SP1_hl; };
        m["L_red_on"] = [](const LessonState& s) { return s.L_red_on; };
        m["L_red_hl"] = [](const LessonState& s) { return s.L_red_hl; };
        m["L_yellow_on"] = [](const LessonState& s) { return s.L_yellow_on; };
        m["L_yellow_hl"] = [](const LessonState& s) { return s.L_yellow_hl; };
        m["L_green_on"] = [](const LessonState& s) { return s.L_green_on; };
        m["L_green_hl"] = [](const LessonState& s) { return s.L_green_hl; };
        m["Handl_pos"] = [](const LessonState& s) { return s.Handl_pos; };
        m["Handl_hl"] = [](const LessonState& s) { return s.Handl_hl; };
        return m;
    }();
    return r;
}

} // namespace

class TestFivewireTables : public QObject {
    Q_OBJECT
private slots:
    void columnsReadDownTheStages_data() {
        QTest::addColumn<QString>("down"); // the word in stages 2_1 2_2 2_4..2_7 1_1..1_7
        // clang-format off
        //                                         2_1 .. 2_7  1_1 .. 1_7
        QTest::newRow("PPS_pos1")    << QString("221111" "1122222");
        QTest::newRow("PPS_pos2")    << QString("221111" "1122222");
        QTest::newRow("PPS_pos3")    << QString("221111" "1122222");
        QTest::newRow("PPS_pos4")    << QString("221111" "1122222");
        QTest::newRow("PPS_hl1")     << QString("122222" "1222222");
        QTest::newRow("PPS_hl2")     << QString("221112" "2211112");
        QTest::newRow("PPS_hl3")     << QString("221112" "2211112");
        QTest::newRow("PPS_hl4")     << QString("222221" "2222221");
        QTest::newRow("NPS_pos1")    << QString("211122" "2111122");
        QTest::newRow("NPS_pos2")    << QString("211122" "2111122");
        QTest::newRow("NPS_pos3")    << QString("211122" "2111122");
        QTest::newRow("NPS_pos4")    << QString("211122" "2111122");
        QTest::newRow("NPS_hl1")     << QString("212222" "2122222");
        QTest::newRow("NPS_hl2")     << QString("221112" "2221112");
        QTest::newRow("NPS_hl3")     << QString("221112" "2211112");
        QTest::newRow("NPS_hl4")     << QString("221122" "2211122");
        QTest::newRow("OK_n_pos")    << QString("122221" "1222221");
        QTest::newRow("OK_n_hl")     << QString("222221" "2222221");
        QTest::newRow("OK_p_pos")    << QString("222221" "1111112");
        QTest::newRow("OK_p_hl")     << QString("222221" "2222221");
        QTest::newRow("PK1_pos")     << QString("222221" "1222222");
        QTest::newRow("PK1_hl")      << QString("222221" "2222221");
        QTest::newRow("MK1_pos")     << QString("122222" "2222221");
        QTest::newRow("MK1_hl")      << QString("222222" "2222221");
        QTest::newRow("Z1_pos")      << QString("111111" "1111111");
        QTest::newRow("Z1_hl")       << QString("112222" "1122222");
        QTest::newRow("SP1_pos")     << QString("111111" "1111111");
        QTest::newRow("SP1_hl")      << QString("112222" "1122222");
        QTest::newRow("L_red_on")    << QString("211112" "2111112");
        QTest::newRow("L_red_hl")    << QString("222222" "2222222");
        QTest::newRow("L_yellow_on") << QString("122222" "2222221");
        QTest::newRow("L_yellow_hl") << QString("222222" "2222221");
        QTest::newRow("L_green_on")  << QString("222221" "1222222");
        QTest::newRow("L_green_hl")  << QString("222221" "2222222");
        QTest::newRow("Ap_pos1")     << QString("111122" "2222111");
        QTest::newRow("Ap_pos2")     << QString("111222" "2222211");
        QTest::newRow("Ap_pos3")     << QString("111122" "2222111");
        QTest::newRow("Ap_pos4")     << QString("111222" "2222211");
        QTest::newRow("Ap_hl1")      << QString("221112" "2222222");
        QTest::newRow("Ap_hl2")      << QString("222222" "2221112");
        QTest::newRow("Ap_hl3")      << QString("221112" "2222222");
        QTest::newRow("Ap_hl4")      << QString("222222" "2221112");
        QTest::newRow("Handl_pos")   << QString("113333" "2223333");
        QTest::newRow("Handl_hl")    << QString("112222" "1122222");
        // clang-format on
    }
    void columnsReadDownTheStages() {
        QFETCH(QString, down);
        const Read& read = readers().at(QString::fromLatin1(QTest::currentDataTag()));
        QString got;
        for (const StageRow& row : Stages)
            got += QString::number(read(row.snapshot.words));
        QCOMPARE(got, down);
    }

    // Every word the stages write is covered by a column above, and P1's two
    // words are left to whatever holds them.
    void everyWordButP1IsWritten() {
        QCOMPARE(int(readers().size()), lessons::ContactLayoutWords - 2);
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

    // Page "\data\htm\<d>_<s>.htm"; background "\Data\JPG\all_<circuit>in<+|->.bmp"
    // where the circuit runs nps, pps, p, D, D, ok and, at the end, pk in the
    // throw to plus, mk in the throw to minus.
    void stageFiles_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("circuit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("caption");
        const QString C = QString::fromUtf8("\u0421"); // the Cyrillic capital letter Es
        QTest::newRow("2_1") << 2 << 1 << "nps"
                             << "" << C + "рабатывание НПС";
        QTest::newRow("2_2") << 2 << 2 << "pps"
                             << "" << C + "рабатывание ППС";
        QTest::newRow("2_4") << 2 << 4 << "D"
                             << ""
                             << "Цепь двигателя";
        QTest::newRow("2_5") << 2 << 5 << "D"
                             << "play \\data\\avi\\minus to plus.avi"
                             << "Идет перевод";
        QTest::newRow("2_6") << 2 << 6 << "ok"
                             << ""
                             << "Контрольная цепь";
        QTest::newRow("2_7") << 2 << 7 << "pk"
                             << "SwitchState 1"
                             << "Контроль на пульте";
        QTest::newRow("1_1") << 1 << 1 << "nps"
                             << ""
                             << "Cрабатывание НПС"; // Latin C
        QTest::newRow("1_2") << 1 << 2 << "pps"
                             << "" << C + "рабатывание ППС";
        QTest::newRow("1_3") << 1 << 3 << "p"
                             << ""
                             << "Cрабатывание Р"; // Latin C
        QTest::newRow("1_4") << 1 << 4 << "D"
                             << ""
                             << "Цепь двигателя";
        QTest::newRow("1_5") << 1 << 5 << "D"
                             << "play \\data\\avi\\plus to minus.avi"
                             << "Идет перевод";
        QTest::newRow("1_6") << 1 << 6 << "ok"
                             << ""
                             << "Контрольная цепь";
        QTest::newRow("1_7") << 1 << 7 << "mk"
                             << "SwitchState 2"
                             << "Контроль на пульте";
    }
    void stageFiles() {
        QFETCH(int, direction);
        QFETCH(int, stage);
        QFETCH(QString, circuit);
        QFETCH(QString, after);
        QFETCH(QString, caption);
        const StageRow* row = findStage(direction, stage);
        QVERIFY(row != nullptr);
        const QString name = QStringLiteral("%1_%2").arg(direction).arg(stage);
        QCOMPARE(QString::fromLatin1(row->page), "\\data\\htm\\" + name + ".htm");
        QCOMPARE(QString::fromLatin1(row->background),
                 "\\Data\\JPG\\all_" + circuit + "in" + (direction == 2 ? "+" : "-") + ".bmp");
        QString got;
        if (row->after.clip.load != nullptr)
            got = QString("%1 %2").arg(row->after.clip.play ? "play" : "load",
                                       QString::fromLatin1(row->after.clip.load));
        if (row->after.switchState != 0)
            got = QStringLiteral("SwitchState %1").arg(row->after.switchState);
        QVERIFY(!row->after.clip.halt);
        QCOMPARE(got, after);
        QCOMPARE(QString::fromUtf8(row->caption), caption);
        QCOMPARE(QString::fromUtf8(StageCaption(direction, stage)), caption);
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
        const QStringList files = ElementPictureLiterals();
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
        QCOMPARE(HighlightedBoxes(findStage(1, 7)->snapshot.words),
                 QStringList({"PPS4", "OK_n", "OK_p", "PK1", "MK1", "L_yellow"}));
        QCOMPARE(HighlightedBoxes(InitialState.words), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFivewireTables)
#include "tst_fivewire_tables.moc"
