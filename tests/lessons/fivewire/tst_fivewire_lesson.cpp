// The lesson's working against recording stand-ins: the renderer's picture
// loads and its clip check, the stages in order, ClearHighlights and the
// initial state; and one run on real widgets over an empty data folder.
#include "lessons/fivewire/Lesson.h"

#include "lessons/ContactRig.h"
#include "lessons/ContactWidgets.h"

#include <QTest>

using namespace fivewire;
using contactrig::App;
using contactrig::journalOf;
using contactrig::MinusClip;
using contactrig::PlusClip;

namespace {

using Rig = contactrig::Rig<Lesson, LessonControls, BoxCount>;

QStringList loads(std::initializer_list<const char*> shortLoads) {
    return contactrig::loads(".bmp", shortLoads);
}

lessons::PictureLoads SchemePictures(const LessonState& state) {
    return lessons::contactPictureLoads(state, Boxes);
}

LessonState plainState(Word position) {
    LessonState s = InitialState.words;
    s.Ap_pos[0] = s.Ap_pos[1] = s.Ap_pos[2] = s.Ap_pos[3] = position;
    return s;
}

} // namespace

class TestFivewireLesson : public QObject {
    Q_OBJECT
private slots:
    void init() { contactrig::resetLesson(SwitchState, CircuitState); }

    // --- the renderer's picture loads ---

    // clang-format off
    void stageLoadsInOrder_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("2_1") << 2 << 1 << loads({"NPS1 n3", "NPS2 n1", "NPS3 n1", "NPS4 n3",
                "PPS1 p3", "PPS1 p3_red", "PPS4 p2", "PPS2 p2",
                "PPS3 p2", "OK_n n6", "OK_p p2", "PK1 n1",
                "MK1 n2", "Z1 n4", "Z1 n4_red", "SP1 n4",
                "SP1 n4_red", "Ap1 ap1", "Ap2 ap1", "Ap3 ap1",
                "Ap4 ap1", "Handl1 handle1", "Handl1 handle1_red", "L_green green_lamp",
                "L_yellow yellow_lamp_ON", "L_red red_lamp"});
        QTest::newRow("2_5") << 2 << 5 << loads({"NPS1 n4", "NPS2 n2", "NPS2 n2_red", "NPS3 n2",
                "NPS3 n2_red", "NPS4 n4", "NPS4 n4_red", "PPS1 p4",
                "PPS4 p1", "PPS2 p1", "PPS2 p1_red", "PPS3 p1",
                "PPS3 p1_red", "OK_n n5", "OK_p p2", "PK1 n1",
                "MK1 n1", "Z1 n4", "SP1 n4", "Ap1 ap1",
                "Ap1 ap1_red", "Ap2 ap2", "Ap3 ap1", "Ap3 ap1_red",
                "Ap4 ap2", "Handl1 handle3", "L_green green_lamp", "L_yellow yellow_lamp",
                "L_red red_lamp_ON"});
        // The yellow lamp is lit and on the path: plain first, red after all lamps.
        QTest::newRow("1_7") << 1 << 7 << loads({"NPS1 n3", "NPS2 n1", "NPS3 n1", "NPS4 n3",
                "PPS1 p3", "PPS4 p2", "PPS4 p2_red", "PPS2 p2",
                "PPS3 p2", "OK_n n6", "OK_n n6_red", "OK_p p2",
                "OK_p p2_red", "PK1 n1", "PK1 n1_red", "MK1 n2",
                "MK1 n2_red", "Z1 n4", "SP1 n4", "Ap1 ap1",
                "Ap2 ap1", "Ap3 ap1", "Ap4 ap1", "Handl1 handle3",
                "L_green green_lamp", "L_yellow yellow_lamp_ON", "L_red red_lamp", "L_yellow yellow_lamp_ON_red"});
    }
    // clang-format on
    void stageLoadsInOrder() {
        QFETCH(int, direction);
        QFETCH(int, stage);
        QFETCH(QStringList, expected);
        contactrig::verifyStageLoads<Rig>(Stages, Boxes, direction, stage, expected);
    }

    // A lamp on the path shows its lit red picture even while dark.
    void lampHighlightedWhileDark_data() {
        QTest::addColumn<int>("on");
        QTest::newRow("dark") << 2;
        QTest::newRow("lit") << 1;
        QTest::newRow("word 0") << 0;
    }
    void lampHighlightedWhileDark() {
        QFETCH(int, on);
        Rig rig(Boxes);
        CircuitState = InitialState.words;
        CircuitState.L_red_on = Word(on);
        CircuitState.L_red_hl = 1;
        rig.lesson->RedrawScheme();
        QCOMPARE(rig.box("L_red").loads,
                 QStringList({App + (on == 1 ? "\\data\\jpg\\red_lamp_ON.jpg"
                                             : "\\data\\jpg\\red_lamp.jpg"),
                              App + "\\data\\jpg\\red_lamp_ON_red.jpg"}));
        QCOMPARE(rig.boxLoads().last(), QString("L_red \\data\\jpg\\red_lamp_ON_red.jpg"));
    }

    // A position outside 1..3 leaves the Ap box (and the handle) as it was,
    // highlighted or not; the other boxes are drawn as usual.
    void apOrHandleOutsideOneToThreeLeavesTheBox_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("highlight");
        QTest::newRow("0") << 0 << 2;
        QTest::newRow("0 on the path") << 0 << 1;
        QTest::newRow("4 on the path") << 4 << 1;
        QTest::newRow("-1") << -1 << 2;
    }
    void apOrHandleOutsideOneToThreeLeavesTheBox() {
        QFETCH(int, position);
        QFETCH(int, highlight);
        Rig rig(Boxes);
        CircuitState = InitialState.words;
        rig.lesson->RedrawScheme();
        const QStringList before = rig.screen();
        rig.clear();
        for (int k = 0; k < 4; ++k) {
            CircuitState.Ap_pos[k] = Word(position);
            CircuitState.Ap_hl[k] = Word(highlight);
        }
        CircuitState.Handl_pos = Word(position);
        CircuitState.Handl_hl = Word(highlight);
        rig.lesson->RedrawScheme();
        QCOMPARE(rig.screen(), before);
        QCOMPARE(rig.boxLoads().size(), BoxCount - 5);
        for (const char* name : {"Ap1", "Ap2", "Ap3", "Ap4", "Handl1"})
            QCOMPARE(rig.box(name).loads.size(), 1);
    }

    void threePicturesOfApAndHandle() {
        for (Word v : {1, 2, 3}) {
            LessonState s = plainState(v);
            s.Handl_pos = v;
            s.Ap_hl[2] = 1;
            s.Handl_hl = 1;
            const QStringList got = journalOf(SchemePictures(s));
            const QString n = QString::number(v);
            QVERIFY(got.contains("Ap1 \\data\\jpg\\ap" + n + ".bmp"));
            QVERIFY(got.contains("Ap3 \\data\\jpg\\ap" + n + "_red.bmp"));
            QVERIFY(!got.contains("Ap1 \\data\\jpg\\ap" + n + "_red.bmp"));
            QVERIFY(got.contains("Handl1 \\Data\\JPG\\handle" + n + "_red.bmp"));
        }
    }

    // --- the clip check: the clip of SwitchState, and always a rewind ---

    void clipCheck_data() {
        QTest::addColumn<int>("switchState");
        QTest::addColumn<QString>("loaded"); // what the player holds before, after App
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("playsOn");
        const QString rewind = "ClipPosition=0";
        QTest::newRow("plus, nothing loaded")
            << 1 << QString() << false
            << QStringList{"ClipFile=" + App + PlusClip, "StopClip", rewind} << false;
        QTest::newRow("minus, plus loaded")
            << 2 << PlusClip << true
            << QStringList{"ClipFile=" + App + MinusClip, "StopClip", rewind} << false;
        QTest::newRow("throwing to plus picks minus to plus")
            << 3 << PlusClip << false
            << QStringList{"ClipFile=" + App + MinusClip, "StopClip", rewind} << false;
        QTest::newRow("another case is another clip")
            << 1 << QString("\\Data\\AVI\\plus to minus.avi") << false
            << QStringList{"ClipFile=" + App + PlusClip, "StopClip", rewind} << false;
        QTest::newRow("wanted clip loaded, playing: rewound only")
            << 3 << MinusClip << true << QStringList{rewind} << true;
        QTest::newRow("wanted clip loaded, stopped: rewound only")
            << 1 << PlusClip << false << QStringList{rewind} << false;
    }
    void clipCheck() {
        QFETCH(int, switchState);
        QFETCH(QString, loaded);
        QFETCH(bool, playing);
        QFETCH(QStringList, calls);
        QFETCH(bool, playsOn);
        Rig rig(Boxes);
        CircuitState = InitialState.words;
        rig.mp1.clip = loaded.isEmpty() ? QString() : App + loaded;
        rig.mp1.playing = playing;
        rig.mp1.position = 4.5;
        SwitchState = Word(switchState);
        rig.lesson->RedrawScheme();
        QCOMPARE(rig.mp1.log, calls);
        QCOMPARE(rig.mp1.playing, playsOn);
        QCOMPARE(rig.mp1.position, 0.0);
        // The player comes first, then the pictures.
        QVERIFY(rig.journal.first().startsWith("MP1 "));
        QVERIFY(rig.journal.at(calls.size()).startsWith("NPS1 "));
    }

    // --- the stages ---

    void stageRunsItsActionsInOrder() {
        Rig rig(Boxes);
        SwitchState = InMinus;
        rig.lesson->Step(2, 5);
        QCOMPARE(CircuitState.Ap_pos[1], Word(2));
        QCOMPARE(rig.summary(),
                 QStringList({"All_pic \\Data\\JPG\\all_Din+.bmp", "WB1 \\data\\htm\\2_5.htm",
                              "MP1 ClipFile=" + MinusClip, "MP1 StopClip", "MP1 ClipPosition=0",
                              "29 box loads", "MP1 ClipFile=" + MinusClip, "MP1 PlayClip"}));
        QVERIFY(rig.mp1.playing);
        // Run again, the clip starts again from its beginning.
        rig.clear();
        rig.mp1.position = 3;
        rig.lesson->Step(2, 5);
        QCOMPARE(rig.mp1.log,
                 QStringList({"ClipPosition=0", "ClipFile=" + App + MinusClip, "PlayClip"}));
    }

    // The last stage of a throw sets SwitchState after its redraw: the
    // player follows it only at the next redraw.
    void lastStageSetsTheSwitchPositionAfterItsRedraw_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("clipOfStage");
        QTest::addColumn<QString>("clipAfterClear");
        QTest::newRow("2_7") << 2 << int(ThrowingToPlus) << int(InPlus) << MinusClip << PlusClip;
        QTest::newRow("1_7") << 1 << int(InPlus) << int(InMinus) << PlusClip << MinusClip;
    }
    void lastStageSetsTheSwitchPositionAfterItsRedraw() {
        QFETCH(int, direction);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, clipOfStage);
        QFETCH(QString, clipAfterClear);
        Rig rig(Boxes);
        SwitchState = Word(before);
        rig.lesson->Step(direction, 7);
        QCOMPARE(SwitchState, Word(after));
        QCOMPARE(rig.mp1.clip, App + clipOfStage);
        rig.lesson->ClearHighlights();
        QCOMPARE(rig.mp1.clip, App + clipAfterClear);
        QVERIFY(!rig.mp1.playing);
    }

    void aStageShowsOnlyItsOwnSnapshot() {
        Rig rig(Boxes);
        rig.lesson->Step(1, 7);
        rig.lesson->Step(2, 4);
        const QStringList after = rig.screen();
        Rig fresh(Boxes);
        fresh.lesson->Step(2, 4);
        QCOMPARE(after, fresh.screen());
        QCOMPARE(rig.allPic.file, App + "\\Data\\JPG\\all_Din+.bmp");
        QCOMPARE(rig.wb1.CurrentPage(), App + "\\data\\htm\\2_4.htm");
    }

    void emptyStageAndNoStageDoNothing() {
        Rig rig(Boxes);
        rig.lesson->Step(1, 6);
        const LessonState words = CircuitState;
        const QStringList screen = rig.screen();
        rig.clear();
        SwitchState = InMinus;
        rig.lesson->Step(2, 3);
        rig.lesson->Step(2, 8);
        rig.lesson->Step(0, 1);
        rig.lesson->Step(3, 3);
        QVERIFY(rig.journal.isEmpty());
        QCOMPARE(CircuitState, words);
        QCOMPARE(rig.screen(), screen);
        QCOMPARE(SwitchState, Word(InMinus));
    }

    // --- ClearHighlights and the initial state ---

    void clearHighlightsKeepsPositionsAndIsIdempotent_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("stage");
        QTest::newRow("2_5") << 2 << 5;
        QTest::newRow("2_7") << 2 << 7;
        QTest::newRow("1_1") << 1 << 1;
        QTest::newRow("1_7") << 1 << 7;
    }
    void clearHighlightsKeepsPositionsAndIsIdempotent() {
        QFETCH(int, direction);
        QFETCH(int, stage);
        Rig rig(Boxes);
        rig.lesson->Step(direction, stage);
        const LessonState before = CircuitState;
        rig.clear();
        rig.lesson->ClearHighlights();
        const QStringList once = rig.screen();
        const QStringList firstLoads = rig.boxLoads();
        QCOMPARE(firstLoads.size(), BoxCount);
        for (const QString& line : firstLoads)
            QVERIFY2(!line.contains("_red."), qPrintable(line));
        // Positions and lamp words stay; a lit lamp stays lit.
        LessonState expected = before;
        lessons::clearHighlightWords(expected);
        QCOMPARE(CircuitState, expected);
        QCOMPARE(CircuitState.P1_hl, Word(2));
        if (before.L_yellow_on == 1)
            QCOMPARE(rig.box("L_yellow").file, App + "\\data\\jpg\\yellow_lamp_ON.jpg");
        rig.clear();
        rig.lesson->ClearHighlights();
        QCOMPARE(rig.screen(), once);
        QCOMPARE(rig.boxLoads(), firstLoads);
        QCOMPARE(CircuitState, expected);
    }

    void initialStateShowsOnlyAtTheNextRedraw() {
        Rig rig(Boxes);
        rig.lesson->Step(2, 5);
        const QStringList screen = rig.screen();
        rig.clear();
        rig.lesson->InitLessonState();
        QVERIFY(rig.journal.isEmpty());
        QCOMPARE(rig.screen(), screen);
        QCOMPARE(CircuitState.L_green_on, Word(1));
        rig.lesson->RedrawScheme();
        QCOMPARE(rig.box("L_green").file, App + "\\data\\jpg\\green_lamp_ON.jpg");
        QCOMPARE(rig.box("L_yellow").file, App + "\\data\\jpg\\yellow_lamp.jpg");
        QCOMPARE(rig.box("L_red").file, App + "\\data\\jpg\\red_lamp.jpg");
        QCOMPARE(rig.box("Handl1").file, App + "\\Data\\JPG\\handle3.bmp");
        for (const QString& line : rig.boxLoads())
            QVERIFY2(!line.contains("_red."), qPrintable(line));
    }

    // --- real widgets, nothing in the data folder ---

    // Every picture, the page and the clip are missing: the boxes show no
    // picture, the stages still run to their end and the lesson goes on.
    void missingFilesLeaveEmptyBoxes() {
        contactrig::OnWidgets<Lesson, LessonControls, BoxCount> w;
        w.lesson.InitLessonState();
        w.lesson.RedrawScheme();
        w.lesson.Step(2, 5);
        w.lesson.Step(1, 7);
        w.lesson.ClearHighlights();
        w.verifyNothingShown("\\Data\\JPG\\all_mkin-.bmp", MinusClip);
    }
};

QTEST_MAIN(TestFivewireLesson)
#include "tst_fivewire_lesson.moc"
