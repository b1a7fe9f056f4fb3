// humpswitch's lesson window on real widgets: the first activation, the
// panels and the video zoom, the slow-motion throw driven tick by tick, the
// switch handle, the close confirmation, the final test taken from the
// window, the photo window and the about box; and the whole lesson on its
// sample data with every picture damaged.
#include "lessons/common/ClickableLabel.h"
#include "lessons/common/FrmZUN.h"
#include "lessons/humpswitch/FrmMain.h"
#include "lessons/humpswitch/FrmSGPic.h"
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/QtVideoPlayer.h"
#include "platform/Twips.h"
#include "platform/YesNoBox.h"
#include "platform/core/DataPath.h"
#include "platform/core/ProgramEnd.h"
#include "shell/PageWindows.h"
#include "shell/QuestionScreen.h"
#include "shell/ResultScreen.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/Profile.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include "lessons/DamagedData.h"
#include "lessons/LessonWindowRig.h"
#include "lessons/PlayerPlace.h"
#include "support/Fakes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace humpswitch;

namespace {

QString lit(const char* literal) {
    return shell::AppPath + QString::fromUtf8(literal);
}

QString plusClip() {
    return lit("\\data\\avi\\plus to minus.avi");
}
QString minusClip() {
    return lit("\\data\\avi\\minus to plus.avi");
}

const LessonState& snapshot(int mode, int step) {
    return StepSnapshots[stepIndex(mode, step)].snapshot;
}

// The student's pick of an item in a drop-down list.
void pick(QComboBox* cb, int index) {
    cb->showPopup();
    QAbstractItemView* view = cb->view();
    QVERIFY(QTest::qWaitFor([view] { return view->isVisible(); }));
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QVERIFY(QTest::qWaitFor([view] { return !view->isVisible(); }));
}

const QStringList LockOrder{"SG_PIC", "btnINplus", "btnINminus", "CB1", "CB2"};

} // namespace

class TestHumpswitchWindow : public QObject {
    Q_OBJECT
    QString appPath;
    QList<QSize> photoSizes;
    lessonrig::Rig rig;

    FrmMain* w() { return frmMain().loaded(); }

    // Shows the lesson window as Main does and waits for its first
    // activation to end.
    FrmMain* open() {
        frmMain().show();
        FrmMain* m = frmMain().get();
        if (!QTest::qWaitFor([m] { return m->Activated; }))
            return nullptr;
        return m;
    }

private slots:
    void initTestCase() {
        shell::ProgramProfile p;
        p.name = "humpswitch";
        shell::setProfile(p);
        // The sample data folder the build puts beside the program.
        appPath = qEnvironmentVariable("LESSONS_BUILD_DIR") + "/bin/humpswitch";
        QVERIFY2(QDir(appPath + "/data").exists(), qPrintable(appPath));
        shell::Main(appPath, {});
        for (const char* photo : {"\\data\\jpg\\sg\\_1.jpg", "\\data\\jpg\\sg\\_2.jpg"}) {
            QImageReader reader(datapath::resolve(lit(photo)));
            photoSizes << reader.size();
            QVERIFY(reader.size().isValid());
        }
        QVERIFY(photoSizes[0] != photoSizes[1]);
        rig.install([]() -> LessonWindow* { return frmMain().loaded(); });
    }

    void cleanupTestCase() {
        rig.closeLesson(frmMain());
        rig.uninstall();
    }

    void init() { rig.reset(); }

    void cleanup() {
        lessonrig::Rig::unloadShellWindows();
        frmSG_pic().unload();
        lessons::frmZUN().unload();
        rig.closeLesson(frmMain());
        shell::Main(appPath, {}); // after the walk on damaged data
    }

    // The end of the first activation: step 1.1 of mode 1, the clip of the
    // throw to minus loaded and stopped at its normal place, the analysis
    // panel shown, the plan window in front.
    void firstActivation() {
        FrmMain* m = open();
        QVERIFY(m);
        QVERIFY(shell::SoundOn);
        QCOMPARE(m->pos(), QPoint(0, 0));
        QCOMPARE(m->size(), twips::size(15195, 10455));

        QCOMPARE(m->CB1->count(), 6);
        QCOMPARE(m->CB1->currentText(), QString("Перевод из + в -"));
        QCOMPARE(m->CB2->count(), 10);
        QCOMPARE(m->CB2->currentIndex(), 0);
        QCOMPARE(m->CB2->currentText(), QString("Исходное состояние стрелка в +"));
        QCOMPARE(SwitchState, Word(InPlus));
        QVERIFY(CircuitState == snapshot(1, 1));

        QCOMPARE(m->All_pic->pictureFile(), lit("\\data\\jpg\\shem\\1\\1.bmp"));
        QString expected[BoxCount];
        QCOMPARE(m->All_pic->size(), twips::size(10335, 10500)); // the schematic keeps its size
        QCOMPARE(m->WB1->CurrentPage(), lit("\\data\\htm\\1\\1.htm"));
        QCOMPARE(m->WB_analiz->CurrentPage(), lit("\\data\\htm\\analiz.htm"));
        // Every element picture is that of step 1.1.
        for (const PictureLoad& load : SchemePictures(snapshot(1, 1)))
            expected[load.box] = load.file;
        for (int b = 0; b < BoxCount; ++b)
            QCOMPARE(m->boxes[std::size_t(b)]->pictureFile(), expected[b]);
        QCOMPARE(m->HANDL1->pictureFile(), lit("\\Data\\JPG\\kont\\19.bmp"));

        QCOMPARE(m->MP1().ClipFile(), plusClip());
        QVERIFY(!m->player->isPlaying());
        QCOMPARE(playerPlace(m->MP1()), QString("10440,5040 2000x3000"));
        QCOMPARE(m->Frame1->pos(), twips::point(10320, 0));
        QCOMPARE(m->Frame2->pos(), twips::point(-5015, 0));
        QVERIFY(m->BTN_umensh->isEnabled());
        QVERIFY(m->BTN_uvelich->isEnabled());
        QVERIFY(!m->Timer3->isActive());
        QVERIFY(!m->Timer4->isActive());

        QVERIFY(shell::frmPlan().isLoaded());
        QVERIFY(shell::frmPlan().get()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), shell::frmPlan().get());

        // Closing the plan window activates the lesson window again; that
        // repeats nothing.
        const int pagesBefore = m->CB2->count();
        QTest::mouseClick(shell::frmPlan().get()->btnExit(), Qt::LeftButton);
        m->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m);
        QVERIFY(!shell::frmPlan().isLoaded());
        QCOMPARE(m->CB2->count(), pagesBefore);
    }

    void everyControlHasItsNames() {
        FrmMain* m = open();
        QVERIFY(m);
        QSet<QString> names;
        const QStringList unnamed = lessonrig::unnamedControls(m, names);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        for (const BoxRow& b : Boxes) {
            auto* box = m->All_pic->findChild<PictureBox*>(QString::fromUtf8(b.box));
            QVERIFY(box);
            QCOMPARE(box->pos(), twips::point(b.left, b.top));
        }
        for (const char* n :
             {"All_pic",   "SG_PIC",     "Frame1", "WB_analiz",    "CB1",        "CB2",
              "btnINplus", "btnINminus", "Frame2", "btnSTARTtest", "btnPLAN",    "btnOBUCHEN",
              "btnTEST",   "btnHELP",    "about",  "btnExit",      "BTN_umensh", "BTN_uvelich",
              "MP1",       "WB1",        "HANDL1"})
            QVERIFY2(names.contains(n), n);
        QCOMPARE(m->findChild<QTimer*>("Timer3"), m->Timer3);
        QCOMPARE(m->findChild<QTimer*>("Timer4"), m->Timer4);
        // The two labels that open the photo window.
        QCOMPARE(m->SG_PIC->text(), QString("СГ-76М"));
        QCOMPARE(m->SG_PIC->toolTip(), QString("Нажми, увидишь фото блока СГ-76М"));
        QCOMPARE(m->lblML->text(), QString("МЛ"));
        QCOMPARE(m->lblML->pos(), twips::point(720, 0));
        const QList<QLabel*> labels = m->findChildren<QLabel*>();
        QCOMPARE(std::count_if(labels.begin(), labels.end(),
                               [](QLabel* l) { return l->text() == "ЗМТ"; }),
                 2);
    }

    // A background picture smaller than the schematic leaves the rest of the
    // schematic white, as the paper it is drawn on, wherever no label or
    // element picture stands.
    void schematicIsWhiteAroundASmallPicture() {
        FrmMain* m = open();
        QVERIFY(m);
        QTemporaryDir dir;
        QImage small(300, 300, QImage::Format_RGB32);
        small.fill(Qt::blue);
        QVERIFY(small.save(dir.path() + "/small.bmp", "BMP"));
        m->All_pic->loadPicture(dir.path() + "\\small.bmp");
        QCOMPARE(m->All_pic->size(), twips::size(10335, 10500));

        const QRect schematic = m->All_pic->geometry();
        const QImage shown = m->grab(schematic).toImage();
        int bare = 0;
        for (int y = 0; y < schematic.height(); y += 7)
            for (int x = 0; x < schematic.width(); x += 7) {
                const QPoint p(x, y);
                if (m->childAt(schematic.topLeft() + p) != m->All_pic)
                    continue; // a label, an element picture, a panel, the page
                const QColor expected = x < 300 && y < 300 ? Qt::blue : Qt::white;
                QVERIFY2(shown.pixelColor(p) == expected,
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
                ++bare;
            }
        QVERIFY(bare > 1000);
    }

    // "Пройти тест" parks the analysis panel and changes nothing else;
    // "Изучение работы схемы" brings it back with the study page, the clip of
    // the switch position reloaded, and the video at its normal place.
    void panels() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QTest::mouseClick(m->btnTEST, Qt::LeftButton);
        QCOMPARE(m->Frame1->pos(), twips::point(-5015, 0));
        QCOMPARE(m->Frame2->pos(), twips::point(10320, 0));
        QCOMPARE(m->WB1->CurrentPage(), lit("\\data\\htm\\1\\1.htm"));
        QCOMPARE(m->MP1().ClipFile(), plusClip());
        QCOMPARE(playerPlace(m->MP1()), QString("1,1 6000x9000"));

        SwitchState = InMinus;
        QTest::mouseClick(m->btnOBUCHEN, Qt::LeftButton);
        QCOMPARE(m->Frame1->pos(), twips::point(10320, 0));
        QCOMPARE(m->Frame2->pos(), twips::point(-5015, 0));
        QCOMPARE(m->WB1->CurrentPage(), lit("\\data\\htm\\1.htm"));
        QCOMPARE(m->MP1().ClipFile(), minusClip());
        QCOMPARE(playerPlace(m->MP1()), QString("10440,5040 2000x3000"));
        QVERIFY(m->BTN_uvelich->isEnabled());
        QVERIFY(!m->BTN_umensh->isEnabled());
        QVERIFY(!m->VideoBig());
        // The schematic stays at its step.
        QVERIFY(CircuitState == snapshot(1, 1));
    }

    // "-" before "+" only puts the player at its place; "+" triples what the
    // player has at that moment and is then disabled; "-" brings it back.
    void zoomButtons() {
        FrmMain* m = open();
        QVERIFY(m);
        VideoPlayer& mp = m->MP1();
        mp.setLeft(200);
        QTest::mouseClick(m->BTN_umensh, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("10440,5040 2000x3000"));
        QVERIFY(!m->BTN_umensh->isEnabled());
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("1,1 6000x9000"));
        QVERIFY(m->VideoBig());
        QVERIFY(!m->BTN_uvelich->isEnabled());
        QVERIFY(m->BTN_umensh->isEnabled());
        QCOMPARE(m->focusWidget(), m->CB2);
        // A redraw with the other clip places it big as well.
        SwitchState = InMinus;
        m->lesson().RedrawScheme();
        QCOMPARE(mp.ClipFile(), minusClip());
        QCOMPARE(playerPlace(mp), QString("1,1 6000x9000"));
        QTest::mouseClick(m->BTN_umensh, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("10440,5040 2000x3000"));
        QVERIFY(!m->VideoBig());

        // The player event, then "+": the enlarged size tripled again.
        QTest::mouseDClick(m->player, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("440,5000 6000x9000"));
        QVERIFY(m->BTN_uvelich->isEnabled());
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("1,1 18000x27000"));
    }

    // The player event moves and triples the player, but stops growing at
    // the window's client area (it used to grow until the numbers broke).
    void playerEventGrowthIsBounded() {
        FrmMain* m = open();
        QVERIFY(m);
        VideoPlayer& mp = m->MP1();
        QTest::mouseDClick(m->player, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("440,5000 6000x9000"));
        QVERIFY(!m->VideoBig());
        QVERIFY(m->BTN_uvelich->isEnabled());
        for (const char* expected : {"-9560,5000 6970x10455", "-19560,5000 6970x10455"}) {
            mp.PlayerEnlargeEvent(1, 0, 100, 100);
            QCOMPARE(playerPlace(mp), QString(expected));
        }
        for (int i = 0; i < 60; ++i)
            mp.PlayerEnlargeEvent(1, 0, 100, 100);
        QCOMPARE(mp.Height(), 10455.0);
        QCOMPARE(m->player->height(), twips::toPx(10455));
    }

    // A resize empties the player; it stays where it is, and the next redraw
    // loads the clip again.
    void resizeUnloadsTheClip() {
        FrmMain* m = open();
        QVERIFY(m);
        QResizeEvent e(m->size(), m->size());
        QApplication::sendEvent(m, &e);
        QCOMPARE(m->MP1().ClipFile(), QString());
        QCOMPARE(playerPlace(m->MP1()), QString("10440,5040 2000x3000"));
        m->lesson().RedrawScheme();
        QCOMPARE(m->MP1().ClipFile(), plusClip());
    }

    // A throw to minus from the start state, tick by tick: steps 1.1 to 1.10,
    // the lesson controls locked meanwhile, SwitchState 2 at the end, the
    // lists unchanged.
    void throwToMinusTickByTick() {
        FrmMain* m = open();
        QVERIFY(m);
        pick(m->CB1, 3); // mode 4, so that the lists are not on the throw's own steps
        QCOMPARE(m->CB1->currentIndex(), 3);
        QCOMPARE(m->CB2->currentText(), QString("Нагрев ТЭ"));
        QVERIFY(CircuitState == snapshot(4, 1));
        SwitchState = InPlus;
        lessonrig::EnabledJournal journal{m->SG_PIC, m->btnINplus, m->btnINminus, m->CB1, m->CB2};

        QTest::mouseClick(m->btnINminus, Qt::LeftButton);
        QCOMPARE(journal.log, lessonrig::withSign(LockOrder, "-"));
        QCOMPARE(m->StepNo, qint16(1));
        QVERIFY(m->Timer4->isActive());
        QCOMPARE(m->Timer4->interval(), 1000);
        QVERIFY(!m->Timer3->isActive());
        // Outside the group everything stays usable.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 m->HANDL1, m->lblML, m->btnOBUCHEN, m->btnTEST, m->BTN_uvelich, m->btnHELP,
                 m->btnPLAN, m->btnExit, m->about, m->player})
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));

        for (int k = 1; k <= 10; ++k) {
            m->ThrowToMinusTick();
            QVERIFY(CircuitState == snapshot(1, k));
            QCOMPARE(m->All_pic->pictureFile(), lit(qPrintable(BackgroundLiteral(1, k))));
            QCOMPARE(m->WB1->CurrentPage(), lit(qPrintable(PageLiteral(1, k))));
            QCOMPARE(m->StepNo, qint16(k + 1));
            QCOMPARE(m->Timer4->interval(), 5000);
            QCOMPARE(m->MP1().ClipFile(), plusClip());
            // Step 5 starts the clip; the later steps want the same clip and
            // leave it playing.
            QCOMPARE(m->player->isPlaying(), k >= 5);
            if (k < 10) {
                QCOMPARE(SwitchState, Word(InPlus));
                QVERIFY(m->Timer4->isActive());
                QVERIFY(!m->CB1->isEnabled());
            }
        }
        QVERIFY(!m->Timer4->isActive());
        QCOMPARE(SwitchState, Word(InMinus));
        QCOMPARE(journal.log,
                 lessonrig::withSign(LockOrder, "-") + lessonrig::withSign(LockOrder, "+"));
        QCOMPARE(m->CB1->currentIndex(), 3);
        QCOMPARE(m->CB2->currentIndex(), 0);
        QCOMPARE(m->CB2->count(), 6);
        // A stray tick after the end does nothing.
        m->ThrowToMinusTick();
        QCOMPARE(m->StepNo, qint16(11));
        QVERIFY(CircuitState == snapshot(1, 10));

        // The handle now throws back to plus: steps 2.1 to 2.10 while the
        // handle only sounds, then the switch in plus.
        QTest::mouseClick(m->HANDL1, Qt::LeftButton);
        QCOMPARE(SwitchState, Word(ThrowingToPlus));
        QVERIFY(m->Timer3->isActive());
        QCOMPARE(m->Timer3->interval(), 1000);
        QVERIFY(!m->btnINplus->isEnabled());
        for (int k = 1; k <= 10; ++k) {
            if (k == 3) {
                rig.sound.device.calls.clear();
                QTest::mouseClick(m->HANDL1, Qt::LeftButton);
                QCOMPARE(rig.soundNames(), QStringList{"move.wav"});
                QCOMPARE(m->StepNo, qint16(3));
            }
            m->ThrowToPlusTick();
            QVERIFY(CircuitState == snapshot(2, k));
            QCOMPARE(m->MP1().ClipFile(), minusClip());
        }
        QVERIFY(!m->Timer3->isActive());
        QCOMPARE(SwitchState, Word(InPlus));
        QVERIFY(m->btnINplus->isEnabled());
    }

    // The buttons start their throw whatever the switch position.
    void throwButtonsInAnyPosition_data() {
        QTest::addColumn<bool>("toMinus");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("to minus in minus") << true << int(InMinus) << int(InMinus);
        QTest::newRow("to plus in plus") << false << int(InPlus) << int(InPlus);
        QTest::newRow("to plus in plus, throwing") << false << int(ThrowingToPlus) << int(InPlus);
    }
    void throwButtonsInAnyPosition() {
        QFETCH(bool, toMinus);
        QFETCH(int, before);
        QFETCH(int, after);
        FrmMain* m = open();
        QVERIFY(m);
        SwitchState = Word(before);
        QTest::mouseClick(toMinus ? m->btnINminus : m->btnINplus, Qt::LeftButton);
        for (int k = 0; k < 10; ++k)
            toMinus ? m->ThrowToMinusTick() : m->ThrowToPlusTick();
        QCOMPARE(SwitchState, Word(after));
        QVERIFY(CircuitState == snapshot(toMinus ? 1 : 2, 10));
        QVERIFY(m->CB2->isEnabled());
    }

    // A click on the handle after the sixth tick of a throw to minus plays
    // the sound and starts the throw again from step 1.1, a second later.
    void handleDuringAThrowToMinus() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(m->btnINminus, Qt::LeftButton);
        for (int k = 0; k < 6; ++k)
            m->ThrowToMinusTick();
        QCOMPARE(m->StepNo, qint16(7));
        QCOMPARE(m->Timer4->interval(), 5000);
        rig.sound.device.calls.clear();
        QTest::mouseClick(m->HANDL1, Qt::LeftButton);
        QCOMPARE(rig.soundNames(), QStringList{"move.wav"});
        QCOMPARE(rig.sound.device.calls.front().flags & snd::Async, 0u); // played to its end
        QCOMPARE(m->StepNo, qint16(1));
        QCOMPARE(m->Timer4->interval(), 1000);
        QVERIFY(m->Timer4->isActive());
        QVERIFY(!m->Timer3->isActive());
        QVERIFY(!m->CB2->isEnabled());
        m->ThrowToMinusTick();
        QVERIFY(CircuitState == snapshot(1, 1));
    }

    // No keeps the window, its step and a running throw; Yes halts and
    // unloads the clip and ends the program.
    void closeConfirmation() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(m->btnINminus, Qt::LeftButton);
        m->ThrowToMinusTick();
        m->ThrowToMinusTick();

        rig.answerYes = false;
        QTest::mouseClick(m->btnExit, Qt::LeftButton);
        m->close(); // the close box asks as well
        QCOMPARE(rig.asked,
                 QStringList(2, "Подтвердите: Вы уверены что хотите выйти из программы?"));
        QCOMPARE(rig.ends, 0);
        QVERIFY(frmMain().isLoaded());
        QVERIFY(m->isVisible());
        QVERIFY(m->Timer4->isActive());
        QCOMPARE(m->StepNo, qint16(3));
        QVERIFY(CircuitState == snapshot(1, 2));
        QCOMPARE(m->MP1().ClipFile(), plusClip());

        rig.answerYes = true;
        QTest::mouseClick(m->btnExit, Qt::LeftButton);
        QCOMPARE(rig.ends, 1);
        QCOMPARE(rig.asked.size(), 3);
        QCOMPARE(rig.clipAtEnd, QString());
        QVERIFY(!m->player->isPlaying());
    }

    // Yes in the real program: the process ends at once with code 0, and no
    // handler runs after the answer (see closeChild below).
    void yesEndsTheProcessAtOnce() {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HUMPSWITCH_CLOSE_CHILD", appPath);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(out, QString("asked\n"));
    }

    // "Начать тест" during a throw: the clip is unloaded, the intro screen
    // shown, the window hidden; the throw goes on in the hidden window.
    void finalTestDuringAThrow() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(m->btnINminus, Qt::LeftButton);
        m->ThrowToMinusTick();
        m->ThrowToMinusTick();
        QTest::mouseClick(m->btnTEST, Qt::LeftButton);
        QVERIFY(m->Timer4->isActive());
        QTest::mouseClick(m->btnSTARTtest, Qt::LeftButton);
        QCOMPARE(m->MP1().ClipFile(), QString());
        QVERIFY(shell::frmFullTest().isLoaded());
        QVERIFY(shell::frmFullTest().get()->isVisible());
        QVERIFY(!m->isVisible());
        QVERIFY(m->Timer4->isActive());
        for (int k = 3; k <= 10; ++k) {
            m->ThrowToMinusTick();
            if (k == 3)
                QCOMPARE(m->MP1().ClipFile(), plusClip()); // the redraw reloads it
        }
        QVERIFY(!m->Timer4->isActive());
        QCOMPARE(SwitchState, Word(InMinus));
        QVERIFY(m->CB1->isEnabled());
        QVERIFY(!m->isVisible());
    }

    // A whole test taken from the window: back in the lesson, the lists and
    // the schematic show what they showed, and nothing of the start runs
    // again.
    void wholeTestAndBack() {
        FrmMain* m = open();
        QVERIFY(m);
        shell::frmPlan().unload();
        pick(m->CB1, 2);
        pick(m->CB2, 3);
        QCOMPARE(m->CB2->currentText(), QString("Открытие тиристора МТ"));
        QVERIFY(CircuitState == snapshot(3, 4));
        const QString background = m->All_pic->pictureFile();

        QTest::mouseClick(m->btnTEST, Qt::LeftButton);
        QTest::mouseClick(m->btnSTARTtest, Qt::LeftButton);
        QVERIFY(!m->isVisible());
        shell::FrmFullTest* intro = shell::frmFullTest().get();
        QTest::mouseClick(intro->cmdSTART, Qt::LeftButton);
        shell::FullTST* q = shell::fullTST().loaded();
        QVERIFY(q);
        int answered = 0;
        while (shell::fullTST().loaded() && shell::fullTST().loaded()->isVisible() &&
               answered < 250) {
            QTest::mouseClick(q->OKKEY, Qt::LeftButton);
            ++answered;
        }
        QVERIFY(answered > 1);
        shell::FrmFULLtestEND* end = shell::frmFULLtestEND().loaded();
        QVERIFY(end && end->isVisible());
        QTest::mouseClick(end->cmdEXIT, Qt::LeftButton);

        QVERIFY(m->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), m);
        QVERIFY(!shell::frmPlan().isLoaded());
        QCOMPARE(m->CB1->currentIndex(), 2);
        QCOMPARE(m->CB2->currentIndex(), 3);
        QCOMPARE(m->CB2->count(), 12);
        QVERIFY(CircuitState == snapshot(3, 4));
        QCOMPARE(m->All_pic->pictureFile(), background);
        QCOMPARE(m->Frame2->pos(), twips::point(10320, 0));
        // The hand-back's player: the clip of the throw to minus, stopped,
        // disabled, at the result screen's size.
        QCOMPARE(m->MP1().ClipFile(), plusClip());
        QVERIFY(!m->player->isEnabled());
        QCOMPARE(m->MP1().Height(), 3000.0);
        QCOMPARE(m->MP1().Width(), 2295.0);
    }

    // Clicks on the photo alternate the two photos and the window follows
    // their sizes; a new opening starts with photo 1; during a throw
    // "СГ-76М" is locked while "МЛ" still opens the window.
    void photoWindow() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(m->SG_PIC, Qt::LeftButton);
        FrmSG_pic* p = frmSG_pic().loaded();
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->windowTitle(), QString("Фото блока СГ-76М"));
        QCOMPARE(p->pic_sg->toolTip(), QString("Нажми, покажу другую картинку "));
        const QString one = lit("\\data\\jpg\\sg\\_1.jpg"), two = lit("\\data\\jpg\\sg\\_2.jpg");
        QCOMPARE(p->pic_sg->pictureFile(), one);
        QCOMPARE(p->PhotoNo, qint16(1));
        // The outer size, frame included, is the photo's.
        QCOMPARE(p->frameGeometry().size(), photoSizes[0]);
        QTest::mouseClick(p->pic_sg, Qt::LeftButton);
        QCOMPARE(p->pic_sg->pictureFile(), two);
        QCOMPARE(p->frameGeometry().size(), photoSizes[1]);
        QTest::mouseClick(p->pic_sg, Qt::LeftButton);
        QCOMPARE(p->pic_sg->pictureFile(), one);
        QCOMPARE(p->frameGeometry().size(), photoSizes[0]);
        QTest::mouseClick(p->pic_sg, Qt::LeftButton);

        // Opening it while it is shown keeps its photo.
        QTest::mouseClick(m->lblML, Qt::LeftButton);
        QCOMPARE(frmSG_pic().loaded(), p);
        QCOMPARE(p->PhotoNo, qint16(2));
        p->close();
        lessonrig::flushDeletes();
        QVERIFY(!frmSG_pic().isLoaded());

        QTest::mouseClick(m->btnINplus, Qt::LeftButton);
        QVERIFY(!m->SG_PIC->isEnabled());
        QTest::mouseClick(m->SG_PIC, Qt::LeftButton);
        QVERIFY(!frmSG_pic().isLoaded());
        QTest::mouseClick(m->lblML, Qt::LeftButton);
        QVERIFY(frmSG_pic().isLoaded());
        QCOMPARE(frmSG_pic().get()->PhotoNo, qint16(1));
    }

    // The lesson on its sample data with every picture damaged: every step
    // of every mode picked from the lists, the throw to minus and the
    // handle's throw back tick by tick, the photo window with both photos,
    // the plan, the help and the about box, and the whole final test with
    // its question pictures.  The steps still show their pages, the damaged
    // pictures show as missing, and what the picture boxes hold is given
    // back when the windows close.
    void damagedPictures_data() { damaged::addDamageRows(); }
    void damagedPictures() {
        QFETCH(QByteArray, replacement);
        QFETCH(QSize, claim);
        QCOMPARE(testdata::readerSize(replacement), claim);
        const damaged::Program program(appPath, replacement);
        QVERIFY(program.pictures > 0);
        const damaged::Watch watch{claim.isValid()};
        FrmMain* m = open();
        QVERIFY(m);
        shell::frmPlan().unload();
        QCOMPARE(m->WB1->CurrentPage(), lit("\\data\\htm\\1\\1.htm"));
        QCOMPARE(watch.shown(), QString());

        for (int mode = 1; mode <= ModeCount; ++mode) {
            pick(m->CB1, mode - 1);
            QCOMPARE(m->CB2->count(), Modes[mode - 1].steps);
            for (int step = 1; step <= Modes[mode - 1].steps; ++step) {
                pick(m->CB2, step - 1);
                QVERIFY(CircuitState == snapshot(mode, step));
                QCOMPARE(m->WB1->CurrentPage(), shell::AppPath + PageLiteral(mode, step));
                QCOMPARE(m->All_pic->pictureFile(), shell::AppPath + BackgroundLiteral(mode, step));
                QCOMPARE(watch.shown(), QString());
            }
        }

        SwitchState = InPlus;
        QTest::mouseClick(m->btnINminus, Qt::LeftButton);
        for (int k = 1; k <= 10; ++k) {
            m->ThrowToMinusTick();
            QCOMPARE(m->WB1->CurrentPage(), shell::AppPath + PageLiteral(1, k));
            QCOMPARE(watch.shown(), QString());
        }
        QCOMPARE(SwitchState, Word(InMinus));
        QTest::mouseClick(m->HANDL1, Qt::LeftButton);
        for (int k = 1; k <= 10; ++k) {
            m->ThrowToPlusTick();
            QCOMPARE(m->WB1->CurrentPage(), shell::AppPath + PageLiteral(2, k));
            QCOMPARE(watch.shown(), QString());
        }
        QCOMPARE(SwitchState, Word(InPlus));

        QTest::mouseClick(m->SG_PIC, Qt::LeftButton);
        FrmSG_pic* p = frmSG_pic().loaded();
        QVERIFY(p && p->isVisible());
        QTest::mouseClick(p->pic_sg, Qt::LeftButton);
        QCOMPARE(p->pic_sg->pictureFile(), lit("\\data\\jpg\\sg\\_2.jpg"));
        QCOMPARE(watch.shown(), QString());
        frmSG_pic().unload();

        QCOMPARE(damaged::walkPagesAboutAndTest(m, lessons::frmZUN(), watch), QString());

        lessonrig::Rig::unloadShellWindows();
        rig.closeLesson(frmMain());
        QCOMPARE(PictureBox::heldBytes(), watch.held);
    }

    void helpPlanAndAbout() {
        FrmMain* m = open();
        QVERIFY(m);
        shell::frmPlan().unload();
        QTest::mouseClick(m->btnHELP, Qt::LeftButton);
        QVERIFY(shell::frmHelp().isLoaded());
        QCOMPARE(shell::frmHelp().get()->WB2()->CurrentPage(), lit("\\data\\htm\\help.htm"));
        QTest::mouseClick(m->btnPLAN, Qt::LeftButton);
        QVERIFY(shell::frmPlan().isLoaded());
        QCOMPARE(shell::frmPlan().get()->WB2()->CurrentPage(), lit("\\data\\htm\\plan.htm"));

        QTest::mouseClick(m->about, Qt::LeftButton);
        lessons::FrmZUN* z = lessons::frmZUN().loaded();
        QVERIFY(z && z->isVisible());
        QCOMPARE(z->windowTitle(), QString("about"));
        QCOMPARE(z->size(), twips::size(4755, 2880));
        QVERIFY(z->windowFlags() & Qt::Tool);
        QVERIFY(z->Label2->font().bold());
        for (QLabel* l : {z->Label1, z->Label2, z->Label3})
            QVERIFY(!l->text().isEmpty());
        QCOMPARE(z->Label2->pos(), twips::point(2520, 1200));
    }
};

namespace {

// The child of yesEndsTheProcessAtOnce: opens the lesson, answers Yes to
// the close box and reports what happens after.  Output after the answer
// would mean that the program went on.
int closeChild(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::Main(qEnvironmentVariable("HUMPSWITCH_CLOSE_CHILD"), {});
    frmMain().show();
    FrmMain* m = frmMain().get();
    if (!QTest::qWaitFor([m] { return m->Activated; }))
        return 2;
    // A throw whose timer would tick at the next turn of the event loop,
    // and a queued call: neither may run after the answer.
    QTest::mouseClick(m->btnINminus, Qt::LeftButton);
    m->Timer4->setInterval(0);
    QTimer::singleShot(0, [] { std::printf("queued handler ran\n"); });
    QObject::connect(m->Timer4, &QTimer::timeout, [] { std::printf("tick ran\n"); });
    yesnobox::setAnswerer([](const QString&, const QString&) {
        std::printf("asked\n");
        return true;
    });
    m->close();
    std::printf("went on after the answer\n");
    return 3;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("HUMPSWITCH_CLOSE_CHILD"))
        return closeChild(argc, argv);
    QApplication app(argc, argv);
    TestHumpswitchWindow t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_humpswitch_window.moc"
