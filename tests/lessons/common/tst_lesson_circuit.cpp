// The circuit pieces the lessons share: the snapshot-cell grammar and the
// contact-layout notation (checked while compiling), ClearHighlights, the
// render engine of the contact layout, the clip check and the step engine.
#include "lessons/common/ClipCheck.h"
#include "lessons/common/ContactLayout.h"
#include "lessons/common/ContactPictures.h"
#include "lessons/common/PictureLoad.h"
#include "lessons/common/StageEngine.h"
#include "lessons/common/StageTable.h"
#include "shell/core/Startup.h"

#include "support/Fakes.h"

#include <QTest>

using namespace lessons;

namespace {

// ---------------------------------------------------------------------------
// The grammar, case by case.  A row that stops holding stops the build.

struct GrammarCase {
    const char* cell;
    CellShape shape;
    CellFault fault;
};

// clang-format off
constexpr GrammarCase GrammarCases[] = {
    {"1/1221",      {1, 4},    CellFault::None},
    {"2/2",         {1, 1},    CellFault::None},
    {"1212/2121",   {4, 4},    CellFault::None},
    {"3/2",         {1, 1, 3}, CellFault::None},               // a handle with three pictures
    {"3123/2222",   {4, 4, 3}, CellFault::None},
    {"3/2",         {1, 1},    CellFault::PositionNotAllowed}, // only 1 or 2 here
    {"4/2",         {1, 1, 3}, CellFault::PositionNotAllowed},
    {"0/2",         {1, 1},    CellFault::PositionNotAllowed},
    {"1/1201",      {1, 4},    CellFault::HighlightNot1Or2},
    {"1/3",         {1, 1, 3}, CellFault::HighlightNot1Or2},   // three pictures, still two highlights
    {"1/122",       {1, 4},    CellFault::WrongHighlightCount},
    {"1/12221",     {1, 4},    CellFault::WrongHighlightCount},
    {"1/",          {1, 1},    CellFault::WrongHighlightCount},
    {"111/2222",    {4, 4},    CellFault::WrongPositionCount},
    {"11111/2222",  {4, 4},    CellFault::WrongPositionCount},
    {"1-1221",      {1, 4},    CellFault::NoSlash},
    {"1",           {1, 1},    CellFault::NoSlash},
    {"",            {1, 1},    CellFault::NoSlash},
    {"1111 /2222",  {4, 4},    CellFault::NoSlash},
    {nullptr,       {1, 1},    CellFault::Missing},
    {"1/2",         {0, 1},    CellFault::BadShape},
};
// clang-format on

constexpr bool grammarCasesHold() {
    for (const GrammarCase& c : GrammarCases)
        if (cellFault(c.cell, c.shape) != c.fault)
            return false;
    return true;
}
static_assert(grammarCasesHold());

// ---------------------------------------------------------------------------
// The layout notation against hand-written blocks: one row of a table
// without P1 (three-picture Ap and handle), one with P1.

constexpr LayoutColumns NoP1ThreePictures{.hasP1 = false, .apPositions = 3, .handlPositions = 3};
constexpr LayoutColumns WithP1{};

// clang-format off
//                                        PPS          NPS          OK_n   OK_p   PK1    MK1    Z1     SP1    L_red  L_yel  L_grn  Ap           Handl
constexpr LayoutSnapshot NoP1Row = parseLayout({"1111/2112", "1111/2111", "2/2", "1/2", "2/1", "2/2", "1/2", "1/1", "1/2", "2/2", "2/1", "1212/2121", "3/2"}, NoP1ThreePictures);
//                                      PPS          NPS          P1     OK_n   OK_p   PK1    MK1    Z1     SP1    L_red  L_yel  L_grn  Ap           Handl
constexpr LayoutSnapshot P1Row = parseLayout({"2222/1222", "2222/2211", "2/1", "1/2", "2/2", "2/2", "1/2", "1/1", "1/1", "2/2", "1/2", "2/2", "1111/1222", "1/1"}, WithP1);
// clang-format on

// clang-format off
constexpr ContactLayout NoP1Words{
    .PPS_pos = {1, 1, 1, 1}, .PPS_hl = {2, 1, 1, 2}, .NPS_pos = {1, 1, 1, 1}, .NPS_hl = {2, 1, 1, 1},
    .P1_pos = 0, .P1_hl = 0, .OK_n_pos = 2, .OK_n_hl = 2, .OK_p_pos = 1, .OK_p_hl = 2,
    .PK1_pos = 2, .PK1_hl = 1, .MK1_pos = 2, .MK1_hl = 2, .Z1_pos = 1, .Z1_hl = 2, .SP1_pos = 1, .SP1_hl = 1,
    .L_red_on = 1, .L_red_hl = 2, .L_yellow_on = 2, .L_yellow_hl = 2, .L_green_on = 2, .L_green_hl = 1,
    .Ap_pos = {1, 2, 1, 2}, .Ap_hl = {2, 1, 2, 1}, .Handl_pos = 3, .Handl_hl = 2,
};
constexpr ContactLayout P1Words{
    .PPS_pos = {2, 2, 2, 2}, .PPS_hl = {1, 2, 2, 2}, .NPS_pos = {2, 2, 2, 2}, .NPS_hl = {2, 2, 1, 1},
    .P1_pos = 2, .P1_hl = 1, .OK_n_pos = 1, .OK_n_hl = 2, .OK_p_pos = 2, .OK_p_hl = 2,
    .PK1_pos = 2, .PK1_hl = 2, .MK1_pos = 1, .MK1_hl = 2, .Z1_pos = 1, .Z1_hl = 1, .SP1_pos = 1, .SP1_hl = 1,
    .L_red_on = 2, .L_red_hl = 2, .L_yellow_on = 1, .L_yellow_hl = 2, .L_green_on = 2, .L_green_hl = 2,
    .Ap_pos = {1, 1, 1, 1}, .Ap_hl = {1, 2, 2, 2}, .Handl_pos = 1, .Handl_hl = 1,
};
// clang-format on
static_assert(NoP1Row.words == NoP1Words && !NoP1Row.writesP1);
static_assert(P1Row.words == P1Words && P1Row.writesP1);

// A row of a table without P1 leaves P1's words as they were.
static_assert([] {
    ContactLayout s = P1Words;
    NoP1Row.writeTo(s);
    ContactLayout expected = NoP1Words;
    expected.P1_pos = 2;
    expected.P1_hl = 1;
    return s == expected;
}());

// The 23 highlight words in declared order, each once.
static_assert(LayoutPairs[0] == WordPair{LayoutColumn::PPS, 1});
static_assert(LayoutPairs[8] == WordPair{LayoutColumn::P1});
static_assert(LayoutPairs[22] == WordPair{LayoutColumn::Handl});

// ---------------------------------------------------------------------------
// A small render table with one row of every drawing.

// clang-format off
constexpr RenderRow Rows[] = {
    {"NPS1",     0, 0, {LayoutColumn::NPS, 1}, Drawing::TwoPictures,   {"\\Data\\JPG\\n4.bmp", "\\Data\\JPG\\n3.bmp"}},
    {"Ap2",      0, 0, {LayoutColumn::Ap, 2},  Drawing::ThreePictures, {"\\data\\jpg\\ap1.bmp", "\\data\\jpg\\ap2.bmp", "\\data\\jpg\\ap3.bmp"}},
    {"L_green",  0, 0, {LayoutColumn::L_green}, Drawing::Lamp,         {"\\data\\jpg\\green_lamp_ON.jpg", "\\data\\jpg\\green_lamp.jpg"}},
    {"L_red",    0, 0, {LayoutColumn::L_red},   Drawing::Lamp,         {"\\data\\jpg\\red_lamp_ON.jpg", "\\data\\jpg\\red_lamp.jpg"}},
};
constexpr RenderRow LampFirst[] = {Rows[2], Rows[0]};
constexpr RenderRow TwoNamesOneBox[] = {Rows[0], {"NPS1", 0, 0, {LayoutColumn::NPS, 2}, Drawing::TwoPictures, {"a", "b"}}};
constexpr RenderRow ThirdPictureMissing[] = {{"Ap1", 0, 0, {LayoutColumn::Ap, 1}, Drawing::ThreePictures, {"a", "b"}}};
// clang-format on
static_assert(renderRowsHold(Rows));
static_assert(!renderRowsHold(LampFirst) && !renderRowsHold(TwoNamesOneBox) &&
              !renderRowsHold(ThirdPictureMissing));

const QString App = QStringLiteral("/prog");

// "box=file" per load, the program folder cut off.
QStringList describe(const PictureLoads& loads) {
    QStringList out;
    for (const PictureLoad& l : loads)
        out << l.boxName() + "=" + l.file.mid(App.size());
    return out;
}

ContactLayout layoutWith(Word nps1, Word nps1hl, Word ap2, Word ap2hl, Word green, Word greenhl,
                         Word red, Word redhl) {
    ContactLayout s{};
    s.NPS_pos[0] = nps1;
    s.NPS_hl[0] = nps1hl;
    s.Ap_pos[1] = ap2;
    s.Ap_hl[1] = ap2hl;
    s.L_green_on = green;
    s.L_green_hl = greenhl;
    s.L_red_on = red;
    s.L_red_hl = redhl;
    return s;
}

// A picture target and a page pane that write into the player's log, so one
// journal shows the order of everything a step does.
struct JournalPicture : PictureTarget {
    QStringList& log;
    QString file;
    explicit JournalPicture(QStringList& l) : log(l) {}
    void loadPicture(const QString& f) override {
        file = f;
        log << "All_pic=" + f.mid(App.size());
    }
    QString pictureFile() const override { return file; }
};

struct JournalPage : PagePane {
    QStringList& log;
    QString page;
    explicit JournalPage(QStringList& l) : log(l) {}
    void ShowPage(const QString& f) override {
        page = f;
        log << "ShowPage=" + f.mid(App.size());
    }
    QString CurrentPage() const override { return page; }
};

// clang-format off
constexpr StageRow Stages[] = {
    {2, 4, "Цепь двигателя", "\\Data\\JPG\\all_Din+.bmp", "\\data\\htm\\2_4.htm", NoP1ThreePictures,
     {"1111/2112", "1111/2111", "2/2", "1/2", "2/1", "2/2", "1/2", "1/1", "1/2", "2/2", "2/1", "1212/2121", "3/2"}, Nothing},
    {2, 5, "Идет перевод", "\\Data\\JPG\\all_Din+.bmp", "\\data\\htm\\2_5.htm", NoP1ThreePictures,
     {"1111/2112", "1111/2111", "2/2", "1/2", "2/1", "2/2", "1/2", "1/1", "1/2", "2/2", "2/1", "1212/2121", "3/2"}, {LoadMinusToPlusAndPlay}},
    {2, 7, "Контроль на пульте", "\\Data\\JPG\\all_pkin+.bmp", "\\data\\htm\\2_7.htm", NoP1ThreePictures,
     {"1111/2112", "1111/2111", "2/2", "1/2", "2/1", "2/2", "1/2", "1/1", "1/2", "2/2", "2/1", "1212/2121", "3/2"}, thenSwitchState(InPlus)},
    {1, 6, "Контрольная цепь", "\\Data\\JPG\\all_okin-.jpg", "\\data\\htm\\1_6.htm", WithP1,
     {"2222/1222", "2222/2211", "2/1", "1/2", "2/2", "2/2", "1/2", "1/1", "1/1", "2/2", "1/2", "2/2", "1111/1222", "1/1"}, {HaltOnly}},
};
// clang-format on
static_assert(findStage(Stages, 2, 5) == &Stages[1] && findStage(Stages, 2, 3) == nullptr);

} // namespace

Q_DECLARE_METATYPE(lessons::ContactLayout)

class TestLessonCircuit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shell::AppPath = App; }

    void clearHighlightsKeepsPositionsAndRedraws() {
        for (const ContactLayout& start : {NoP1Words, P1Words}) {
            ContactLayout s = start;
            int redraws = 0;
            ClearHighlights(s, [&] { ++redraws; });
            QCOMPARE(redraws, 1);
            for (WordPair w : LayoutPairs) {
                QCOMPARE(highlightWord(s, w), Word(2));
                QCOMPARE(positionWord(s, w), positionWord(start, w));
            }
            const ContactLayout once = s;
            ClearHighlights(s, [&] { ++redraws; });
            QCOMPARE(redraws, 2);
            QVERIFY(s == once);
        }
    }

    void contactLoads_data() {
        QTest::addColumn<ContactLayout>("state");
        QTest::addColumn<QStringList>("loads");
        QTest::newRow("plain, position 1")
            << layoutWith(1, 2, 1, 2, 1, 2, 2, 2)
            << QStringList{"NPS1=\\Data\\JPG\\n4.bmp", "Ap2=\\data\\jpg\\ap1.bmp",
                           "L_green=\\data\\jpg\\green_lamp_ON.jpg",
                           "L_red=\\data\\jpg\\red_lamp.jpg"};
        // Red over plain, box by box; the lamps' red after all plain lamps,
        // also for a dark lamp.
        QTest::newRow("highlighted") << layoutWith(2, 1, 3, 1, 1, 1, 2, 1)
                                     << QStringList{"NPS1=\\Data\\JPG\\n3.bmp",
                                                    "NPS1=\\Data\\JPG\\n3_red.bmp",
                                                    "Ap2=\\data\\jpg\\ap3.bmp",
                                                    "Ap2=\\data\\jpg\\ap3_red.bmp",
                                                    "L_green=\\data\\jpg\\green_lamp_ON.jpg",
                                                    "L_red=\\data\\jpg\\red_lamp.jpg",
                                                    "L_green=\\data\\jpg\\green_lamp_ON_red.jpg",
                                                    "L_red=\\data\\jpg\\red_lamp_ON_red.jpg"};
        // Zero (the block before the first stage) reads as "not 1"; a
        // three-picture box outside 1..3 keeps what it shows, highlighted
        // or not.
        QTest::newRow("zero words")
            << layoutWith(0, 0, 0, 1, 0, 0, 0, 0)
            << QStringList{"NPS1=\\Data\\JPG\\n3.bmp", "L_green=\\data\\jpg\\green_lamp.jpg",
                           "L_red=\\data\\jpg\\red_lamp.jpg"};
    }
    void contactLoads() {
        QFETCH(ContactLayout, state);
        QFETCH(QStringList, loads);
        QCOMPARE(describe(contactPictureLoads(state, Rows)), loads);
    }

    void drawPicturesSkipsBoxesTheWindowLacks() {
        FakePicture a, c;
        PictureTarget* boxes[] = {&a, nullptr, &c};
        drawPictures({{0, "x"}, {1, "y"}, {2, "z"}, {3, "w"}, {-1, "v"}, {0, "x2"}}, boxes);
        QCOMPARE(a.loads, QStringList({"x", "x2"}));
        QCOMPARE(c.loads, QStringList{"z"});
    }

    void everyFileOfARenderTable() {
        QCOMPARE(renderPictureLiterals(Rows),
                 QStringList(
                     {"\\Data\\JPG\\n4.bmp", "\\Data\\JPG\\n4_red.bmp", "\\Data\\JPG\\n3.bmp",
                      "\\Data\\JPG\\n3_red.bmp", "\\data\\jpg\\ap1.bmp", "\\data\\jpg\\ap1_red.bmp",
                      "\\data\\jpg\\ap2.bmp", "\\data\\jpg\\ap2_red.bmp", "\\data\\jpg\\ap3.bmp",
                      "\\data\\jpg\\ap3_red.bmp", "\\data\\jpg\\green_lamp_ON.jpg",
                      "\\data\\jpg\\green_lamp_ON_red.jpg", "\\data\\jpg\\green_lamp.jpg",
                      "\\data\\jpg\\red_lamp_ON.jpg", "\\data\\jpg\\red_lamp_ON_red.jpg",
                      "\\data\\jpg\\red_lamp.jpg"}));
    }

    void clipCheck_data() {
        QTest::addColumn<bool>("alwaysRewind");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<int>("switchState");
        QTest::addColumn<QStringList>("log");
        const QString p2m = App + PlusToMinusClip, m2p = App + MinusToPlusClip;
        QTest::newRow("same clip, never rewinds") << false << p2m << InPlus << QStringList{};
        QTest::newRow("same clip, always rewinds")
            << true << p2m << InPlus << QStringList{"ClipPosition=0"};
        QTest::newRow("other clip")
            << false << p2m << InMinus << QStringList{"ClipFile=" + m2p, "StopClip"};
        QTest::newRow("other clip, always rewinds")
            << true << m2p << InPlus
            << QStringList{"ClipFile=" + p2m, "StopClip", "ClipPosition=0"};
        QTest::newRow("throwing to plus wants minus to plus")
            << false << p2m << ThrowingToPlus << QStringList{"ClipFile=" + m2p, "StopClip"};
        QTest::newRow("case counts") << false << App + "\\data\\avi\\Plus to minus.avi" << InPlus
                                     << QStringList{"ClipFile=" + p2m, "StopClip"};
    }
    void clipCheck() {
        QFETCH(bool, alwaysRewind);
        QFETCH(QString, loaded);
        QFETCH(int, switchState);
        QFETCH(QStringList, log);
        FakeVideoPlayer mp1;
        mp1.clip = loaded;
        mp1.playing = true;
        const ClipRule rule{PlusToMinusClip, MinusToPlusClip, alwaysRewind};
        QCOMPARE(checkClip(mp1, rule, switchState), log.contains("StopClip"));
        QCOMPARE(mp1.log, log);
        // A clip that was kept plays on, rewound or not.
        QCOMPARE(mp1.playing, mp1.clip == loaded);
    }

    void stageOrder_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("switchAfter");
        QTest::newRow("nothing after") << 2 << 4 << QStringList{} << InMinus;
        QTest::newRow("load and play")
            << 2 << 5 << QStringList{"ClipFile=" + App + MinusToPlusClip, "PlayClip"} << InMinus;
        QTest::newRow("new switch position") << 2 << 7 << QStringList{} << InPlus;
        QTest::newRow("halt") << 1 << 6 << QStringList{"HaltClip"} << InMinus;
    }
    void stageOrder() {
        QFETCH(int, direction);
        QFETCH(int, stage);
        QFETCH(QStringList, after);
        QFETCH(int, switchAfter);
        const StageRow& row = *findStage(Stages, direction, stage);
        FakeVideoPlayer mp1;
        JournalPicture allPic(mp1.log);
        JournalPage wb1(mp1.log);
        Word switchState = InMinus;
        ContactLayout layout{};
        layout.P1_pos = 7;
        const StepTargets t{allPic, wb1, mp1, switchState, [&] {
                                // The redraw sees the whole new snapshot and the old position.
                                QVERIFY(layout.NPS_hl[1] == row.snapshot.words.NPS_hl[1] &&
                                        layout.Handl_pos == row.snapshot.words.Handl_pos);
                                mp1.log << QStringLiteral("RedrawScheme in %1").arg(switchState);
                            }};
        applyStage(row, layout, t);
        QStringList expected{"All_pic=" + QString::fromUtf8(row.background),
                             "ShowPage=" + QString::fromUtf8(row.page),
                             QStringLiteral("RedrawScheme in %1").arg(InMinus)};
        QCOMPARE(mp1.log, expected + after);
        QCOMPARE(switchState, Word(switchAfter));
        ContactLayout written = row.snapshot.words;
        if (!row.snapshot.writesP1)
            written.P1_pos = 7;
        QVERIFY(layout == written);
    }
};

QTEST_GUILESS_MAIN(TestLessonCircuit)
#include "tst_lesson_circuit.moc"
