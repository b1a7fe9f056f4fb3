// twowire's lesson window on real widgets and its sample data: the start-up,
// the panels and the size buttons, the step buttons, the four runs driven
// tick by tick with the switch handle clicked during each, the refused
// throws, the ways out of the final test and twowire's own test screens; and
// the whole lesson on its sample data with every picture damaged.
#include "lessons/common/ClickableLabel.h"
#include "lessons/common/FrmZUN.h"
#include "lessons/twowire/FrmMain.h"
#include "lessons/twowire/Profile.h"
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
#include "support/Fakes.h"
#include "support/TestData.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDirIterator>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace twowire;

namespace {

QString lit(const QString& literal) {
    return shell::AppPath + literal;
}

const QString PlusClip = "\\data\\avi\\plus to minus.avi";
const QString MinusClip = "\\data\\avi\\minus to plus.avi";
const QString StartPage = "\\data\\htm\\1.htm";
const QString BaseSchematic = "\\data\\jpg\\all.jpg";

QString page(int chain, int step) {
    return QString("\\data\\htm\\%1_%2.htm").arg(chain).arg(step);
}

// The background picture of each step.
QString background(int chain, int step) {
    static const char* const names[2][7] = {
        {"npsin-", "ppsin-", "pin-", "Din-", "Din-", "okin-", "mkin-"},
        {"npsin+", "ppsin+", "pin+", "Din+", "Din+", "okin+", "pkin+"}};
    return QString("\\Data\\JPG\\all_%1.jpg").arg(names[chain - 1][step - 1]);
}

const QStringList LockOrder{
    "Комманда8",  "Комманда7",        "Комманда9",  "Комманда3",       "Комманда10", "Комманда5",
    "Комманда11", "btnWARK_to_minus", "Комманда2",  "Комманда4",       "Комманда6",  "Комманда1",
    "Комманда12", "Комманда13",       "Комманда14", "btnWARK_to_plus", "btnINplus",  "btnINminus"};

// A program folder at `to` whose data folder is that of `from` but for
// the files named in `left`, each file a link to the original.
bool linkDataFolder(const QString& from, const QString& to, const QStringList& left) {
    QDirIterator it(from + "/data", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(from).relativeFilePath(file);
        if (left.contains(relative))
            continue;
        const QString link = to + "/" + relative;
        if (!QDir().mkpath(QFileInfo(link).absolutePath()) || !QFile::link(file, link))
            return false;
    }
    return true;
}

// The first row of `w`, as it shows over its parent, that holds a dark
// pixel (ink of its text), or -1.
int firstInkRow(QWidget* w) {
    const QImage image = w->parentWidget()->grab(w->geometry()).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return y;
    return -1;
}

} // namespace

class TestTwowireWindow : public QObject {
    Q_OBJECT
    QString appPath;
    lessonrig::Rig rig;

    // Shows the lesson window as Main does, runs its start tick at once and
    // waits for its first activation.
    FrmMain* open() {
        frmMain().show();
        FrmMain* m = frmMain().get();
        m->StartLesson();
        if (!QTest::qWaitFor([m] { return m->Activated; }))
            return nullptr;
        return m;
    }

    QPushButton* button(FrmMain* m, const QString& objectName) {
        return m->findChild<QPushButton*>(objectName);
    }

    QList<QWidget*> lockGroup(FrmMain* m) {
        QList<QWidget*> out;
        for (const QString& n : LockOrder)
            out << button(m, n);
        return out;
    }

    QTimer* timerOf(FrmMain* m, const QString& start) {
        return start == "btnWARK_to_minus"  ? m->Timer1
               : start == "btnWARK_to_plus" ? m->Timer2
               : start == "btnINplus"       ? m->Timer3
                                            : m->Timer4;
    }

    void tick(FrmMain* m, QTimer* timer) {
        if (timer == m->Timer1)
            m->MinusDemoTick();
        else if (timer == m->Timer2)
            m->PlusDemoTick();
        else if (timer == m->Timer3)
            m->ThrowToPlusTick();
        else
            m->ThrowToMinusTick();
    }

    QStringList runningTimers(FrmMain* m) {
        QStringList out;
        for (QTimer* t : {m->Timer1, m->Timer2, m->Timer3, m->Timer4})
            if (t->isActive())
                out << t->objectName();
        return out;
    }

    // No element picture shows its highlighted variant.
    bool noHighlight(FrmMain* m) {
        for (PictureBox* b : m->boxes)
            if (b->pictureFile().contains("_red.", Qt::CaseInsensitive))
                return false;
        return true;
    }

    shell::FullTST* startTest(FrmMain* m) {
        QTest::mouseClick(m->btnTEST, Qt::LeftButton);
        QTest::mouseClick(m->btnSTARTtest, Qt::LeftButton);
        QTest::mouseClick(shell::frmFullTest().get()->cmdSTART, Qt::LeftButton);
        return shell::fullTST().loaded();
    }

private slots:
    void initTestCase() {
        shell::setProfile(programProfile());
        // The sample data folder the build puts beside the program.
        appPath = qEnvironmentVariable("LESSONS_BUILD_DIR") + "/bin/twowire";
        QVERIFY2(QDir(appPath + "/data").exists(), qPrintable(appPath));
        shell::Main(appPath, {});
        rig.install([]() -> LessonWindow* { return frmMain().loaded(); });
    }

    void cleanupTestCase() {
        rig.closeLesson(frmMain());
        rig.uninstall();
    }

    void init() { rig.reset(); }

    void cleanup() {
        lessonrig::Rig::unloadShellWindows();
        rig.closeLesson(frmMain());
        shell::Main(appPath, {}); // after the test of the bank's "time"
    }

    // The load arms the start timer and loads nothing; the start loads the
    // clip stopped and opens the analysis panel with the start page; the
    // schematic keeps its design pictures; the first activation opens the
    // plan window, and a later one repeats nothing.
    void startUp() {
        frmMain().show();
        FrmMain* m = frmMain().get();
        QCOMPARE(SwitchState, lessons::Word(lessons::InPlus));
        QVERIFY(shell::SoundOn);
        QVERIFY(m->timer_START->isActive());
        QCOMPARE(m->timer_START->interval(), 100);
        QCOMPARE(m->MP1().ClipFile(), QString());
        QCOMPARE(m->Frame2->pos(), twips::point(-11135, 7200));

        m->StartLesson();
        QVERIFY(!m->timer_START->isActive());
        QVERIFY(m->isVisible());
        QCOMPARE(m->pos(), QPoint(0, 0));
        QCOMPARE(m->size(), twips::size(15135, 10470));
        QCOMPARE(m->windowTitle(), QString("Двухпроводная схема управления стрелкой"));
        QCOMPARE(m->Frame1->pos(), twips::point(0, 6960));
        QCOMPARE(m->Frame2->pos(), twips::point(-11135, 7200));
        QCOMPARE(m->WB1->CurrentPage(), lit(StartPage));
        QCOMPARE(m->MP1().ClipFile(), lit(PlusClip));
        QVERIFY(!m->player->isPlaying());
        QCOMPARE(playerPlace(m->MP1()), QString("11040,6720 4095x3255"));
        QVERIFY(m->BTN_umensh->isEnabled());
        QVERIFY(m->BTN_uvelich->isEnabled());
        QCOMPARE(runningTimers(m), QStringList());
        // No redraw and no circuit state yet: the base schematic, the
        // element boxes at their places with the circuit at rest in plus,
        // nothing highlighted (the green lamp lit, the handle in plus).
        QVERIFY(CircuitState == LessonState{});
        QCOMPARE(m->All_pic->pictureFile(), lit(BaseSchematic));
        for (const BoxRow& b : Boxes) {
            auto* box = m->All_pic->findChild<PictureBox*>(QString::fromUtf8(b.name));
            QVERIFY2(box && box->hasPicture(), b.name);
            QCOMPARE(box->pos(), twips::point(b.left, b.top));
        }
        QVERIFY(noHighlight(m));
        QCOMPARE(m->findChild<PictureBox*>("L_green")->pictureFile(),
                 lit("\\data\\jpg\\green_lamp_ON.jpg"));
        QCOMPARE(m->findChild<PictureBox*>("L_red")->pictureFile(),
                 lit("\\data\\jpg\\red_lamp.jpg"));
        QCOMPARE(m->Handl1->pictureFile(), lit("\\Data\\JPG\\p2.jpg"));
        QCOMPARE(m->Handl1->pos(), twips::point(2680, 1460));
        QCOMPARE(m->Handl1->toolTip(), QString("Нажми для перевода стрелки"));

        QVERIFY(QTest::qWaitFor([m] { return m->Activated; }));
        QVERIFY(shell::frmPlan().isLoaded());
        QTest::mouseClick(shell::frmPlan().get()->btnExit(), Qt::LeftButton);
        m->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m);
        QVERIFY(!shell::frmPlan().isLoaded());
    }

    void everyControlHasItsNames() {
        FrmMain* m = open();
        QVERIFY(m);
        QSet<QString> names;
        const QStringList unnamed = lessonrig::unnamedControls(m, names);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        for (const char* n :
             {"All_pic",     "btnPLAN", "btnOBUCHEN", "btnTEST",          "btnHELP",
              "btnExit",     "Метка3",  "MP1",        "Метка7",           "BTN_umensh",
              "BTN_uvelich", "about",   "Frame1",     "Frame2",           "Метка1",
              "Метка2",      "Метка4",  "Метка5",     "btnWARK_to_minus", "btnWARK_to_plus",
              "Строка1",     "WB1",     "btnINplus",  "btnINminus",       "btnSTARTtest",
              "Handl1"})
            QVERIFY2(names.contains(QString::fromUtf8(n)), n);
        for (const QString& n : LockOrder)
            QVERIFY2(names.contains(n), qPrintable(n));
        for (const char* t : {"timer_START", "Timer1", "Timer2", "Timer3", "Timer4"})
            QVERIFY2(m->findChild<QTimer*>(t), t);

        // Texts as they stand: the Latin C of two captions, the quotation
        // marks of the headings, the double blanks of the test description.
        QCOMPARE(button(m, "Комманда8")->text(), QString("C") + "рабатывание НПС");
        QCOMPARE(button(m, "Комманда9")->text().front().unicode(), u'C');
        QCOMPARE(button(m, "Комманда6")->text().front().unicode(), u'С');
        QCOMPARE(m->findChild<QLabel*>("Метка1")->text(), QString("Перевод из \"+\" в \"--\""));
        QCOMPARE(m->findChild<QLabel*>("Метка2")->text(), QString("Перевод из \"--\" в \"+\""));
        QCOMPARE(m->lblTestText->text(),
                 QString("Предлагаем вам проверить свои знания двухпроводной схемы управления "
                         "стрелкой при помощи тестовой программы. Вам будет предложено 17  "
                         "вопросов. Из пяти предложенных ответов нужно выбрать один. При ответах "
                         "пользуйтесь схемой  или появляющимся рисунком. Время ответа на каждый "
                         "вопрос ограничено, по окончании времени будет принят выбранный ответ (по "
                         "умолчанию всегда  выбран первый ответ)."));
        // The rows repeat their captions; their headings tell them apart.
        QCOMPARE(button(m, "Комманда7")->text(), button(m, "Комманда4")->text());
        QCOMPARE(button(m, "Комманда7")->accessibleDescription(),
                 m->findChild<QLabel*>("Метка1")->text());
        QCOMPARE(m->btnWARK_to_plus->accessibleDescription(),
                 m->findChild<QLabel*>("Метка2")->text());
        // Places inside the panels, and two rows of seven 615 high.
        QCOMPARE(m->WB1->parentWidget(), m->Frame1);
        QCOMPARE(m->WB1->geometry(), twips::rect(2205, 1635, 8640, 1785));
        QCOMPARE(m->btnSTARTtest->parentWidget(), m->Frame2);
        QCOMPARE(button(m, "Комманда11")->geometry(), twips::rect(8720, 240, 975, 615));
        QCOMPARE(button(m, "Комманда2")->geometry(), twips::rect(1320, 960, 1335, 615));
        QCOMPARE(m->findChild<QWidget*>("Строка1")->geometry().top(), twips::toPx(900));
    }

    // Without its base picture the schematic keeps its design size (until a
    // step's background sizes it), so that every element picture shows whole.
    void schematicWithoutItsPicture() {
        QTemporaryDir program;
        QVERIFY(linkDataFolder(appPath, program.path(), {"data/jpg/all.jpg"}));
        shell::Main(program.path(), {});
        FrmMain* m = open();
        QVERIFY(m);
        QVERIFY(!m->All_pic->hasPicture());
        QCOMPARE(m->All_pic->geometry(), twips::rect(0, 0, 15225, 6435));
        for (PictureBox* b : m->boxes) {
            QVERIFY2(b->hasPicture(), qPrintable(b->objectName()));
            QVERIFY2(m->All_pic->rect().contains(b->geometry()), qPrintable(b->objectName()));
        }
        rig.closeLesson(frmMain());
    }

    // The element pictures say in Russian what they show, a contact by its
    // relay; no two say the same.
    void elementNames_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("NPS3") << QString("NPS3") << QString("Контакт реле НПС3");
        QTest::newRow("P1") << QString("P1") << QString("Контакт реле Р1");
        QTest::newRow("OK_p") << QString("OK_p") << QString("Контакт реле ОК (плюс)");
        QTest::newRow("PK1") << QString("PK1") << QString("Контакт реле ПК1");
        QTest::newRow("MK1") << QString("MK1") << QString("Контакт реле МК1");
        QTest::newRow("Z1") << QString("Z1") << QString("Контакт реле З1");
        QTest::newRow("SP1") << QString("SP1") << QString("Контакт реле СП1");
        QTest::newRow("Ap1") << QString("Ap1") << QString("Контакт автопереключателя Ап1");
        QTest::newRow("L_green") << QString("L_green") << QString("Зелёная лампа");
        QTest::newRow("L_red") << QString("L_red") << QString("Красная лампа");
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
    // bold 8.25, the headings, the test text and its button 9.75, the drive
    // title bold 9.75, everything else the window's font, inside the panels
    // too; only the headings are centred.
    void fonts_data() {
        lessonrig::addFontColumns();
        QTest::newRow("Frame1") << "Frame1" << 9.75 << true << false;
        QTest::newRow("Frame2") << "Frame2" << 9.75 << true << false;
        QTest::newRow("btnPLAN") << "btnPLAN" << 8.25 << true << false;
        QTest::newRow("btnTEST") << "btnTEST" << 8.25 << true << false;
        QTest::newRow("btnExit") << "btnExit" << 8.25 << false << false;
        QTest::newRow("Метка3") << "Метка3" << 9.75 << true << true;
        QTest::newRow("Метка1") << "Метка1" << 9.75 << false << true;
        QTest::newRow("Метка5") << "Метка5" << 9.75 << false << false;
        QTest::newRow("btnSTARTtest") << "btnSTARTtest" << 9.75 << false << false;
        QTest::newRow("Метка4") << "Метка4" << 8.25 << false << false;
        QTest::newRow("Комманда8") << "Комманда8" << 8.25 << false << false;
        QTest::newRow("btnINplus") << "btnINplus" << 8.25 << false << false;
        QTest::newRow("btnWARK_to_plus") << "btnWARK_to_plus" << 8.25 << false << false;
    }
    void fonts() {
        FrmMain* m = open();
        QVERIFY(m);
        lessonrig::verifyFont(m);
    }

    // The test description starts at the top of its label, as a plain
    // label's text does, not in the middle of its 1575 twips.
    void testTextFromTheTop() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(m->btnTEST, Qt::LeftButton);
        const int ink = firstInkRow(m->lblTestText);
        QVERIFY(ink >= 0);
        QVERIFY2(ink < m->lblTestText->fontMetrics().height() / 2,
                 qPrintable(QString::number(ink)));
        QVERIFY(m->lblTestText->alignment() & Qt::AlignTop);
    }

    // A step button writes its switch position, then runs its step; the
    // player holds the clip of that position (loaded stopped), then the
    // step's own clip action.  No lock, no timer.
    void stepButtons_data() {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<int>("chain");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("playing");
        const int plus = lessons::InPlus, minus = lessons::InMinus;
        QTest::newRow("Комманда8") << "Комманда8" << 1 << 1 << plus << PlusClip << false;
        QTest::newRow("Комманда7") << "Комманда7" << 1 << 2 << plus << PlusClip << false;
        QTest::newRow("Комманда9") << "Комманда9" << 1 << 3 << plus << PlusClip << false;
        QTest::newRow("Комманда3") << "Комманда3" << 1 << 4 << plus << PlusClip << false;
        QTest::newRow("Комманда10") << "Комманда10" << 1 << 5 << plus << PlusClip << true;
        QTest::newRow("Комманда5") << "Комманда5" << 1 << 6 << minus << MinusClip << false;
        QTest::newRow("Комманда11") << "Комманда11" << 1 << 7 << minus << MinusClip << false;
        QTest::newRow("Комманда2") << "Комманда2" << 2 << 1 << minus << MinusClip << false;
        QTest::newRow("Комманда4") << "Комманда4" << 2 << 2 << minus << MinusClip << false;
        QTest::newRow("Комманда6") << "Комманда6" << 2 << 3 << minus << MinusClip << false;
        QTest::newRow("Комманда1") << "Комманда1" << 2 << 4 << minus << MinusClip << false;
        QTest::newRow("Комманда12") << "Комманда12" << 2 << 5 << minus << MinusClip << true;
        QTest::newRow("Комманда13") << "Комманда13" << 2 << 6 << plus << PlusClip << false;
        QTest::newRow("Комманда14") << "Комманда14" << 2 << 7 << plus << PlusClip << false;
    }
    void stepButtons() {
        QFETCH(QString, buttonName);
        QFETCH(int, chain);
        QFETCH(int, step);
        QFETCH(int, position);
        QFETCH(QString, clip);
        QFETCH(bool, playing);
        FrmMain* m = open();
        QVERIFY(m);
        // Start from the other position, so that the button's own value shows.
        SwitchState =
            lessons::Word(position == lessons::InPlus ? lessons::InMinus : lessons::InPlus);
        lessonrig::EnabledJournal journal(lockGroup(m));
        QPushButton* b = button(m, buttonName);
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(SwitchState, lessons::Word(position));
            QCOMPARE(m->All_pic->pictureFile(), lit(background(chain, step)));
            QCOMPARE(m->WB1->CurrentPage(), lit(page(chain, step)));
            QCOMPARE(m->MP1().ClipFile(), lit(clip));
            QCOMPARE(m->player->isPlaying(), playing);
        }
        QVERIFY(!noHighlight(m));
        QCOMPARE(journal.log, QStringList());
        QCOMPARE(runningTimers(m), QStringList());
    }

    // Each run tick by tick: its steps, intervals and switch position, then
    // the end: base schematic, no highlight, the page, the switch position
    // and the clip of the next throw held; the lesson controls locked from
    // the start to the end, in their order.  A stray tick does nothing.
    void runs_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("chain");
        QTest::addColumn<QList<int>>("intervals");
        QTest::addColumn<int>("during");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("endPage");
        QTest::addColumn<QString>("endClip");
        const int plus = lessons::InPlus, minus = lessons::InMinus,
                  throwing = lessons::ThrowingToPlus;
        const QList<int> demo{5000, 5000, 5000, 5000, 5000, 5000, 5000};
        const QList<int> fast{1000, 1000, 1000, 1000, 5000, 1000, 1000};
        QTest::newRow("demo to minus, from minus")
            << "btnWARK_to_minus" << minus << 1 << demo << plus << plus << StartPage << PlusClip;
        QTest::newRow("demo to plus, from plus")
            << "btnWARK_to_plus" << plus << 2 << demo << minus << minus << StartPage << MinusClip;
        QTest::newRow("throw to plus")
            << "btnINplus" << minus << 2 << fast << throwing << plus << page(2, 7) << PlusClip;
        QTest::newRow("throw to plus, while throwing")
            << "btnINplus" << throwing << 2 << fast << throwing << plus << page(2, 7) << PlusClip;
        QTest::newRow("throw to minus")
            << "btnINminus" << plus << 1 << fast << plus << minus << page(1, 7) << PlusClip;
    }
    void runs() {
        QFETCH(QString, start);
        QFETCH(int, before);
        QFETCH(int, chain);
        QFETCH(QList<int>, intervals);
        QFETCH(int, during);
        QFETCH(int, after);
        QFETCH(QString, endPage);
        QFETCH(QString, endClip);
        FrmMain* m = open();
        QVERIFY(m);
        QTimer* timer = timerOf(m, start);
        SwitchState = lessons::Word(before);
        lessonrig::EnabledJournal journal(lockGroup(m));

        QTest::mouseClick(button(m, start), Qt::LeftButton);
        QCOMPARE(SwitchState, lessons::Word(during));
        QCOMPARE(m->StepNo, qint16(1));
        QCOMPARE(runningTimers(m), QStringList{timer->objectName()});
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(journal.log, lessonrig::withSign(LockOrder, "-"));
        // Outside the group everything stays usable.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 m->Handl1, m->btnOBUCHEN, m->btnTEST, m->BTN_uvelich, m->BTN_umensh, m->btnHELP,
                 m->btnPLAN, m->btnExit, m->about, m->player, m->btnSTARTtest})
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));

        for (int k = 1; k <= 7; ++k) {
            tick(m, timer);
            QCOMPARE(m->StepNo, qint16(k + 1));
            QCOMPARE(timer->interval(), intervals[k - 1]);
            QCOMPARE(m->All_pic->pictureFile(), lit(background(chain, k)));
            QCOMPARE(m->WB1->CurrentPage(), lit(page(chain, k)));
            QCOMPARE(SwitchState, lessons::Word(during));
            QVERIFY(!noHighlight(m));
            QVERIFY(timer->isActive());
            // Step 5 starts the clip of the run's switch position.
            if (k == 5) {
                QCOMPARE(m->MP1().ClipFile(), lit(chain == 1 ? PlusClip : MinusClip));
                QVERIFY(m->player->isPlaying());
            }
        }
        QCOMPARE(journal.log, lessonrig::withSign(LockOrder, "-"));

        tick(m, timer);
        QCOMPARE(m->StepNo, qint16(9));
        QCOMPARE(runningTimers(m), QStringList());
        QCOMPARE(m->All_pic->pictureFile(), lit(BaseSchematic));
        QVERIFY(noHighlight(m));
        QCOMPARE(m->WB1->CurrentPage(), lit(endPage));
        QCOMPARE(SwitchState, lessons::Word(after));
        QCOMPARE(m->MP1().ClipFile(), lit(endClip));
        QCOMPARE(journal.log,
                 lessonrig::withSign(LockOrder, "-") + lessonrig::withSign(LockOrder, "+"));

        const QStringList pictures = [m] {
            QStringList out;
            for (PictureBox* b : m->boxes)
                out << b->pictureFile();
            return out;
        }();
        tick(m, timer);
        QCOMPARE(m->StepNo, qint16(9));
        QCOMPARE(m->WB1->CurrentPage(), lit(endPage));
        for (std::size_t b = 0; b < m->boxes.size(); ++b)
            QCOMPARE(m->boxes[b]->pictureFile(), pictures[int(b)]);
    }

    // The handle during each kind of run.  During a throw to minus it starts
    // that throw again; during a throw to plus it only sounds.  During a demo
    // it starts a throw, and that throw is then the only run: the demo's
    // timer stops instead of advancing the shared StepNo beside it.
    void handleDuringARun_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("running"); // the timer that runs after the click
        QTest::addColumn<int>("stepNo");
        QTest::addColumn<int>("switchState");
        const int plus = lessons::InPlus, throwing = lessons::ThrowingToPlus;
        QTest::newRow("throw to minus restarts") << "btnINminus" << 6 << "Timer4" << 1 << plus;
        QTest::newRow("throw to plus goes on") << "btnINplus" << 3 << "Timer3" << 4 << throwing;
        QTest::newRow("demo to minus gives way to a throw to minus")
            << "btnWARK_to_minus" << 3 << "Timer4" << 1 << plus;
        QTest::newRow("demo to plus gives way to a throw to plus")
            << "btnWARK_to_plus" << 3 << "Timer3" << 1 << throwing;
    }
    void handleDuringARun() {
        QFETCH(QString, start);
        QFETCH(int, ticks);
        QFETCH(QString, running);
        QFETCH(int, stepNo);
        QFETCH(int, switchState);
        FrmMain* m = open();
        QVERIFY(m);
        SwitchState = lessons::Word(start == "btnINplus" ? lessons::InMinus : lessons::InPlus);
        QTest::mouseClick(button(m, start), Qt::LeftButton);
        QTimer* first = timerOf(m, start);
        for (int k = 0; k < ticks; ++k)
            tick(m, first);
        const int intervalBefore = first->interval();
        rig.sound.device.calls.clear();

        QTest::mouseClick(m->Handl1, Qt::LeftButton);
        QCOMPARE(rig.soundNames(), QStringList{"move.wav"});
        QCOMPARE(runningTimers(m), QStringList{running});
        QCOMPARE(m->StepNo, qint16(stepNo));
        QCOMPARE(SwitchState, lessons::Word(switchState));
        QTimer* now = m->findChild<QTimer*>(running);
        QCOMPARE(now->interval(), now == first ? (stepNo == 1 ? 1000 : intervalBefore) : 1000);
        QVERIFY(!button(m, "btnINminus")->isEnabled());

        // The run that goes on reaches its end alone, and unlocks.
        while (m->StepNo <= 8)
            tick(m, now);
        QCOMPARE(runningTimers(m), QStringList());
        QCOMPARE(m->All_pic->pictureFile(), lit(BaseSchematic));
        QVERIFY(button(m, "btnINminus")->isEnabled());
        QCOMPARE(SwitchState, lessons::Word(now == m->Timer4 ? lessons::InMinus : lessons::InPlus));
    }

    // A throw into the position the switch already holds changes nothing;
    // the guard follows what a step button wrote, and the handle then
    // throws the other way.
    void refusedThrows_data() {
        QTest::addColumn<QString>("setUp"); // a step button, or nothing
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("handleStarts");
        QTest::newRow("to plus in plus") << "" << int(lessons::InPlus) << "btnINplus"
                                         << "Timer4";
        QTest::newRow("to minus in minus") << "" << int(lessons::InMinus) << "btnINminus"
                                           << "Timer3";
        QTest::newRow("to minus after Контроль на пульте, upper row")
            << "Комманда11" << int(lessons::InMinus) << "btnINminus"
            << "Timer3";
        QTest::newRow("to plus after Контрольная цепь, lower row")
            << "Комманда13" << int(lessons::InPlus) << "btnINplus"
            << "Timer4";
    }
    void refusedThrows() {
        QFETCH(QString, setUp);
        QFETCH(int, position);
        QFETCH(QString, refused);
        QFETCH(QString, handleStarts);
        FrmMain* m = open();
        QVERIFY(m);
        if (setUp.isEmpty())
            SwitchState = lessons::Word(position);
        else
            QTest::mouseClick(button(m, setUp), Qt::LeftButton);
        m->StepNo = 5;
        const QString pageBefore = m->WB1->CurrentPage();
        lessonrig::EnabledJournal journal(lockGroup(m));
        QTest::mouseClick(button(m, refused), Qt::LeftButton);
        QCOMPARE(SwitchState, lessons::Word(position));
        QCOMPARE(m->StepNo, qint16(5));
        QCOMPARE(runningTimers(m), QStringList());
        QCOMPARE(journal.log, QStringList());
        QCOMPARE(m->WB1->CurrentPage(), pageBefore);

        QTest::mouseClick(m->Handl1, Qt::LeftButton);
        QCOMPARE(runningTimers(m), QStringList{handleStarts});
        QCOMPARE(m->StepNo, qint16(1));
    }

    // "Пройти тест" parks the analysis panel and changes nothing else;
    // "Изучение работы схемы" brings it back with the start page and the
    // clip of the switch position, loaded and stopped, and leaves the player
    // where it is.  During a run it does the same, and the run goes on.
    void panels() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(button(m, "Комманда13"), Qt::LeftButton);
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QTest::mouseClick(m->btnTEST, Qt::LeftButton);
        QCOMPARE(m->Frame1->pos(), twips::point(-11135, 6960));
        QCOMPARE(m->Frame2->pos(), twips::point(0, 7200));
        QCOMPARE(m->WB1->CurrentPage(), lit(page(2, 6)));
        QCOMPARE(m->MP1().ClipFile(), lit(PlusClip));
        QTest::mouseClick(m->btnTEST, Qt::LeftButton); // the panel shown: the other stays parked
        QCOMPARE(m->Frame1->pos(), twips::point(-11135, 6960));

        SwitchState = lessons::InMinus;
        QTest::mouseClick(m->btnOBUCHEN, Qt::LeftButton);
        QCOMPARE(m->Frame1->pos(), twips::point(0, 6960));
        QCOMPARE(m->Frame2->pos(), twips::point(-11135, 7200));
        QCOMPARE(m->WB1->CurrentPage(), lit(StartPage));
        QCOMPARE(m->MP1().ClipFile(), lit(MinusClip));
        QCOMPARE(playerPlace(m->MP1()), QString("2840,220 12285x9765"));
        QVERIFY(!m->BTN_uvelich->isEnabled());

        // A throw to plus runs through its clip step; the panel button
        // stops the clip and the run goes on.
        QTest::mouseClick(m->btnINplus, Qt::LeftButton);
        for (int k = 0; k < 5; ++k)
            m->ThrowToPlusTick();
        QVERIFY(m->player->isPlaying());
        QTest::mouseClick(m->btnOBUCHEN, Qt::LeftButton);
        QVERIFY(!m->player->isPlaying());
        QCOMPARE(m->MP1().ClipFile(), lit(MinusClip));
        QCOMPARE(m->WB1->CurrentPage(), lit(StartPage));
        QVERIFY(m->Timer3->isActive());
        m->ThrowToPlusTick();
        QCOMPARE(m->WB1->CurrentPage(), lit(page(2, 6)));
    }

    // "-" at the design place moves nothing; "+" moves the player by
    // -8200, -6500 from where it is and triples it; the player's own event
    // triples it without touching the buttons, and "+" after it stops at the
    // client area with the player's proportions (it used to reach nine
    // times the design size, past the window); "-" restores the design.
    void sizeButtons() {
        FrmMain* m = open();
        QVERIFY(m);
        VideoPlayer& mp = m->MP1();
        QTest::mouseClick(m->BTN_umensh, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("11040,6720 4095x3255"));
        QVERIFY(!m->BTN_umensh->isEnabled());
        QVERIFY(m->BTN_uvelich->isEnabled());
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("2840,220 12285x9765"));
        QVERIFY(!m->BTN_uvelich->isEnabled());
        QVERIFY(m->BTN_umensh->isEnabled());
        // The video lies in front of the panel, and "-" in front of nothing.
        const QWidget* atPanel = m->childAt(twips::point(5000, 8000));
        QVERIFY(atPanel == m->player || m->player->isAncestorOf(atPanel));
        QCOMPARE(m->childAt(m->BTN_umensh->geometry().center()), m->BTN_umensh);
        QTest::mouseClick(m->BTN_umensh, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("11040,6720 4095x3255"));

        QTest::mouseDClick(m->player, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("1040,5000 12285x9765"));
        QVERIFY(m->BTN_uvelich->isEnabled());
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("-7160,-1500 13172x10470"));
        QCOMPARE(m->player->height(), twips::toPx(10470));
        QTest::mouseClick(m->BTN_umensh, Qt::LeftButton);
        QCOMPARE(playerPlace(mp), QString("11040,6720 4095x3255"));
    }

    // "Выход" and the close box ask; No changes nothing and a run goes on;
    // Yes halts and unloads the clip and ends the program without asking
    // again.
    void exitButton() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(m->btnINminus, Qt::LeftButton);
        m->ThrowToMinusTick();
        QTest::mouseClick(m->btnExit, Qt::LeftButton);
        QCOMPARE(rig.asked, QStringList{"Подтвердите: Вы уверены что хотите выйти из программы?"});
        QCOMPARE(rig.ends, 0);
        QVERIFY(m->isVisible());
        QVERIFY(m->Timer4->isActive());
        QCOMPARE(m->StepNo, qint16(2));

        m->close(); // the close box asks as well
        QCOMPARE(rig.asked.size(), 2);
        QVERIFY(frmMain().isLoaded());

        rig.answerYes = true;
        QTest::mouseClick(m->btnExit, Qt::LeftButton);
        QCOMPARE(rig.ends, 1);
        QCOMPARE(rig.asked.size(), 3);
        QCOMPARE(rig.clipAtEnd, QString());
        rig.answerYes = false;
    }

    // twowire's about hotspot opens frmZUN (fivewire's has a box of its own).
    void aboutBox() {
        FrmMain* m = open();
        QVERIFY(m);
        QTest::mouseClick(m->about, Qt::LeftButton);
        QVERIFY(lessons::frmZUN().loaded() && lessons::frmZUN().loaded()->isVisible());
        lessons::frmZUN().unload();
        QVERIFY(m->isVisible());
    }

    // The three ways out of the test leave the player 4095 x 3255 where it
    // stood, disabled, with "plus to minus.avi" stopped; the window is shown
    // again and its start does not run again.
    void waysOut_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("intro exit") << "exit";
        QTest::newRow("unfinished return") << "return";
        QTest::newRow("result exit") << "result";
    }
    void waysOut() {
        QFETCH(QString, way);
        FrmMain* m = open();
        QVERIFY(m);
        shell::frmPlan().unload();
        QTest::mouseClick(m->BTN_uvelich, Qt::LeftButton);
        QTest::mouseClick(m->btnTEST, Qt::LeftButton);
        QTest::mouseClick(m->btnSTARTtest, Qt::LeftButton);
        QVERIFY(!m->isVisible());
        QCOMPARE(m->MP1().ClipFile(), QString());
        shell::FrmFullTest* intro = shell::frmFullTest().get();
        QVERIFY(intro->LABEL1->text().startsWith(programProfile().introText));
        QVERIFY(rig.leaveTheTest(way));
        QVERIFY(m->isVisible());
        QCOMPARE(playerPlace(m->MP1()), QString("2840,220 4095x3255"));
        QCOMPARE(m->MP1().ClipFile(), lit(PlusClip));
        QVERIFY(!m->player->isEnabled());
        QVERIFY(!m->player->isPlaying());
        QVERIFY(m->BTN_umensh->isEnabled());
        QCOMPARE(m->Frame2->pos(), twips::point(0, 7200));
        QVERIFY(!shell::frmPlan().isLoaded());
    }

    // The taller question screen shows the overview picture of the data
    // folder above every question.
    void questionScreenWithTheOverview() {
        FrmMain* m = open();
        QVERIFY(m);
        shell::FullTST* q = startTest(m);
        QVERIFY(q && q->picALL);
        QCOMPARE(q->height(), twips::toPx(10260));
        const QString overview = lit("\\data\\jpg\\for test\\all.jpg");
        for (int i = 0; i < 3 && shell::fullTST().loaded(); ++i) {
            QCOMPARE(q->picALL->pictureFile(), overview);
            QVERIFY(q->picALL->hasPicture());
            QVERIFY(!q->QESTION->text().isEmpty());
            QVERIFY(q->picALL->geometry().bottom() < q->Frame2->geometry().top());
            q->SubmitAnswer();
        }
    }

    // The lesson on its sample data with every picture damaged: every step
    // button, the four runs tick by tick, the plan, the help and the about
    // box, and the whole final test with the overview and the question
    // pictures.  The steps still show their pages, the damaged pictures show
    // as missing, and what the picture boxes hold is given back when the
    // windows close.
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
        QCOMPARE(m->WB1->CurrentPage(), lit(StartPage));
        QCOMPARE(watch.shown(), QString());

        for (const lessons::StepButtonRow& b : m->design().stepButtons) {
            QTest::mouseClick(button(m, QString::fromUtf8(b.name)), Qt::LeftButton);
            QCOMPARE(m->WB1->CurrentPage(), lit(page(b.chain, b.stage)));
            QCOMPARE(m->All_pic->pictureFile(), lit(background(b.chain, b.stage)));
            QCOMPARE(watch.shown(), QString());
        }

        struct Walk {
            const char* start;
            lessons::Word before;
            int chain;
            QString endPage;
        };
        const lessons::Word plus = lessons::InPlus, minus = lessons::InMinus;
        for (const Walk& w :
             {Walk{"btnWARK_to_minus", minus, 1, StartPage},
              Walk{"btnWARK_to_plus", plus, 2, StartPage}, Walk{"btnINplus", minus, 2, page(2, 7)},
              Walk{"btnINminus", plus, 1, page(1, 7)}}) {
            SwitchState = w.before;
            QTimer* timer = timerOf(m, w.start);
            QTest::mouseClick(button(m, w.start), Qt::LeftButton);
            for (int k = 1; k <= 8; ++k) {
                tick(m, timer);
                QCOMPARE(m->StepNo, qint16(k + 1));
                QCOMPARE(m->WB1->CurrentPage(), lit(k == 8 ? w.endPage : page(w.chain, k)));
                QCOMPARE(m->All_pic->pictureFile(),
                         lit(k == 8 ? BaseSchematic : background(w.chain, k)));
                QCOMPARE(watch.shown(), QString());
            }
            QCOMPARE(runningTimers(m), QStringList());
        }

        QCOMPARE(damaged::walkPagesAboutAndTest(m, lessons::frmZUN(), watch), QString());

        lessonrig::Rig::unloadShellWindows();
        rig.closeLesson(frmMain());
        QCOMPARE(PictureBox::heldBytes(), watch.held);
    }

    // The bank's "time" starts the elapsed seconds: 300 shows as five more
    // minutes on the result screen; of two keys the later counts; a value
    // past the 16-bit range stops at 32767.
    void bankTimeStartsTheElapsedSeconds_data() {
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QString>("spent");
        QTest::newRow("300") << QStringList{"300"} << 300 << "5 мин";
        QTest::newRow("two keys") << QStringList{"100", "300"} << 300 << "5 мин";
        QTest::newRow("none") << QStringList{} << 0 << "0 мин";
        QTest::newRow("past the range") << QStringList{"40000"} << 32767 << "546 мин";
    }
    void bankTimeStartsTheElapsedSeconds() {
        QFETCH(QStringList, times);
        QFETCH(int, elapsed);
        QFETCH(QString, spent);
        QTemporaryDir dir;
        QString bank = "start\r\nname\r\nДвухпроводная схема\r\n";
        for (const QString& t : times)
            bank += "time\r\n" + t + "\r\n";
        bank += "temaname\r\nРеле\r\nvop\r\nКакое реле переводит стрелку?\r\n"
                "otv1\r\n1П\r\notv2\r\n0НПС\r\notv3\r\n0ППС\r\notv4\r\n0ОК\r\notv5\r\n0ПК\r\n"
                "good\r\n1\r\nris\r\n\r\nend\r\n";
        testdata::write(dir.path(), "data/jpg/n5.jpg", testdata::cp1251(bank));
        testdata::write(dir.path(), "data/jpg/16.jpg", "1\r\n");
        shell::Main(dir.path(), {});

        shell::frmFullTest().show();
        QCOMPARE(shell::Run.ElapsedSeconds, qint16(elapsed));
        QTest::mouseClick(shell::frmFullTest().get()->cmdSTART, Qt::LeftButton);
        shell::FullTST* q = shell::fullTST().loaded();
        QVERIFY(q);
        q->SubmitAnswer();
        shell::FrmFULLtestEND* end = shell::frmFULLtestEND().loaded();
        QVERIFY(end);
        QCOMPARE(end->LABEL5->text(), spent);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestTwowireWindow t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_twowire_window.moc"
