// The handlers and the tick sequencer that the three lesson windows share,
// against a stand-in window.
#include "lessons/common/LessonCommands.h"
#include "lessons/common/Sequencer.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "platform/YesNoBox.h"
#include "platform/core/ProgramEnd.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include "lessons/PlayerPlace.h"
#include "shell/TestFolder.h"
#include "support/Fakes.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace lessons;

namespace {

// A lesson window as the shared handlers see it: a recording player, a
// switch position, and throw starts that only write down that they ran.
struct FakeWindow : LessonOperations {
    QWidget widget;
    FakeVideoPlayer player;
    FormSlot<Form> about;
    int state = InPlus;
    QStringList calls;
    // What a throw start does to the switch position (as humpswitch's do).
    int afterMinusStart = InPlus;
    int afterPlusStart = ThrowingToPlus;

    FakeWindow() { widget.setFixedSize(twips::size(15195, 10455)); }
    void Show() override { calls << "Show"; }
    void Hide() override {
        calls << QStringLiteral("Hide (intro %1)")
                     .arg(shell::frmFullTest().isLoaded() && shell::frmFullTest()->isVisible()
                              ? "shown"
                              : "not shown");
    }
    VideoPlayer& MP1() override { return player; }
    QWidget* lessonWidget() override { return &widget; }
    int switchState() const override { return state; }
    void StartThrowToMinus() override {
        calls << "StartThrowToMinus";
        state = afterMinusStart;
    }
    void StartThrowToPlus() override {
        calls << "StartThrowToPlus";
        state = afterPlusStart;
    }
    FormSlotBase& AboutBox() override { return about; }
};

// clang-format off
constexpr SequenceTick Chain[] = {
    {1, 1, 1000},
    {1, 2, 100},
    {NoStage, 0, 1000},
    {1, 4, KeepInterval},
    {NoStage, 0, KeepInterval, true},
};
// clang-format on

} // namespace

class TestLessonCommands : public QObject {
    Q_OBJECT
    TestFolder folder;
    InstalledSound<RecordingSoundDevice> sound;

private slots:
    void initTestCase() { shell::Main(folder.appPath, {}); }

    void cleanup() {
        yesnobox::setAnswerer({});
        programend::setEnder({});
        shell::frmFullTest().unload();
    }

    // One row per tick while StepNo is in the table; the end actions after
    // the last row; nothing for any other StepNo.
    void sequencer() {
        QTimer timer;
        qint16 stepNo = 0;
        QStringList log;
        Sequencer seq(timer, stepNo, Chain,
                      {[&](int c, int s) { log << QStringLiteral("stage %1.%2").arg(c).arg(s); },
                       [&] {
                           log << QStringLiteral("end at %1").arg(stepNo);
                           timer.stop();
                       }});
        seq.tick(); // StepNo 0: not started
        QVERIFY(log.isEmpty());
        QCOMPARE(stepNo, qint16(0));

        seq.start(1000);
        QCOMPARE(stepNo, qint16(1));
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 1000);
        // The intervals are the pacing: no coarse timer slack.
        QCOMPARE(timer.timerType(), Qt::PreciseTimer);
        QList<int> intervals;
        for (int i = 0; i < 5; ++i) {
            seq.tick();
            intervals << timer.interval();
        }
        QCOMPARE(log, QStringList({"stage 1.1", "stage 1.2", "stage 1.4", "end at 6"}));
        QCOMPARE(intervals, QList<int>({1000, 100, 1000, 1000, 1000}));
        QVERIFY(!timer.isActive());
        seq.tick();
        QCOMPARE(stepNo, qint16(6));
        QCOMPARE(log.size(), 4);

        // A start in the middle of a run begins again at the first row.
        seq.start(1000);
        seq.tick();
        seq.tick();
        seq.start(1000);
        QCOMPARE(stepNo, qint16(1));
        QCOMPARE(timer.interval(), 1000);
        seq.tick();
        QCOMPARE(log.last(), QString("stage 1.1"));
    }

    void throwByHandle_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("afterMinusStart");
        QTest::addColumn<QStringList>("starts");
        QTest::newRow("in plus") << InPlus << InPlus << QStringList{"StartThrowToMinus"};
        QTest::newRow("in minus") << InMinus << InPlus << QStringList{"StartThrowToPlus"};
        QTest::newRow("throwing to plus") << ThrowingToPlus << InPlus << QStringList{};
        // The position is read again after the first start.
        QTest::newRow("a start that lands in minus")
            << InPlus << InMinus << QStringList{"StartThrowToMinus", "StartThrowToPlus"};
    }
    void throwByHandle() {
        QFETCH(int, state);
        QFETCH(int, afterMinusStart);
        QFETCH(QStringList, starts);
        FakeWindow w;
        w.state = state;
        w.afterMinusStart = afterMinusStart;
        shell::SoundOn = true;
        sound.device.calls.clear();
        ThrowByHandle(w);
        QCOMPARE(w.calls, starts);
        QCOMPARE(sound.device.files(), QStringList{folder.appPath + "\\data\\wav\\move.wav"});
        QCOMPARE(sound.device.calls.front().flags & snd::Async, 0u);

        shell::SoundOn = false;
        sound.device.calls.clear();
        ThrowByHandle(w);
        QVERIFY(sound.device.calls.empty());
        shell::SoundOn = true;
    }

    // Left - 10000, Top 5000, three times the size, but never larger than
    // the window's client area (15195 x 10455 twips) and never smaller.
    void enlargeOnPlayerEvent_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("normal place") << "10440,5040 2000x3000"
                                      << "440,5000 6000x9000";
        QTest::newRow("would pass the window") << "440,5000 6000x9000"
                                               << "-9560,5000 6970x10455";
        QTest::newRow("at the bound") << "-9560,5000 6970x10455"
                                      << "-19560,5000 6970x10455";
        QTest::newRow("larger than the window") << "1,1 18000x27000"
                                                << "-9999,5000 18000x27000";
        QTest::newRow("wide") << "0,0 6000x1200"
                              << "-10000,5000 15195x3039";
        QTest::newRow("empty") << "0,0 0x0"
                               << "-10000,5000 0x0";
    }
    void enlargeOnPlayerEvent() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        FakeWindow w;
        const auto n = before.split(QRegularExpression("[ ,x]"));
        w.player.left = n[0].toDouble();
        w.player.top = n[1].toDouble();
        w.player.width = n[2].toDouble();
        w.player.height = n[3].toDouble();
        EnlargeVideoOnPlayerEvent(w);
        QCOMPARE(playerPlace(w.player), after);
        QCOMPARE(w.player.log.mid(0, 2),
                 QStringList({QString("Left=%1").arg(w.player.left), "Top=5000"}));
    }

    // The close box (ConfirmClose) and "Выход" (ConfirmExit) ask the same
    // question once; Yes halts and unloads the clip and ends the program,
    // No changes nothing.
    void confirmation_data() {
        QTest::addColumn<bool>("exitButton");
        QTest::newRow("close box") << false;
        QTest::newRow("Выход") << true;
    }
    void confirmation() {
        QFETCH(bool, exitButton);
        FakeWindow w;
        QStringList asked;
        bool yes = false;
        int ends = 0;
        yesnobox::setAnswerer([&](const QString& prompt, const QString& title) {
            asked << title + ": " + prompt;
            return yes;
        });
        programend::setEnder([&] {
            ++ends;
            w.player.log << "ended";
        });
        w.player.clip = "clip";
        bool cancel = false;
        auto ask = [&] { exitButton ? ConfirmExit(w) : ConfirmClose(w, cancel); };
        ask();
        QCOMPARE(cancel, !exitButton);
        QCOMPARE(asked, QStringList{"Подтвердите: Вы уверены что хотите выйти из программы?"});
        QVERIFY(w.player.log.isEmpty());
        QCOMPARE(ends, 0);

        yes = true;
        cancel = false;
        ask();
        QCOMPARE(w.player.log, QStringList({"HaltClip", "ClipFile=", "ended"}));
        QCOMPARE(ends, 1);
        QCOMPARE(asked.size(), 2);
        QVERIFY(!cancel);
    }

    // The clip goes first, then the intro screen is shown, then the lesson
    // window hidden.
    void startFinalTest() {
        shell::ResetTestEngine();
        FakeWindow w;
        w.player.clip = "clip";
        StartFinalTest(w);
        QCOMPARE(w.player.log, QStringList{"ClipFile="});
        QCOMPARE(w.calls, QStringList{"Hide (intro shown)"});
    }

    void clearClipOnResize() {
        FakeWindow w;
        w.player.left = 10440;
        ClearClipOnResize(w);
        QCOMPARE(w.player.log, QStringList{"ClipFile="});
        QCOMPARE(w.player.left, 10440.0);
    }
};

QTEST_MAIN(TestLessonCommands)
#include "tst_lesson_commands.moc"
