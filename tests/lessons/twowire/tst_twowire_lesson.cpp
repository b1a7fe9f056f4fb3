// The lesson's working against recording stand-ins: the renderer's picture
// loads and its clip check (never a rewind), the steps and their clip
// actions, ClearHighlights, the state before the first step; and one run on
// real widgets over an empty data folder.
#include "lessons/twowire/Lesson.h"

#include "lessons/ContactRig.h"
#include "lessons/ContactWidgets.h"

#include <QTest>

using namespace twowire;
using contactrig::App;
using contactrig::journalOf;
using contactrig::MinusClip;
using contactrig::PlusClip;

namespace {

using Rig = contactrig::Rig<Lesson, LessonControls, BoxCount>;

QStringList loads(std::initializer_list<const char*> shortLoads) {
    return contactrig::loads(".jpg", shortLoads);
}

const StageRow* findStep(int direction, int step) {
    return lessons::findStage(Steps, direction, step);
}

const BoxRow& boxRow(const QString& name) {
    for (const BoxRow& row : Boxes)
        if (name == QLatin1String(row.name))
            return row;
    qFatal("no box %s", qPrintable(name));
}

} // namespace

class TestTwowireLesson : public QObject {
    Q_OBJECT
private slots:
    void init() { contactrig::resetLesson(SwitchState, CircuitState); }

    // --- the renderer's picture loads ---

    // clang-format off
    void stepLoadsInOrder_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("2_4") << 2 << 4 << loads({"NPS1 n4", "NPS2 n4", "NPS3 n2", "NPS3 n2_red",
                "NPS4 n2", "NPS4 n2_red", "PPS1 p3", "PPS4 p3",
                "PPS2 p1", "PPS2 p1_red", "PPS3 p1", "PPS3 p1_red",
                "P1 p2", "P1 p2_red", "OK_n n3", "OK_p p4",
                "PK1 n1", "MK1 n1", "Z1 n4", "SP1 n4",
                "Ap1 ap1_1", "Ap1 ap1_1_red", "Ap2 ap2_1", "Ap3 ap3_1",
                "Ap4 ap4_1", "Handl1 p2", "L_green green_lamp", "L_yellow yellow_lamp",
                "L_red red_lamp_ON"});
        // The yellow lamp is lit and on the path: plain first, red after all lamps.
        QTest::newRow("1_7") << 1 << 7 << loads({"NPS1 n3", "NPS2 n3", "NPS3 n1", "NPS4 n1",
                "PPS1 p4", "PPS4 p4", "PPS4 p4_red", "PPS2 p2",
                "PPS3 p2", "P1 p1", "OK_n n4", "OK_n n4_red",
                "OK_p p4", "OK_p p4_red", "PK1 n1", "PK1 n1_red",
                "MK1 n2", "MK1 n2_red", "Z1 n4", "SP1 n4",
                "Ap1 ap1_1", "Ap2 ap2_1", "Ap3 ap3_1", "Ap4 ap4_1",
                "Handl1 p1", "L_green green_lamp", "L_yellow yellow_lamp_ON", "L_red red_lamp",
                "L_yellow yellow_lamp_ON_red"});
    }
    // clang-format on
    void stepLoadsInOrder() {
        QFETCH(int, direction);
        QFETCH(int, step);
        QFETCH(QStringList, expected);
        contactrig::verifyStageLoads<Rig>(Steps, Boxes, direction, step, expected);
    }

    // What one box loads when its words hold a value, the other words as
    // step 2_7 leaves them.
    void oneBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("highlight");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("P1 position 2 on the path")
            << "P1" << 2 << 1 << loads({"P1 p1", "P1 p1_red"});
        QTest::newRow("P1 position 1") << "P1" << 1 << 2 << loads({"P1 p2"});
        QTest::newRow("handle position 3") << "Handl1" << 3 << 2 << loads({"Handl1 p1"});
        QTest::newRow("handle position 0 on the path")
            << "Handl1" << 0 << 1 << loads({"Handl1 p1", "Handl1 p1_red"});
        QTest::newRow("NPS3 highlight 0") << "NPS3" << 1 << 0 << loads({"NPS3 n2"});
        QTest::newRow("Ap2 position 2 on the path")
            << "Ap2" << 2 << 1 << loads({"Ap2 ap2_2", "Ap2 ap2_2_red"});
        QTest::newRow("Ap3 position 3") << "Ap3" << 3 << 2 << loads({"Ap3 ap3_3"});
        QTest::newRow("Ap1 position 4 on the path") << "Ap1" << 4 << 1 << QStringList();
        QTest::newRow("Ap4 position 0") << "Ap4" << 0 << 2 << QStringList();
        QTest::newRow("red lamp dark on the path")
            << "L_red" << 2 << 1 << loads({"L_red red_lamp", "L_red red_lamp_ON_red"});
        QTest::newRow("green lamp word 0") << "L_green" << 0 << 2 << loads({"L_green green_lamp"});
    }
    void oneBox() {
        QFETCH(QString, box);
        QFETCH(int, position);
        QFETCH(int, highlight);
        QFETCH(QStringList, expected);
        LessonState s = findStep(2, 7)->snapshot.words;
        lessons::setPair(s, boxRow(box).words, Word(position), Word(highlight));
        QStringList got;
        for (const QString& line : journalOf(lessons::contactPictureLoads(s, Boxes)))
            if (line.startsWith(box + " "))
                got << line;
        QCOMPARE(got, expected);
    }

    // A position of Ap1..Ap4 outside 1..3 leaves the box as it was.
    void apOutsideOneToThreeKeepsItsPicture() {
        Rig rig(Boxes);
        rig.lesson->Step(2, 5);
        const QString ap2 = rig.box("Ap2").file;
        const int stepLoads = int(rig.boxLoads().size());
        CircuitState.Ap_pos[1] = 5;
        CircuitState.Ap_hl[1] = 1;
        rig.clear();
        rig.lesson->RedrawScheme();
        QCOMPARE(rig.box("Ap2").file, ap2);
        QCOMPARE(rig.box("Ap2").loads.size(), 1); // the step's load only
        QCOMPARE(rig.boxLoads().size(), stepLoads - 1);
    }

    // --- the clip check: loads and stops another clip, never rewinds ---

    void clipCheck_data() {
        QTest::addColumn<int>("switchState");
        QTest::addColumn<QString>("loaded"); // what the player holds before, after App
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("plus, nothing loaded")
            << 1 << QString() << false << QStringList{"ClipFile=" + App + PlusClip, "StopClip"};
        QTest::newRow("minus, plus playing")
            << 2 << PlusClip << true << QStringList{"ClipFile=" + App + MinusClip, "StopClip"};
        QTest::newRow("throwing to plus picks minus to plus")
            << 3 << PlusClip << false << QStringList{"ClipFile=" + App + MinusClip, "StopClip"};
        QTest::newRow("another case is another clip")
            << 1 << QString("\\data\\avi\\Plus to minus.avi") << false
            << QStringList{"ClipFile=" + App + PlusClip, "StopClip"};
        QTest::newRow("wanted clip playing") << 3 << MinusClip << true << QStringList{};
        QTest::newRow("wanted clip stopped") << 1 << PlusClip << false << QStringList{};
    }
    void clipCheck() {
        QFETCH(int, switchState);
        QFETCH(QString, loaded);
        QFETCH(bool, playing);
        QFETCH(QStringList, calls);
        Rig rig(Boxes);
        CircuitState = findStep(1, 1)->snapshot.words;
        rig.mp1.clip = loaded.isEmpty() ? QString() : App + loaded;
        rig.mp1.playing = playing;
        rig.mp1.position = 4.5;
        SwitchState = Word(switchState);
        rig.lesson->RedrawScheme();
        QCOMPARE(rig.mp1.log, calls);
        if (calls.isEmpty()) {
            QCOMPARE(rig.mp1.playing, playing);
            QCOMPARE(rig.mp1.position, 4.5);
        } else {
            QVERIFY(!rig.mp1.playing);
        }
        // The player first, then the pictures.
        QVERIFY(rig.journal.at(calls.size()).startsWith("NPS1 "));
    }

    // --- the steps ---

    void stepRunsItsActionsInOrder() {
        Rig rig(Boxes);
        rig.mp1.clip = App + PlusClip; // as the window's start leaves it
        SwitchState = ThrowingToPlus;
        rig.lesson->Step(2, 5);
        QCOMPARE(rig.summary(),
                 QStringList({"All_pic \\Data\\JPG\\all_Din+.jpg", "WB1 \\data\\htm\\2_5.htm",
                              "MP1 ClipFile=" + MinusClip, "MP1 StopClip", "29 box loads",
                              "MP1 ClipFile=" + MinusClip, "MP1 PlayClip"}));
        QVERIFY(rig.mp1.playing);
        // Run again: the clip is assigned and started again, nothing else.
        rig.clear();
        rig.lesson->Step(2, 5);
        QCOMPARE(rig.mp1.log, QStringList({"ClipFile=" + App + MinusClip, "PlayClip"}));
    }

    // A clip started by 2_5 plays on through 2_6 and 2_7 while the switch
    // is thrown to plus; with InPlus (as 2_6's button sets it) the redraw
    // replaces it, stopped.
    void clipOfStepTwoFivePlaysOn_data() {
        QTest::addColumn<int>("switchState");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("playing");
        QTest::newRow("throwing to plus") << int(ThrowingToPlus) << QStringList{} << true;
        QTest::newRow("in plus") << int(InPlus)
                                 << QStringList{"ClipFile=" + App + PlusClip, "StopClip"} << false;
    }
    void clipOfStepTwoFivePlaysOn() {
        QFETCH(int, switchState);
        QFETCH(QStringList, calls);
        QFETCH(bool, playing);
        Rig rig(Boxes);
        SwitchState = ThrowingToPlus;
        rig.lesson->Step(2, 5);
        rig.mp1.position = 2.0;
        rig.clear();
        SwitchState = Word(switchState);
        rig.lesson->Step(2, 6);
        if (playing)
            rig.lesson->Step(2, 7);
        QCOMPARE(rig.mp1.log, calls);
        QCOMPARE(rig.mp1.playing, playing);
        QCOMPARE(rig.mp1.position, playing ? 2.0 : 0.0);
    }

    // Step 1_6 halts the clip of the throw to minus, which its redraw kept.
    void stepOneSixHalts_data() {
        QTest::addColumn<bool>("afterOneFive");
        QTest::newRow("after 1_5") << true;
        QTest::newRow("no clip running") << false;
    }
    void stepOneSixHalts() {
        QFETCH(bool, afterOneFive);
        Rig rig(Boxes);
        rig.mp1.clip = App + PlusClip;
        if (afterOneFive)
            rig.lesson->Step(1, 5);
        QCOMPARE(rig.mp1.playing, afterOneFive);
        rig.clear();
        rig.lesson->Step(1, 6);
        QCOMPARE(rig.mp1.log, QStringList({"HaltClip"}));
        QCOMPARE(rig.journal.last(), QString("MP1 HaltClip"));
        QVERIFY(!rig.mp1.playing);
        QCOMPARE(rig.mp1.clip, App + PlusClip);
    }

    void noStepWritesTheSwitchPosition() {
        Rig rig(Boxes);
        for (Word before : {Word(InPlus), Word(InMinus), Word(ThrowingToPlus)})
            for (const StageRow& row : Steps) {
                SwitchState = before;
                rig.lesson->Step(row.direction, row.stage);
                QCOMPARE(SwitchState, before);
            }
    }

    void noSuchStepDoesNothing() {
        Rig rig(Boxes);
        rig.lesson->Step(2, 8);
        rig.lesson->Step(0, 3);
        rig.lesson->Step(3, 1);
        QVERIFY(rig.journal.isEmpty());
        QCOMPARE(CircuitState, LessonState{});
    }

    // --- ClearHighlights and the state before the first step ---

    void clearHighlightsAlsoClearsP1() {
        Rig rig(Boxes);
        rig.lesson->Step(2, 4);
        QCOMPARE(rig.box("P1").file, App + "\\Data\\JPG\\p2_red.jpg");
        const LessonState before = CircuitState;
        rig.clear();
        rig.lesson->ClearHighlights();
        QCOMPARE(CircuitState.P1_hl, Word(2));
        QCOMPARE(CircuitState.P1_pos, before.P1_pos);
        QCOMPARE(rig.box("P1").file, App + "\\Data\\JPG\\p2.jpg");
        QCOMPARE(rig.box("L_red").file, App + "\\data\\jpg\\red_lamp_ON.jpg");
        const QStringList once = rig.boxLoads();
        QCOMPARE(once.size(), BoxCount);
        for (const QString& line : once)
            QVERIFY2(!line.contains("_red."), qPrintable(line));
        rig.clear();
        rig.lesson->ClearHighlights();
        QCOMPARE(rig.boxLoads(), once);
    }

    // Until the first step every word is 0 and nothing is drawn; the first
    // step writes every word.
    void nothingDrawnBeforeTheFirstStep() {
        Rig rig(Boxes);
        QVERIFY(rig.journal.isEmpty());
        QCOMPARE(CircuitState, LessonState{});
        rig.lesson->Step(1, 3);
        for (const auto& [word, read] : contactrig::layoutWords())
            QVERIFY2(read(CircuitState) != 0, qPrintable(word));
    }

    // --- real widgets, nothing in the data folder ---

    void missingFilesLeaveEmptyBoxes() {
        contactrig::OnWidgets<Lesson, LessonControls, BoxCount> w;
        w.lesson.Step(2, 5);
        w.lesson.Step(1, 6);
        w.lesson.Step(1, 7);
        w.lesson.ClearHighlights();
        w.verifyNothingShown("\\Data\\JPG\\all_mkin-.jpg", PlusClip);
    }
};

QTEST_MAIN(TestTwowireLesson)
#include "tst_twowire_lesson.moc"
