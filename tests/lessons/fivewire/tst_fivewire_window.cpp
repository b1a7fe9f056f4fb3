// fivewire's lesson window on real widgets: the start-up, the panels and the
// video zoom, the four runs driven tick by tick with their guards and the
// one-run-at-a-time mend, the step buttons, the exit, the ways out of the
// test and the about box; and the whole lesson on its sample data with every
// picture damaged.
#include "lessons/common/ClickableLabel.h"
#include "lessons/fivewire/FrmAbout.h"
#include "lessons/fivewire/FrmMain.h"
#include "lessons/fivewire/Profile.h"
#include "lessons/fivewire/WindowDesign.h"
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/QtVideoPlayer.h"
#include "platform/Twips.h"
#include "platform/YesNoBox.h"
#include "platform/core/ProgramEnd.h"
#include "shell/PageWindows.h"
#include "shell/QuestionScreen.h"
#include "shell/ResultScreen.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include "lessons/DamagedData.h"
#include "lessons/LessonWindowRig.h"
#include "lessons/PlayerPlace.h"
#include "shell/TestFolder.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace fivewire;
using lessons::ThrowingToPlus;

namespace {

using lessonrig::flushDeletes;

QString lit(const QString& literal) {
    return shell::AppPath + literal;
}
QString plusClip() {
    return lit("\\data\\avi\\plus to minus.avi");
}
QString stagePage(int chain, int stage) {
    return lit(QStringLiteral("\\data\\htm\\%1_%2.htm").arg(chain).arg(stage));
}

QStringList lockOrder(const char* sign) {
    QStringList names;
    for (const char* n : lessons::LockGroupNames)
        names << QString::fromUtf8(n);
    return lessonrig::withSign(names, sign);
}

enum RunKind { ThrowPlus, ThrowMinus, DemoPlus, DemoMinus };

} // namespace

class TestFivewireWindow : public QObject {
    Q_OBJECT
    TestFolder folder;
    QTemporaryDir clips;
    const QString clipFile = clips.path() + "/clip.avi";
    lessonrig::Rig rig;

    // Shows the window as Main does, waits for its first activation and
    // runs the start timer's tick.
    FrmMain* open() {
        frmMain().show();
        FrmMain* m = frmMain().get();
        if (!QTest::qWaitFor([m] { return m->Activated; }))
            return nullptr;
        if (m->timer_START->isActive())
            m->StartLesson();
        return m;
    }

    QPushButton* button(FrmMain* m, const char* name) {
        return m->findChild<QPushButton*>(QString::fromUtf8(name));
    }

    QPushButton* startButton(FrmMain* m, RunKind run) {
        switch (run) {
        case ThrowPlus:
            return m->btnINplus;
        case ThrowMinus:
            return m->btnINminus;
        case DemoPlus:
            return m->btnWARK_to_plus;
        case DemoMinus:
            return m->btnWARK_to_minus;
        }
        return nullptr;
    }
    QTimer* runTimer(FrmMain* m, RunKind run) {
        switch (run) {
        case ThrowPlus:
            return m->Timer3;
        case ThrowMinus:
            return m->Timer4;
        case DemoPlus:
            return m->Timer2;
        case DemoMinus:
            return m->Timer1;
        }
        return nullptr;
    }
    void tick(FrmMain* m, RunKind run) {
        switch (run) {
        case ThrowPlus:
            m->ThrowToPlusTick();
            break;
        case ThrowMinus:
            m->ThrowToMinusTick();
            break;
        case DemoPlus:
            m->PlusDemoTick();
            break;
        case DemoMinus:
            m->MinusDemoTick();
            break;
        }
    }
    QString running(FrmMain* m) {
        QStringList out;
        for (QTimer* t : {m->Timer1, m->Timer2, m->Timer3, m->Timer4})
            if (t->isActive())
                out << t->objectName();
        return out.join('+');
    }

private slots:
    void initTestCase() {
        QVERIFY2(testdata::writeClip(clipFile, {160, 120}, 4), "ffmpeg makes the test clip");
        shell::setProfile(Profile());
        shell::Main(folder.appPath, {});
        rig.install([]() -> LessonWindow* { return frmMain().loaded(); });
    }

    void cleanupTestCase() {
        rig.closeLesson(frmMain());
        rig.uninstall();
    }

    void init() { rig.reset(); }

    void cleanup() {
        lessonrig::Rig::unloadShellWindows();
        frmAbout().unload();
        rig.closeLesson(frmMain());
        shell::Main(folder.appPath, {}); // after the walk on damaged data
    }

    // Load, first activation and StartLesson: the start timer armed once at
    // 100 ms, the base schematic and the plan window, the analysis panel
    // with the start page, the clip of the throw to minus stopped at the
    // normal place, the test panel parked just off the left edge.
    void startUp() {
        frmMain().show();
        FrmMain* m = frmMain().get();
        QVERIFY(m->timer_START->isActive());
        QCOMPARE(m->timer_START->interval(), 100);
        QCOMPARE(SwitchState, lessons::Word(InPlus));
        QVERIFY(shell::SoundOn);
        QCOMPARE(m->Frame2->pos(), twips::point(-3935, 0));
        QVERIFY(QTest::qWaitFor([m] { return m->Activated; }));
        QCOMPARE(m->All_pic->pictureFile(), lit("\\data\\jpg\\all.bmp"));
        QVERIFY(shell::frmPlan().isLoaded() && shell::frmPlan()->isVisible());
        // The start timer's own tick, once.
        QVERIFY(QTest::qWaitFor([m] { return !m->timer_START->isActive(); }));
        QVERIFY(m->isVisible());
        QCOMPARE(m->WB1->CurrentPage(), lit("\\data\\htm\\1.htm"));
        QCOMPARE(m->MP1().ClipFile(), plusClip());
        QVERIFY(!m->player->isPlaying());
        QCOMPARE(playerPlace(m->MP1()), QString("11400,6000 3705x3000"));
        QCOMPARE(m->Frame1->pos(), twips::point(11400, 0));
        QCOMPARE(m->Frame2->pos(), twips::point(-3935, 0));
        QCOMPARE(m->pos(), QPoint(0, 0));
        QCOMPARE(m->size(), twips::size(15135, 10470));
        QCOMPARE(m->windowTitle(), QString("Пятипроводная схема управления стрелкой"));
        QVERIFY(m->BTN_umensh->isEnabled() && m->BTN_uvelich->isEnabled());
        QCOMPARE(running(m), QString());

        // A second activation reloads nothing and opens no plan window.
        shell::frmPlan().unload();
        m->All_pic->loadPicture(lit("\\Data\\JPG\\all_Din+.bmp"));
        m->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m);
        QCOMPARE(m->All_pic->pictureFile(), lit("\\Data\\JPG\\all_Din+.bmp"));
        QVERIFY(!shell::frmPlan().isLoaded());
    }

    void everyControlHasItsNamesAndPlace() {
        FrmMain* m = open();
        QVERIFY(m);
        QSet<QString> names;
        const QStringList unnamed = lessonrig::unnamedControls(m, names);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));

        // name, parent, place (width 0: the size is the control's own)
        struct Row {
            const char* name;
            QWidget* parent;
            QRect place;
        };
        const Row rows[] = {
            {"WB1", m, {0, 9000, 11400, 1425}},
            {"Frame1", m, {11400, 0, 3735, 5775}},
            {"btnOBUCHEN", m, {11520, 9480, 1575, 495}},
            {"btnTEST", m, {11520, 9960, 1575, 495}},
            {"btnPlan", m, {11520, 9000, 1575, 495}},
            {"btnHelp", m, {13200, 9000, 1215, 495}},
            {"btnExit", m, {13560, 9960, 1455, 495}},
            {"BTN_umensh", m, {14520, 9240, 255, 255}},
            {"BTN_uvelich", m, {14880, 9240, 255, 255}},
            {"Метка3", m, {11640, 5760, 3375, 375}},
            {"about", m, {11400, 5880, 135, 135}},
            {"Метка7", m, {14520, 9000, 0, 0}},
            {"btnINplus", m->Frame1, {120, 600, 1695, 495}},
            {"btnINminus", m->Frame1, {1920, 600, 1695, 495}},
            {"btnWARK_to_plus", m->Frame1, {120, 5160, 1695, 495}},
            {"btnWARK_to_minus", m->Frame1, {1920, 5160, 1695, 495}},
            {"Комманда17", m->Frame1, {120, 1200, 3495, 255}},
            {"Комманда6", m->Frame1, {7080, 4800, 1335, 615}},
            {"Комманда9", m->Frame1, {9120, 4800, 1335, 615}},
            {"Метка4", m->Frame1, {1200, 360, 1455, 255}},
            {"Метка1", m->Frame1, {2040, 1680, 1575, 495}},
            {"Метка2", m->Frame1, {120, 1680, 1575, 495}},
            {"btnSTARTtest", m->Frame2, {720, 4920, 1935, 495}},
            {"Метка5", m->Frame2, {120, 360, 3495, 4095}},
            {"Handl1", m->All_pic, {9100, 1500, 0, 0}},
            {"P1", m->All_pic, {11520, 3000, 435, 420}},
            {"Метка8", m->All_pic, {5040, 2760, 255, 255}},
        };
        for (const Row& r : rows) {
            auto* w = r.parent->findChild<QWidget*>(QString::fromUtf8(r.name),
                                                    Qt::FindDirectChildrenOnly);
            QVERIFY2(w, r.name);
            QCOMPARE(w->pos(), twips::point(r.place.x(), r.place.y()));
            if (r.place.width() > 0)
                QCOMPARE(w->size(), twips::size(r.place.width(), r.place.height()));
        }
        // No schematic picture in this folder: the element pictures still
        // lie on the schematic's area.
        QVERIFY(!m->All_pic->hasPicture());
        for (const BoxRow& b : Boxes) {
            auto* box = m->All_pic->findChild<PictureBox*>(QString::fromUtf8(b.name));
            QVERIFY2(box, b.name);
            QVERIFY2(m->All_pic->rect().contains(box->geometry().topLeft()), b.name);
        }
        for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer4"})
            QVERIFY(m->Frame1->findChild<QTimer*>(t));
        QCOMPARE(m->Handl1->toolTip(), QString("Нажми для перевода стрелки"));
        // The window's own pointer on the buttons, the handle and the about
        // hotspot; the standard one on Комманда17.
        for (QWidget* w : std::initializer_list<QWidget*>{m->Handl1, m->about, m->btnExit,
                                                          m->btnINplus, button(m, "Комманда2")})
            QVERIFY2(w->cursor().shape() == Qt::BitmapCursor, qPrintable(w->objectName()));
        QCOMPARE(m->btnRemoveHighlighting->cursor().shape(), Qt::ArrowCursor);
        // Texts with their quotation marks, double blanks and Latin C.
        QCOMPARE(m->findChild<QLabel*>("Метка2")->text(), QString("Перевод из \"--\" в \"+\""));
        QCOMPARE(m->findChild<QLabel*>("Метка1")->text(), QString("Перевод из \"+\" в \"--\""));
        QVERIFY(m->lblTestText->text().contains("18  вопросов"));
        QVERIFY(m->lblTestText->text().contains("Для быстрого увеличения картинки"));
        QCOMPARE(button(m, "Комманда8")->text().at(0), QChar(0x43));
        QCOMPARE(button(m, "Комманда9")->text().at(0), QChar(0x43));
        QCOMPARE(button(m, "Комманда7")->text().at(0), QChar(0x421));
    }

    // The element pictures say in Russian what they show, a contact by its
    // relay; no two say the same.
    void elementNames_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("NPS1") << QString("NPS1") << QString("Контакт реле НПС1");
        QTest::newRow("PPS4") << QString("PPS4") << QString("Контакт реле ППС4");
        QTest::newRow("P1") << QString("P1") << QString("Контакт реле Р1");
        QTest::newRow("OK_n") << QString("OK_n") << QString("Контакт реле ОК (минус)");
        QTest::newRow("Ap3") << QString("Ap3") << QString("Контакт автопереключателя Ап3");
        QTest::newRow("L_yellow") << QString("L_yellow") << QString("Жёлтая лампа");
        QTest::newRow("Handl1") << QString("Handl1") << QString("Рукоятка стрелки");
    }
    void elementNames() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        FrmMain* m = open();
        QVERIFY(m);
        lessonrig::verifyElementNames(m->All_pic, box, name);
    }

    // Fonts as designed: the panel captions bold 9.75, four command buttons
    // bold 8.25, the column headings bold 9.75 and centred, the test text
    // centred; everything else the window's font, inside the panels too
    // ("Убрать выделение" and the test's start button among them).
    void fonts_data() {
        lessonrig::addFontColumns();
        QTest::newRow("Frame1") << "Frame1" << 9.75 << true << false;
        QTest::newRow("Frame2") << "Frame2" << 9.75 << true << false;
        QTest::newRow("btnPlan") << "btnPlan" << 8.25 << true << false;
        QTest::newRow("btnOBUCHEN") << "btnOBUCHEN" << 8.25 << true << false;
        QTest::newRow("btnExit") << "btnExit" << 8.25 << false << false;
        QTest::newRow("Метка3") << "Метка3" << 9.75 << true << true;
        QTest::newRow("Метка2") << "Метка2" << 9.75 << true << true;
        QTest::newRow("Метка4") << "Метка4" << 8.25 << false << false;
        QTest::newRow("Метка5") << "Метка5" << 8.25 << false << true;
        QTest::newRow("Комманда17") << "Комманда17" << 8.25 << false << false;
        QTest::newRow("Комманда2") << "Комманда2" << 8.25 << false << false;
        QTest::newRow("btnINplus") << "btnINplus" << 8.25 << false << false;
        QTest::newRow("btnSTARTtest") << "btnSTARTtest" << 8.25 << false << false;
    }
    void fonts() {
        FrmMain* m = open();
        QVERIFY(m);
        lessonrig::verifyFont(m);
    }

    // The panels hide the schematic behind them: nothing of it shows
    // between their controls.
    void panelsAreOpaque() {
        FrmMain* m = open();
        QVERIFY(m);
        QPixmap dark(m->size());
        dark.fill(Qt::black);
        m->All_pic->setDesignPicture(dark, "dark");
        const QPoint free = twips::point(2800, 450); // between Метка4 and the throw buttons
        QVERIFY(m->grab().toImage().pixelColor(m->Frame1->pos() + free) != QColor(Qt::black));
        QTest::mouseClick(m->btnTEST, Qt::LeftButton);
        QVERIFY(m->grab().toImage().pixelColor(m->Frame2->pos() + twips::point(2800, 4600)) !=
                QColor(Qt::black));
    }

    // "Пройти тест" moves only the panels; "Изучение работы схемы" brings
    // back the start page, reloads the clip of the switch position, and
    // gives the player its normal size where it stands.
    void panels_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("clip");
        QTest::newRow("in plus") << int(InPlus) << "plus to minus.avi";
        QTest::newRow("in minus") << int(InMinus) << "minus to plus.avi";
        QTest::newRow("throwing to plus") << int(ThrowingToPlus) << "minus to plus.avi";
    }
    void panels() {
        QFETCH(int, state);
        QFETCH(QString, clip);
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(button(m, "Комманда13"), Qt::LeftButton);
        const QString page = m->WB1->CurrentPage();
        const QString heldClip = m->MP1().ClipFile();
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QTest::mouseClick(m->btnTEST, Qt::LeftButton);
        QCOMPARE(m->Frame1->pos(), twips::point(-3935, 0));
        QCOMPARE(m->Frame2->pos(), twips::point(11400, 0));
        QCOMPARE(m->WB1->CurrentPage(), page);
        QCOMPARE(m->MP1().ClipFile(), heldClip);

        SwitchState = lessons::Word(state);
        QTest::mouseClick(m->btnOBUCHEN, Qt::LeftButton);
        QCOMPARE(m->Frame1->pos(), twips::point(11400, 0));
        QCOMPARE(m->Frame2->pos(), twips::point(-3935, 0));
        QCOMPARE(m->WB1->CurrentPage(), lit("\\data\\htm\\1.htm"));
        QCOMPARE(m->MP1().ClipFile(), lit("\\data\\avi\\" + clip));
        QVERIFY(!m->player->isPlaying());
        QCOMPARE(playerPlace(m->MP1()), QString("1,1 3705x3000"));
        QVERIFY(!m->BTN_uvelich->isEnabled());
        QVERIFY(m->BTN_umensh->isEnabled());
    }

    // "-" puts the player at its normal place; "+" moves it to the corner
    // and triples what it has, but after the player's own enlarge event no
    // further than the client area (15135 x 10470), in proportion.
    void zoom() {
        FrmMain* m = open();
        QVERIFY(m);
        VideoPlayer& mp = m->MP1();
        QTest::mouseClick(m->BTN_umensh, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("11400,6000 3705x3000"));
        QVERIFY(!m->BTN_umensh->isEnabled() && m->BTN_uvelich->isEnabled());
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("1,1 11115x9000"));
        QVERIFY(m->BTN_umensh->isEnabled() && !m->BTN_uvelich->isEnabled());
        QTest::mouseClick(m->BTN_umensh, Qt::LeftButton);

        QTest::mouseDClick(m->player, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("1400,5000 11115x9000"));
        QVERIFY(m->BTN_uvelich->isEnabled());
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("1,1 12930x10470"));
        QCOMPARE(m->player->size(), twips::size(12930, 10470));
    }

    // Each run tick by tick: the stage's page (none on tick 3), the interval
    // until the next tick, StepNo; at tick 8 the base schematic, the page of
    // the end, the new switch position, the group unlocked in its order, and
    // the clip of the next throw loaded and stopped.
    void runs_data() {
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("chain");
        QTest::addColumn<QList<int>>("intervals");
        QTest::addColumn<QString>("endPage");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("endClip");
        QTest::addColumn<QString>("endPictures");
        const QList<int> quick{1000, 100, 1000, 1000, 5000, 1000, 1000};
        const QList<int> slow{5000, 100, 5000, 5000, 5000, 5000, 5000};
        // The element pictures in drawing order (NPS1-4, PPS1, PPS4, PPS2,
        // PPS3, OK_n, OK_p, PK1, MK1, Z1, SP1, Ap1-4, Handl1, the lamps green,
        // yellow, red): the positions of stage 2_7 or 1_7, none red.
        const QString inPlus = "n3 n1 n1 n3 p4 p1 p1 p1 n6 p1 n2 n1 n4 n4 ap2 ap2 ap2 ap2 handle3 "
                               "green_lamp_ON yellow_lamp red_lamp";
        const QString inMinus = "n3 n1 n1 n3 p3 p2 p2 p2 n6 p2 n1 n2 n4 n4 ap1 ap1 ap1 ap1 handle3 "
                                "green_lamp yellow_lamp_ON red_lamp";
        QTest::newRow("throw to plus") << int(ThrowPlus) << int(InMinus) << 2 << quick << "2_7"
                                       << int(InPlus) << "plus to minus.avi" << inPlus;
        QTest::newRow("throw to minus") << int(ThrowMinus) << int(InPlus) << 1 << quick << "1_7"
                                        << int(InMinus) << "minus to plus.avi" << inMinus;
        QTest::newRow("demo to plus") << int(DemoPlus) << int(InPlus) << 2 << slow << "1"
                                      << int(InPlus) << "plus to minus.avi" << inPlus;
        QTest::newRow("demo to minus") << int(DemoMinus) << int(InMinus) << 1 << slow << "1"
                                       << int(InMinus) << "minus to plus.avi" << inMinus;
    }
    void runs() {
        QFETCH(int, run);
        QFETCH(int, before);
        QFETCH(int, chain);
        QFETCH(QList<int>, intervals);
        QFETCH(QString, endPage);
        QFETCH(int, after);
        QFETCH(QString, endClip);
        QFETCH(QString, endPictures);
        FrmMain* m = open();
        QVERIFY(m);
        SwitchState = lessons::Word(before);
        QList<QWidget*> group;
        for (const char* n : lessons::LockGroupNames)
            group << m->Frame1->findChild<QWidget*>(QString::fromUtf8(n));
        lessonrig::EnabledJournal journal(group);
        QTimer* timer = runTimer(m, RunKind(run));

        QTest::mouseClick(startButton(m, RunKind(run)), Qt::LeftButton);
        QCOMPARE(journal.log, lockOrder("-"));
        QCOMPARE(running(m), timer->objectName());
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(m->StepNo, qint16(1));
        // The demos set the switch where they start from.
        if (run == DemoPlus)
            QCOMPARE(SwitchState, lessons::Word(InMinus));
        if (run == DemoMinus)
            QCOMPARE(SwitchState, lessons::Word(InPlus));
        // Outside the group everything stays usable.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 m->Handl1, button(m, "Комманда17"), m->btnOBUCHEN, m->btnTEST, m->BTN_uvelich,
                 m->btnHELP, m->btnPLAN, m->btnExit, m->about, m->player})
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));

        QList<int> seen;
        for (int k = 1; k <= 7; ++k) {
            const QString pageBefore = m->WB1->CurrentPage();
            tick(m, RunKind(run));
            seen << timer->interval();
            QCOMPARE(m->StepNo, qint16(k + 1));
            QCOMPARE(m->WB1->CurrentPage(), k == 3 ? pageBefore : stagePage(chain, k));
            QVERIFY(timer->isActive());
            QVERIFY(!button(m, "Комманда1")->isEnabled());
        }
        QCOMPARE(seen, intervals);
        tick(m, RunKind(run));
        QCOMPARE(m->StepNo, qint16(9));
        QCOMPARE(running(m), QString());
        QCOMPARE(m->All_pic->pictureFile(), lit("\\data\\jpg\\all.bmp"));
        QCOMPARE(m->WB1->CurrentPage(), lit("\\data\\htm\\" + endPage + ".htm"));
        QCOMPARE(SwitchState, lessons::Word(after));
        QCOMPARE(m->MP1().ClipFile(), lit("\\data\\avi\\" + endClip));
        QVERIFY(!m->player->isPlaying());
        QCOMPARE(journal.log, lockOrder("-") + lockOrder("+"));
        QStringList pictures;
        for (const PictureBox* box : m->boxes)
            pictures
                << QFileInfo(QString(box->pictureFile()).replace('\\', '/')).completeBaseName();
        QCOMPARE(pictures.join(' '), endPictures);
        // A stray tick does nothing.
        tick(m, RunKind(run));
        QCOMPARE(m->StepNo, qint16(9));
    }

    // A refused throw changes nothing: no timer, no lock, no state.
    void refusedThrows_data() {
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("state");
        QTest::newRow("to minus in minus") << int(ThrowMinus) << int(InMinus);
        QTest::newRow("to plus in plus") << int(ThrowPlus) << int(InPlus);
    }
    void refusedThrows() {
        QFETCH(int, run);
        QFETCH(int, state);
        FrmMain* m = open();
        QVERIFY(m);
        SwitchState = lessons::Word(state);
        const qint16 stepNo = m->StepNo;
        QTest::mouseClick(startButton(m, RunKind(run)), Qt::LeftButton);
        QCOMPARE(running(m), QString());
        QCOMPARE(m->StepNo, stepNo);
        QCOMPARE(SwitchState, lessons::Word(state));
        QVERIFY(m->btnINplus->isEnabled() && m->btnINminus->isEnabled());
    }

    // The handle during a run: only the sound during a throw to plus before
    // its tick 7; a fresh start of the throw to minus at tick 1, a second
    // later; and during any other run the one run that goes is the throw it
    // starts.
    void handleDuringARun_data() {
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("timerAfter");
        QTest::addColumn<int>("stepNoAfter");
        QTest::newRow("throw to plus, tick 6") << int(ThrowPlus) << 6 << "Timer3" << 7;
        QTest::newRow("throw to minus, tick 6") << int(ThrowMinus) << 6 << "Timer4" << 1;
        QTest::newRow("throw to minus, tick 7") << int(ThrowMinus) << 7 << "Timer3" << 1;
        QTest::newRow("throw to plus, tick 7") << int(ThrowPlus) << 7 << "Timer4" << 1;
        QTest::newRow("demo to minus") << int(DemoMinus) << 2 << "Timer4" << 1;
        QTest::newRow("demo to plus") << int(DemoPlus) << 4 << "Timer3" << 1;
    }
    void handleDuringARun() {
        QFETCH(int, run);
        QFETCH(int, ticks);
        QFETCH(QString, timerAfter);
        QFETCH(int, stepNoAfter);
        FrmMain* m = open();
        QVERIFY(m);
        SwitchState = run == ThrowPlus ? InMinus : InPlus;
        QTest::mouseClick(startButton(m, RunKind(run)), Qt::LeftButton);
        for (int k = 0; k < ticks; ++k)
            tick(m, RunKind(run));
        rig.sound.device.calls.clear();
        QTest::mouseClick(m->Handl1, Qt::LeftButton);
        QCOMPARE(rig.sound.device.calls.size(), std::size_t(1));
        QCOMPARE(running(m), timerAfter);
        QCOMPARE(m->StepNo, qint16(stepNoAfter));
        if (stepNoAfter == 1)
            QCOMPARE(m->findChild<QTimer*>(timerAfter)->interval(), 1000);
        QVERIFY(!m->btnINplus->isEnabled());
    }

    // A step button writes the switch position, shows its stage and
    // rewinds the clip where marked.  Pressed again while its clip plays:
    // every button but Комманда6 takes the clip back to its start (the clip
    // stages play it from there); Комманда6 only writes InMinus, and the
    // clip plays on.
    void stepButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chain");
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("rewound");
        for (const StepButtonRow& b : StepButtons)
            QTest::newRow(b.name) << QString::fromUtf8(b.name) << b.chain << b.stage
                                  << int(b.switchState)
                                  << (QString::fromUtf8(b.name) != "Комманда6");
    }
    void stepButtons() {
        QFETCH(QString, name);
        QFETCH(int, chain);
        QFETCH(int, stage);
        QFETCH(int, state);
        QFETCH(bool, rewound);
        // Real clips in the folder for this test only, so that the real
        // player's position can be read back.
        const QString avi = folder.appPath + "/data/avi/";
        QDir().mkpath(avi);
        for (const char* name : {"plus to minus.avi", "minus to plus.avi"})
            QVERIFY(QFile::copy(clipFile, avi + name));
        const auto removeClips = qScopeGuard([avi] { QDir(avi).removeRecursively(); });
        FrmMain* m = open();
        QVERIFY(m);
        QPushButton* b = m->Frame1->findChild<QPushButton*>(name);
        QTest::mouseClick(b, Qt::LeftButton);
        m->player->PlayClip();
        QTRY_VERIFY_WITH_TIMEOUT(m->MP1().ClipPosition() > 0.2, 10000);
        const QString clip = m->MP1().ClipFile();

        SwitchState = ThrowingToPlus;
        const QString page = m->WB1->CurrentPage();
        const QString background = m->All_pic->pictureFile();
        const double stood = m->MP1().ClipPosition();
        QTest::mouseClick(b, Qt::LeftButton);
        // Stage 7 sets the same position again after its redraw.
        QCOMPARE(SwitchState, lessons::Word(state));
        QCOMPARE(m->MP1().ClipFile(), clip);
        QCOMPARE(running(m), QString());
        QVERIFY(m->player->isPlaying());
        if (rewound) {
            QTRY_VERIFY(m->MP1().ClipPosition() < stood);
            QCOMPARE(m->WB1->CurrentPage(), stagePage(chain, stage));
        } else {
            QTest::qWait(100);
            QVERIFY(m->MP1().ClipPosition() > stood);
            // Комманда6 writes the position and nothing else.
            QCOMPARE(m->WB1->CurrentPage(), page);
            QCOMPARE(m->All_pic->pictureFile(), background);
            QTest::mouseClick(m->btnINminus, Qt::LeftButton);
            QCOMPARE(running(m), QString());
        }
    }

    // "Убрать выделение": the base schematic, the highlights cleared; the
    // switch position and the page stay, and it works during a run.
    void removeHighlighting() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(button(m, "Комманда5"), Qt::LeftButton);
        QTest::mouseClick(m->btnRemoveHighlighting, Qt::LeftButton);
        QCOMPARE(m->All_pic->pictureFile(), lit("\\data\\jpg\\all.bmp"));
        QCOMPARE(m->WB1->CurrentPage(), stagePage(1, 6));
        QCOMPARE(SwitchState, lessons::Word(InMinus));

        QTest::mouseClick(m->btnINplus, Qt::LeftButton);
        m->ThrowToPlusTick();
        QVERIFY(m->btnRemoveHighlighting->isEnabled());
        QTest::mouseClick(m->btnRemoveHighlighting, Qt::LeftButton);
        QCOMPARE(m->All_pic->pictureFile(), lit("\\data\\jpg\\all.bmp"));
        QCOMPARE(m->WB1->CurrentPage(), stagePage(2, 1));
        QVERIFY(m->Timer3->isActive());
    }

    // "Выход" asks once: No changes nothing, a run goes on; Yes halts and
    // unloads the clip and ends the program without the close box asking
    // again.  The close box asks as well.
    void exit() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(m->btnINminus, Qt::LeftButton);
        m->ThrowToMinusTick();
        rig.answerYes = false;
        QTest::mouseClick(m->btnExit, Qt::LeftButton);
        m->close();
        QCOMPARE(rig.asked,
                 QStringList(2, "Подтвердите: Вы уверены что хотите выйти из программы?"));
        QCOMPARE(rig.ends, 0);
        QVERIFY(m->isVisible());
        QVERIFY(m->Timer4->isActive());
        QCOMPARE(m->MP1().ClipFile(), plusClip());

        rig.answerYes = true;
        QTest::mouseClick(m->btnExit, Qt::LeftButton);
        QCOMPARE(rig.ends, 1);
        QCOMPARE(rig.asked.size(), 3);
        QCOMPARE(m->MP1().ClipFile(), QString());
    }

    // The three ways out of the test, with the size the last hand-back
    // leaves; the player keeps its place.
    void waysOutOfTheTest_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("size");
        QTest::newRow("intro, cmdEXIT") << "exit"
                                        << "3705x3000";
        QTest::newRow("unfinished, cmdRETurn") << "return"
                                               << "4095x3255";
        QTest::newRow("result, cmdEXIT") << "result"
                                         << "3705x3000";
    }
    void waysOutOfTheTest() {
        QFETCH(QString, way);
        QFETCH(QString, size);
        FrmMain* m = open();
        QVERIFY(m);
        shell::frmPlan().unload();
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QTest::mouseClick(m->btnTEST, Qt::LeftButton);
        QTest::mouseClick(m->btnSTARTtest, Qt::LeftButton);
        QVERIFY(!m->isVisible());
        shell::FrmFullTest* intro = shell::frmFullTest().get();
        QVERIFY(intro->LABEL1->text().startsWith(Profile().introText));
        if (way == "exit") {
            QTest::mouseClick(intro->cmdEXIT, Qt::LeftButton);
        } else {
            QTest::mouseClick(intro->cmdSTART, Qt::LeftButton);
            shell::FullTST* q = shell::fullTST().loaded();
            QVERIFY(q);
            if (way == "return") {
                q->close();
                QVERIFY(intro->cmdRETurn->isVisible());
                QTest::mouseClick(intro->cmdRETurn, Qt::LeftButton);
            } else {
                while (shell::fullTST().loaded() && shell::fullTST()->isVisible())
                    q->SubmitAnswer();
                QTest::mouseClick(shell::frmFULLtestEND()->cmdEXIT, Qt::LeftButton);
            }
        }
        QVERIFY(m->isVisible());
        QCOMPARE(playerPlace(m->MP1()), "1,1 " + size);
        QCOMPARE(m->MP1().ClipFile(), plusClip());
        QVERIFY(!m->player->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), m);
        QVERIFY(!shell::frmPlan().isLoaded());
    }

    // The lesson on its sample data with every picture damaged: every step
    // button, the four runs tick by tick, the plan, the help and the about
    // box, and the whole final test with its question pictures.  The steps
    // still show their pages, the damaged pictures show as missing, and what
    // the picture boxes hold is given back when the windows close.
    void damagedPictures_data() { damaged::addDamageRows(); }
    void damagedPictures() {
        QFETCH(QByteArray, replacement);
        QFETCH(QSize, claim);
        QCOMPARE(testdata::readerSize(replacement), claim);
        const damaged::Program program(qEnvironmentVariable("LESSONS_BUILD_DIR") + "/bin/fivewire",
                                       replacement);
        QVERIFY(program.pictures > 0);
        const damaged::Watch watch{claim.isValid()};
        FrmMain* m = open();
        QVERIFY(m);
        QCOMPARE(m->WB1->CurrentPage(), lit("\\data\\htm\\1.htm"));
        QCOMPARE(watch.shown(), QString());

        for (const StepButtonRow& b : StepButtons) {
            const QString pageBefore = m->WB1->CurrentPage();
            QTest::mouseClick(button(m, b.name), Qt::LeftButton);
            // Комманда6 only writes the switch position.
            QCOMPARE(m->WB1->CurrentPage(), QString::fromUtf8(b.name) == "Комманда6"
                                                ? pageBefore
                                                : stagePage(b.chain, b.stage));
            QCOMPARE(watch.shown(), QString());
        }

        struct Walk {
            RunKind run;
            lessons::Word before;
            int chain;
            const char* endPage;
        };
        for (const Walk& w :
             {Walk{ThrowPlus, InMinus, 2, "2_7"}, Walk{ThrowMinus, InPlus, 1, "1_7"},
              Walk{DemoPlus, InPlus, 2, "1"}, Walk{DemoMinus, InMinus, 1, "1"}}) {
            SwitchState = w.before;
            QTest::mouseClick(startButton(m, w.run), Qt::LeftButton);
            for (int k = 1; k <= 8; ++k) {
                const QString pageBefore = m->WB1->CurrentPage();
                tick(m, w.run);
                QCOMPARE(m->StepNo, qint16(k + 1));
                // Tick 3 shows no page; tick 8 ends the run.
                const QString expected = k == 8 ? lit("\\data\\htm\\" + QString(w.endPage) + ".htm")
                                         : k == 3 ? pageBefore
                                                  : stagePage(w.chain, k);
                QCOMPARE(m->WB1->CurrentPage(), expected);
                QCOMPARE(watch.shown(), QString());
            }
            QCOMPARE(running(m), QString());
            QCOMPARE(m->All_pic->pictureFile(), lit("\\data\\jpg\\all.bmp"));
        }

        QCOMPARE(damaged::walkPagesAboutAndTest(m, frmAbout(), watch), QString());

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
        QTest::mouseClick(m->btnPLAN, Qt::LeftButton);
        QVERIFY(shell::frmPlan().isLoaded());

        QTest::mouseClick(m->about, Qt::LeftButton);
        FrmAbout* a = frmAbout().loaded();
        QVERIFY(a && a->isVisible());
        QCOMPARE(a->size(), twips::size(4860, 2700));
        QVERIFY(a->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(a->windowFlags() & Qt::Tool);
        QCOMPARE(a->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(a->Image1->geometry(), twips::rect(0, 0, 2265, 2385));
        QVERIFY(a->Image1->hasPicture());
        for (QLabel* l : {a->Label1, a->Label2, a->Label3}) {
            QVERIFY(!l->text().isEmpty());
            // The whole text shows in the label's place.
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->objectName()));
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));
        }
        QCOMPARE(a->Command1->text(), QString("закрыть"));
        QTest::mouseClick(a->Command1, Qt::LeftButton);
        flushDeletes();
        QVERIFY(!frmAbout().isLoaded());
        QVERIFY(m->isVisible());
    }
};

QTEST_MAIN(TestFivewireWindow)
#include "tst_fivewire_window.moc"
