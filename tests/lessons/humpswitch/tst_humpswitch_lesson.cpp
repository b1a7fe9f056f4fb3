// The lesson's working against recording stand-ins: the renderer's picture
// loads and clip check, the five actions of a step, and the two lists.
#include "lessons/humpswitch/Lesson.h"
#include "shell/core/Startup.h"

#include "support/Fakes.h"

#include <QTest>
#include <memory>

using namespace humpswitch;

namespace {

const QString App = QStringLiteral("C:\\kurs");
const QString PlusClip = App + "\\data\\avi\\plus to minus.avi";
const QString MinusClip = App + "\\data\\avi\\minus to plus.avi";

QString kont(const char* n) {
    return App + "\\Data\\JPG\\kont\\" + n + ".bmp";
}

// One journal for every stand-in, so a test can see the order of calls
// across the schematic, the page pane, the player, the boxes and the lists.
using Journal = QStringList;

struct JournalPicture : FakePicture {
    Journal& journal;
    QString name;
    JournalPicture(Journal& j, QString n) : journal(j), name(std::move(n)) {}
    void loadPicture(const QString& f) override {
        FakePicture::loadPicture(f);
        journal << name + " " + f;
    }
};

struct JournalPage : FakePagePane {
    Journal& journal;
    explicit JournalPage(Journal& j) : journal(j) {}
    void ShowPage(const QString& f) override {
        FakePagePane::ShowPage(f);
        journal << "WB1 " + f;
    }
};

// The player's own log, copied into the journal after every call.
struct JournalPlayer : FakeVideoPlayer {
    Journal& journal;
    explicit JournalPlayer(Journal& j) : journal(j) {}
    void note() { journal << "MP1 " + log.last(); }
    void setClipFile(const QString& f) override {
        FakeVideoPlayer::setClipFile(f);
        note();
    }
    void setClipPosition(double s) override {
        FakeVideoPlayer::setClipPosition(s);
        note();
    }
    void PlayClip() override {
        FakeVideoPlayer::PlayClip();
        note();
    }
    void StopClip() override {
        FakeVideoPlayer::StopClip();
        note();
    }
    void setLeft(double v) override {
        FakeVideoPlayer::setLeft(v);
        note();
    }
    void setTop(double v) override {
        FakeVideoPlayer::setTop(v);
        note();
    }
    void setWidth(double v) override {
        FakeVideoPlayer::setWidth(v);
        note();
    }
    void setHeight(double v) override {
        FakeVideoPlayer::setHeight(v);
        note();
    }
};

// A list-only drop-down: setting the selection raises Click when it changes.
struct FakeList : ChoiceList {
    Journal& journal;
    QString name;
    QStringList items;
    int index = -1;
    FakeList(Journal& j, QString n) : journal(j), name(std::move(n)) {}
    void Clear() override {
        items.clear();
        index = -1;
    }
    void AddItem(const QString& item) override { items << item; }
    int ListCount() const override { return int(items.size()); }
    int ListIndex() const override { return index; }
    void setListIndex(int i) override {
        if (i < -1 || i >= items.size() || i == index)
            return;
        index = i;
        journal << QStringLiteral("%1 select %2").arg(name).arg(i);
        if (Click)
            Click();
    }
    void SetFocus() override { journal << name + " focus"; }
};

// The lesson with every control a stand-in.
struct Rig {
    Journal journal;
    JournalPicture allPic{journal, "All_pic"};
    JournalPage wb1{journal};
    JournalPlayer mp1{journal};
    std::vector<std::unique_ptr<JournalPicture>> boxes;
    FakeList cb1{journal, "CB1"};
    FakeList cb2{journal, "CB2"};
    std::unique_ptr<Lesson> lesson;

    Rig() {
        std::array<PictureTarget*, BoxCount> targets{};
        for (int b = 0; b < BoxCount; ++b) {
            boxes.push_back(
                std::make_unique<JournalPicture>(journal, QString::fromUtf8(Boxes[b].box)));
            targets[b] = boxes.back().get();
        }
        lesson = std::make_unique<Lesson>(LessonControls{allPic, wb1, mp1, targets, cb1, cb2});
        for (const QString& t : ModeTitles())
            cb1.AddItem(t);
    }

    JournalPicture& box(const char* name) {
        for (auto& b : boxes)
            if (b->name == QString::fromUtf8(name))
                return *b;
        qFatal("no box %s", name);
    }

    // The journal with each run of box loads folded into one line.
    QStringList summary() const {
        QStringList out;
        int run = 0;
        auto flush = [&] {
            if (run > 0)
                out << QStringLiteral("%1 box loads").arg(run);
            run = 0;
        };
        for (const QString& line : journal) {
            const bool boxLoad = line.contains("\\Data\\JPG\\kont\\");
            if (boxLoad) {
                ++run;
                continue;
            }
            flush();
            out << line;
        }
        flush();
        return out;
    }

    void clear() {
        journal.clear();
        mp1.log.clear();
    }
};

LessonState uniform(Word state, Word highlight) {
    LessonState s;
    for (int e = 0; e < ElementCount; ++e) {
        s.setState(Element(e), state);
        for (int n = 1; n <= Elements[e].boxes; ++n)
            s.setHighlight(Element(e), n, highlight);
    }
    return s;
}

QStringList describe(const QList<PictureLoad>& loads) {
    QStringList out;
    for (const PictureLoad& l : loads)
        out << l.boxName() + "=" + l.file.mid(App.size());
    return out;
}

} // namespace

class TestHumpswitchLesson : public QObject {
    Q_OBJECT
private slots:
    void init() {
        shell::AppPath = App;
        SwitchState = InPlus;
        CircuitState = StartState;
    }

    // --- the renderer's picture loads ---

    void loadCounts_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("highlight");
        QTest::addColumn<int>("loads");
        QTest::newRow("all states 1, all on the path") << 1 << 1 << 65;
        QTest::newRow("all states 2, all on the path") << 2 << 1 << 53;
        QTest::newRow("all states 1, none on the path") << 1 << 2 << 33;
        QTest::newRow("all states 3, all on the path") << 3 << 1 << 53;
        QTest::newRow("highlight words 0 read as plain") << 1 << 0 << 33;
    }
    void loadCounts() {
        QFETCH(int, state);
        QFETCH(int, highlight);
        QFETCH(int, loads);
        QCOMPARE(SchemePictures(uniform(Word(state), Word(highlight))).size(), loads);
    }

    void loadsGoElementByElementBaseFirst() {
        const QStringList loads = describe(SchemePictures(uniform(1, 1)));
        QCOMPARE(loads.mid(0, 9),
                 QStringList({"ПК1=\\Data\\JPG\\kont\\22.bmp", "ПК2=\\Data\\JPG\\kont\\27.bmp",
                              "ПК3=\\Data\\JPG\\kont\\15.bmp", "ПК4=\\Data\\JPG\\kont\\22.bmp",
                              "ПК1=\\Data\\JPG\\kont\\22-1.bmp", "ПК2=\\Data\\JPG\\kont\\27-1.bmp",
                              "ПК3=\\Data\\JPG\\kont\\15-1.bmp", "ПК4=\\Data\\JPG\\kont\\22-1.bmp",
                              "МК1=\\Data\\JPG\\kont\\22.bmp"}));
        QCOMPARE(loads.mid(62), QStringList({"HANDL1=\\Data\\JPG\\kont\\19.bmp",
                                             "HANDL1=\\Data\\JPG\\kont\\19-1.bmp",
                                             "ТДК1=\\Data\\JPG\\kont\\6.bmp"}));
        const QStringList notOne = describe(SchemePictures(uniform(2, 1)));
        QCOMPARE(notOne.mid(0, 2),
                 QStringList({"ПК1=\\Data\\JPG\\kont\\21.bmp", "ПК2=\\Data\\JPG\\kont\\27-3.bmp"}));
        QCOMPARE(notOne.mid(50),
                 QStringList({"HANDL1=\\Data\\JPG\\kont\\20.bmp", "ТДК1=\\Data\\JPG\\kont\\6-2.bmp",
                              "ТДК1=\\Data\\JPG\\kont\\6-1.bmp"}));
    }

    void anyStateOtherThanOneDrawsLikeTwo() {
        QCOMPARE(SchemePictures(uniform(3, 1)), SchemePictures(uniform(2, 1)));
        QCOMPARE(SchemePictures(uniform(-1, 2)), SchemePictures(uniform(2, 2)));
        QCOMPARE(SchemePictures(uniform(1, 7)), SchemePictures(uniform(1, 2)));
    }

    void boxesShowTheirLastPicture_data() {
        QTest::addColumn<int>("tdk");    // TDK_state
        QTest::addColumn<int>("handle"); // Handl_pos
        QTest::addColumn<QString>("tdkPicture");
        QTest::addColumn<QString>("handlePicture");
        QTest::newRow("state 1") << 1 << 1 << kont("6") << kont("19-1");
        QTest::newRow("state 2") << 2 << 2 << kont("6-1") << kont("20");
    }
    void boxesShowTheirLastPicture() {
        QFETCH(int, tdk);
        QFETCH(int, handle);
        QFETCH(QString, tdkPicture);
        QFETCH(QString, handlePicture);
        Rig rig;
        CircuitState = uniform(1, 1);
        CircuitState.setState(TDK, Word(tdk));
        CircuitState.setState(Handl, Word(handle));
        rig.lesson->RedrawScheme();
        // ТДК1 has no highlighted drawing in state 1, HANDL1 none in state 2.
        QCOMPARE(rig.box("ТДК1").file, tdkPicture);
        QCOMPARE(rig.box("HANDL1").file, handlePicture);
    }

    // --- the clip check ---

    void clipCheckLoadsAndPlacesThePlayer_data() {
        QTest::addColumn<int>("switchState");
        QTest::addColumn<bool>("videoBig");
        QTest::addColumn<QString>("loaded"); // what the player holds before
        QTest::addColumn<QStringList>("calls");
        const QStringList normal{"StopClip", "Left=10440", "Top=5040", "Height=3000", "Width=2000"};
        const QStringList big{"StopClip", "Left=1", "Top=1", "Height=9000", "Width=6000"};
        QTest::newRow("plus, nothing loaded")
            << 1 << false << QString() << QStringList{"ClipFile=" + PlusClip} + normal;
        QTest::newRow("minus, plus loaded")
            << 2 << false << PlusClip << QStringList{"ClipFile=" + MinusClip} + normal;
        QTest::newRow("throwing to plus")
            << 3 << false << PlusClip << QStringList{"ClipFile=" + MinusClip} + normal;
        QTest::newRow("enlarged video")
            << 2 << true << PlusClip << QStringList{"ClipFile=" + MinusClip} + big;
        QTest::newRow("name in another case is another name")
            << 1 << false << App + "\\Data\\avi\\plus to minus.avi"
            << QStringList{"ClipFile=" + PlusClip} + normal;
        QTest::newRow("wanted clip loaded") << 1 << false << PlusClip << QStringList{};
        QTest::newRow("wanted clip loaded, enlarged") << 3 << true << MinusClip << QStringList{};
    }
    void clipCheckLoadsAndPlacesThePlayer() {
        QFETCH(int, switchState);
        QFETCH(bool, videoBig);
        QFETCH(QString, loaded);
        QFETCH(QStringList, calls);
        FakeVideoPlayer mp1;
        mp1.clip = loaded;
        CheckClip(mp1, Word(switchState), videoBig);
        QCOMPARE(mp1.log, calls);
    }

    void secondRedrawLeavesThePlayerAlone() {
        Rig rig;
        rig.lesson->RedrawScheme();
        rig.mp1.playing = true;
        rig.mp1.position = 12.5;
        rig.mp1.left = 300; // moved elsewhere in between
        rig.clear();
        rig.lesson->RedrawScheme();
        QCOMPARE(rig.summary(), QStringList({"33 box loads"}));
        QVERIFY(rig.mp1.playing);
        QCOMPARE(rig.mp1.position, 12.5);
        QCOMPARE(rig.mp1.left, 300.0);
    }

    // --- the steps ---

    void stepRunsItsFiveActionsInOrder() {
        Rig rig;
        CircuitState = uniform(2, 2);
        rig.lesson->ModeStep(1, 5);
        QCOMPARE(CircuitState, StepSnapshots[stepIndex(1, 5)].snapshot);
        QCOMPARE(rig.summary(),
                 QStringList({"All_pic " + App + "\\data\\jpg\\shem\\1\\5.bmp",
                              "WB1 " + App + "\\data\\htm\\1\\5.htm", "MP1 ClipFile=" + PlusClip,
                              "MP1 StopClip", "MP1 Left=10440", "MP1 Top=5040", "MP1 Height=3000",
                              "MP1 Width=2000", "39 box loads", "MP1 ClipFile=" + PlusClip,
                              "MP1 PlayClip"}));
        QVERIFY(rig.mp1.playing);
    }

    void stepFourFourHighlightsOnlyTd1() {
        Rig rig;
        rig.lesson->ModeStep(4, 4);
        QCOMPARE(CircuitState.highlight(TD, 2), Word(1));
        QCOMPARE(CircuitState.highlight(TD, 3), Word(1));
        QCOMPARE(rig.box("ТД1").file, kont("18-1"));
        QCOMPARE(rig.box("ТД2").file, kont("10-2"));
        QCOMPARE(rig.box("ТД3").file, kont("9-2"));
        QCOMPARE(rig.box("ТД2").loads.size(), 1);
    }

    void playOnlyStepsPlayTheClipOfTheSwitchPosition_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("switchState");
        QTest::addColumn<QString>("clip");
        QTest::newRow("3.5 in plus") << 3 << 5 << 1 << PlusClip;
        QTest::newRow("3.5 in minus") << 3 << 5 << 2 << MinusClip;
        QTest::newRow("3.5 throwing to plus") << 3 << 5 << 3 << MinusClip;
        QTest::newRow("4.2 in plus") << 4 << 2 << 1 << PlusClip;
        // 2.5 loads its own clip whatever the position.
        QTest::newRow("2.5 in plus") << 2 << 5 << 1 << MinusClip;
    }
    void playOnlyStepsPlayTheClipOfTheSwitchPosition() {
        QFETCH(int, mode);
        QFETCH(int, step);
        QFETCH(int, switchState);
        QFETCH(QString, clip);
        Rig rig;
        SwitchState = Word(switchState);
        rig.lesson->ModeStep(mode, step);
        QCOMPARE(rig.mp1.clip, clip);
        QCOMPARE(rig.mp1.log.last(), QString("PlayClip"));
        QVERIFY(rig.mp1.playing);
    }

    void sameStepTwiceGivesTheSamePicturesAndNoNewClip() {
        Rig rig;
        rig.lesson->ModeStep(2, 3);
        const QStringList first = rig.journal;
        const LessonState words = CircuitState;
        rig.clear();
        rig.lesson->ModeStep(2, 3);
        QCOMPARE(CircuitState, words);
        QStringList withoutPlayer;
        for (const QString& line : first)
            if (!line.startsWith("MP1 "))
                withoutPlayer << line;
        QCOMPARE(rig.journal, withoutPlayer);
    }

    void noSuchStepDoesNothing() {
        Rig rig;
        rig.lesson->ModeStep(1, 11);
        rig.lesson->ModeStep(7, 1);
        rig.lesson->ModeStep(0, 0);
        QVERIFY(rig.journal.isEmpty());
        QCOMPARE(CircuitState, StartState);
    }

    void initWritesTheStartValuesAndDrawsNothing() {
        Rig rig;
        rig.lesson->ModeStep(4, 5);
        rig.clear();
        rig.lesson->InitLessonState();
        QCOMPARE(CircuitState, StartState);
        QCOMPARE(CircuitState.state(TD), Word(2));
        QCOMPARE(CircuitState.state(TDK), Word(2));
        QVERIFY(rig.journal.isEmpty());
    }

    // --- the mode and step lists ---

    void modeOneRunsItsFirstStepBeforeReloadingTheClip() {
        Rig rig;
        rig.cb1.setListIndex(0);
        QCOMPARE(rig.cb2.items.size(), 10);
        QCOMPARE(rig.cb2.items.first(), QString("Исходное состояние стрелка в +"));
        QCOMPARE(rig.summary(),
                 QStringList({"CB1 select 0", "CB2 select 0",
                              "All_pic " + App + "\\data\\jpg\\shem\\1\\1.bmp",
                              "WB1 " + App + "\\data\\htm\\1\\1.htm", "MP1 ClipFile=" + PlusClip,
                              "MP1 StopClip", "MP1 Left=10440", "MP1 Top=5040", "MP1 Height=3000",
                              "MP1 Width=2000", "40 box loads", "MP1 ClipPosition=0",
                              "MP1 ClipFile=", "MP1 ClipFile=" + PlusClip, "MP1 PlayClip",
                              "MP1 StopClip", "CB2 focus"}));
        QCOMPARE(SwitchState, Word(InPlus));
        QCOMPARE(CircuitState, StepSnapshots[stepIndex(1, 1)].snapshot);
        QVERIFY(!rig.mp1.playing);
    }

    void modeTwoReloadsTheClipBeforeItsFirstStep() {
        Rig rig;
        rig.cb1.setListIndex(1);
        QCOMPARE(rig.cb2.items.last(), QString("Обесточивание НУС"));
        QCOMPARE(rig.summary(),
                 QStringList({"CB1 select 1", "MP1 ClipFile=", "MP1 ClipFile=" + MinusClip,
                              "MP1 PlayClip", "MP1 StopClip", "CB2 select 0",
                              "All_pic " + App + "\\data\\jpg\\shem\\2\\1.bmp",
                              "WB1 " + App + "\\data\\htm\\2\\1.htm", "40 box loads",
                              "MP1 ClipPosition=0", "CB2 focus"}));
        QCOMPARE(SwitchState, Word(InMinus));
        // Loaded by the mode, so the first step's redraw did not place the player.
        QCOMPARE(rig.mp1.left, 0.0);
    }

    void otherModesLeaveTheClipToTheirFirstStep_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QStringList>("player");
        QTest::newRow("mode 3, clip of plus loaded")
            << 2 << 12 << PlusClip << QStringList{"ClipPosition=0"};
        QTest::newRow("mode 4, clip of minus loaded")
            << 3 << 6 << MinusClip << QStringList{"ClipPosition=0"};
        QTest::newRow("mode 5, clip of minus loaded")
            << 4 << 2 << MinusClip
            << QStringList{"ClipFile=" + PlusClip, "StopClip",   "Left=10440",    "Top=5040",
                           "Height=3000",          "Width=2000", "ClipPosition=0"};
        QTest::newRow("mode 6, clip of plus loaded")
            << 5 << 1 << PlusClip << QStringList{"ClipPosition=0"};
    }
    void otherModesLeaveTheClipToTheirFirstStep() {
        QFETCH(int, index);
        QFETCH(int, steps);
        QFETCH(QString, loaded);
        QFETCH(QStringList, player);
        Rig rig;
        rig.mp1.clip = loaded;
        rig.cb1.setListIndex(index);
        QCOMPARE(rig.cb2.items, StepTitles(index + 1));
        QCOMPARE(rig.cb2.items.size(), steps);
        QCOMPARE(rig.cb2.index, 0);
        QCOMPARE(rig.mp1.log, player);
        QCOMPARE(rig.wb1.CurrentPage(),
                 App + QStringLiteral("\\data\\htm\\%1\\1.htm").arg(index + 1));
        QCOMPARE(rig.journal.last(), QString("CB2 focus"));
    }

    void stepListSetsTheSwitchPositionAndRewinds_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("switchState");
        QTest::addColumn<bool>("rewound");
        QTest::newRow("1.4") << 1 << 4 << 1 << true;
        QTest::newRow("1.5 plays") << 1 << 5 << 1 << false;
        QTest::newRow("1.6") << 1 << 6 << 2 << true;
        QTest::newRow("2.5 plays") << 2 << 5 << 2 << false;
        QTest::newRow("2.6") << 2 << 6 << 1 << true;
        QTest::newRow("3.5 plays") << 3 << 5 << 1 << false;
        QTest::newRow("3.9 plays") << 3 << 9 << 2 << false;
        QTest::newRow("3.10") << 3 << 10 << 1 << true;
        QTest::newRow("4.1") << 4 << 1 << 2 << true;
        QTest::newRow("4.2 plays") << 4 << 2 << 2 << false;
        QTest::newRow("4.3") << 4 << 3 << 1 << true;
        QTest::newRow("6.1") << 6 << 1 << 1 << true;
    }
    void stepListSetsTheSwitchPositionAndRewinds() {
        QFETCH(int, mode);
        QFETCH(int, step);
        QFETCH(int, switchState);
        QFETCH(bool, rewound);
        Rig rig;
        rig.cb1.setListIndex(mode - 1);
        SwitchState = Word(switchState == 1 ? ThrowingToPlus : InPlus); // the step must set it
        rig.clear();
        rig.cb2.index = step - 1;
        rig.lesson->RunSelectedStep();
        QCOMPARE(SwitchState, Word(switchState));
        QCOMPARE(rig.allPic.file, App + BackgroundLiteral(mode, step));
        // The redraw chose its clip by the new position.
        QCOMPARE(rig.mp1.clip, ClipFor(Word(switchState)));
        QCOMPARE(rig.mp1.log.last(), rewound ? QString("ClipPosition=0") : QString("PlayClip"));
        QCOMPARE(rig.mp1.playing, !rewound);
    }

    void sameTitleTwiceRunsTwoSteps() {
        Rig rig;
        rig.cb1.setListIndex(2);
        QCOMPARE(rig.cb2.items.at(4), rig.cb2.items.at(8));
        rig.cb2.setListIndex(4);
        QCOMPARE(SwitchState, Word(InPlus));
        QCOMPARE(rig.allPic.file, App + "\\data\\jpg\\shem\\3\\5.bmp");
        QCOMPARE(rig.mp1.clip, PlusClip);
        rig.cb2.setListIndex(8);
        QCOMPARE(SwitchState, Word(InMinus));
        QCOMPARE(rig.allPic.file, App + "\\data\\jpg\\shem\\3\\9.bmp");
        QCOMPARE(CircuitState, StepSnapshots[stepIndex(3, 9)].snapshot);
        QCOMPARE(rig.mp1.clip, MinusClip);
        QVERIFY(rig.mp1.playing);
    }

    void afterAPlayingStepTheNextStepRewindsWithoutStopping() {
        Rig rig;
        rig.cb1.setListIndex(0);
        rig.cb2.setListIndex(4); // 1.5 plays
        rig.clear();
        rig.cb2.setListIndex(3); // 1.4: same clip
        QCOMPARE(rig.mp1.log, QStringList({"ClipPosition=0"}));
        rig.cb2.setListIndex(4);
        rig.clear();
        rig.cb2.setListIndex(5); // 1.6: the other clip
        QCOMPARE(rig.mp1.log,
                 QStringList({"ClipFile=" + MinusClip, "StopClip", "Left=10440", "Top=5040",
                              "Height=3000", "Width=2000", "ClipPosition=0"}));
    }

    void enlargedVideoIsPlacedAtTheTopLeftWhenTheClipChanges() {
        Rig rig;
        rig.cb1.setListIndex(0);
        rig.lesson->VideoBig = true;
        rig.clear();
        rig.cb2.setListIndex(5); // 1.6 switches to minus
        QCOMPARE(rig.mp1.log.mid(0, 6), QStringList({"ClipFile=" + MinusClip, "StopClip", "Left=1",
                                                     "Top=1", "Height=9000", "Width=6000"}));
    }

    void noModeChosenOrNoStepDoesNothing() {
        Rig rig;
        rig.lesson->SelectMode();
        rig.lesson->RunSelectedStep();
        QVERIFY(rig.journal.isEmpty());
        rig.cb1.index = 6; // beyond the six modes
        rig.lesson->SelectMode();
        rig.lesson->RunSelectedStep();
        QVERIFY(rig.journal.isEmpty());
        QCOMPARE(SwitchState, Word(InPlus));
    }
};

QTEST_GUILESS_MAIN(TestHumpswitchLesson)
#include "tst_humpswitch_lesson.moc"
