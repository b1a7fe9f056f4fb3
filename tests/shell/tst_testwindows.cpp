// The final test on screen, driven through its real widgets: intro,
// questions, countdown, result and the ways back to the lesson.
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "platform/core/SoundDevice.h"
#include "shell/PauseScreen.h"
#include "shell/PictureViewer.h"
#include "shell/QuestionScreen.h"
#include "shell/ResultScreen.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/Grading.h"
#include "shell/core/Profile.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include "TestFolder.h"
#include "support/FakeLesson.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace shell;

namespace {
int beeps = 0;

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QColor textColour(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// What the player was sized to, in order: "HxW" for every height set
// followed by a width.
QStringList sizes(const FakeVideoPlayer& p) {
    QStringList out;
    QString h;
    for (const QString& line : p.log) {
        if (line.startsWith("Height="))
            h = line.mid(7);
        else if (line.startsWith("Width="))
            out << h + "x" + line.mid(6);
    }
    return out;
}

// What a control is given of a bank text: all of it, or the beginning of a
// text longer than a control is given.
QString beginning(const QString& text) {
    return text.left(controls::MaxShownText);
}

// A text for a comparison with its length first: in a failure's message a
// long text's beginning and the whole text look alike.
std::pair<qsizetype, QString> held(const QString& text) {
    return {text.size(), text};
}

// What shows of a control within `place` (all of it by default).
QImage picture(QWidget* w, const QRect& place = QRect(QPoint(0, 0), QSize(-1, -1))) {
    return w->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// True when the label shows `text` as written: a label beside it of the
// same font, colours, size and alignment given `text` as plain text (and
// sized to it, when the label is sized to its own text) covers the same part
// of the parent and looks the same where the window shows the label.  A
// label that reads the text as markup, or holds too little of a long text,
// shows something else.
bool showsAsWritten(QLabel* label, const QString& text) {
    QLabel written(label->parentWidget());
    written.setTextFormat(Qt::PlainText);
    written.setText(text);
    written.setFont(label->font());
    written.setPalette(label->palette());
    written.setAlignment(label->alignment());
    written.setWordWrap(label->wordWrap());
    written.setMargin(label->margin());
    written.setIndent(label->indent());
    written.setContentsMargins(label->contentsMargins());
    written.setGeometry(label->geometry());
    if (label->size() == label->sizeHint()) {
        written.adjustSize();
        const QRect room = label->parentWidget()->rect();
        if (written.geometry().intersected(room) != label->geometry().intersected(room))
            return false;
        written.resize(label->size());
    }
    const QRect seen = label->visibleRegion().boundingRect();
    return !seen.isEmpty() && picture(label, seen) == picture(&written, seen);
}

// True when the button shows what it holds as it shows `caption`: its
// picture is the same when it is given `caption` in its place.
bool showsAsCaption(QRadioButton* button, const QString& caption) {
    const QString held = button->text();
    const QImage shown = picture(button);
    button->setText(caption);
    const QImage whole = picture(button);
    button->setText(held);
    return shown == whole;
}

// True when the button has room for its indicator and `text` written out: a
// button that takes "&" for a shortcut mark shows less.
bool hasRoomFor(QRadioButton* button, const QString& text) {
    const QStyle* s = button->style();
    const int indicator = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                          s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    return button->sizeHint().width() >= indicator + button->fontMetrics().horizontalAdvance(text);
}
} // namespace

class TestTestWindows : public QObject {
    Q_OBJECT
    TestFolder folder;
    InstalledSound<RecordingSoundDevice> sound;
    std::unique_ptr<FakeLesson> lesson;

    RecordingSoundDevice& device() { return sound.device; }
    QStringList soundNames() const {
        QStringList out;
        for (const auto& c : sound.device.calls)
            out << c.file.section('\\', -1);
        return out;
    }

    FullTST* startTest() {
        frmFullTest().show();
        QTest::mouseClick(frmFullTest().get()->cmdSTART, Qt::LeftButton);
        FullTST* q = fullTST().loaded();
        Q_ASSERT(q);
        return q;
    }

    AnswerButton* answerWithText(FullTST* q, const QString& text) {
        for (AnswerButton* b : q->OTVET)
            if (b->text() == text)
                return b;
        return nullptr;
    }
    AnswerButton* rightAnswer(FullTST* q) {
        return answerWithText(q, folder.rightAnswerFor(q->QESTION->text()));
    }
    AnswerButton* wrongAnswer(FullTST* q) {
        for (AnswerButton* b : q->OTVET)
            if (b->text().startsWith("Неверно"))
                return b;
        return nullptr;
    }

private slots:
    void initTestCase() {
        systembeep::install([] { ++beeps; });
        ProgramProfile p;
        p.name = "humpswitch";
        p.introText = "Тест содержит вопросы по элементам схемы управления горочной стрелкой, по "
                      "ее работе в различных режимах.";
        setProfile(p);
    }

    void init() {
        ResetTestEngine();
        Main(folder.appPath, {});
        SoundOn = true;
        lesson = std::make_unique<FakeLesson>();
        lesson->visible = false;
        device().calls.clear();
        beeps = 0;
        folder.writeTimeLimit("1");
        folder.questions = TestFolder::defaultQuestions();
        folder.name = TestFolder::defaultName();
        folder.writeBank();
    }

    void cleanup() {
        for (FormSlotBase* s : std::initializer_list<FormSlotBase*>{
                 &frmFULLtestEND(), &picView(), &frmPAUSE(), &fullTST(), &frmFullTest()})
            s->unload();
        flushDeletes();
        lesson.reset();
    }

    void introShowsTheTestAndResetsTheRun() {
        Run.RightCount = 5;
        Run.PauseCount = 3;
        frmFullTest().show();
        FrmFullTest* intro = frmFullTest().get();
        QCOMPARE(intro->LAB11->text(), QString("Схема горочной стрелки"));
        QCOMPARE(intro->windowTitle(), QString("Схема горочной стрелки"));
        QCOMPARE(intro->LABEL1->text(),
                 profile().introText +
                     " Во время прохождения теста вы можете взять 3 паузы (пауза активируется "
                     "после ответа на вопрос).  Итак, готовы?");
        QVERIFY(intro->cmdSTART->isVisible());
        QVERIFY(intro->cmdEXIT->isVisible());
        QVERIFY(!intro->cmdRETurn->isVisible());
        QVERIFY(!intro->LABEL2->isVisible());
        QCOMPARE(Run.RightCount, qint16(0));
        QCOMPARE(Run.PauseCount, qint16(0));
        QCOMPARE(QuestionCount(), qint16(3));
        // The activation pictures come from the "fulltest" folder.
        QCOMPARE(intro->cmdSTART->pictureFile(), AppPath + "\\data\\jpg\\skin\\fulltest\\ok.bmp");
        QCOMPARE(intro->cmdEXIT->pictureFile(),
                 AppPath + "\\data\\jpg\\skin\\fulltest\\cancel.bmp");
        QCOMPARE(intro->cmdSTART->size(), QSize(150, 21));
    }

    // A whole run: answers by OK and by double-click, a picture question, a
    // time-out by the tick, the result screen, and the way back.
    void wholeRun() {
        FullTST* q = startTest();
        QVERIFY(!frmFullTest().get()->isVisible());
        QVERIFY(q->isVisible());
        QCOMPARE(q->windowTitle(), QString("  Вопрос № 1"));
        QCOMPARE(q->Frame2->title(), QString("  Bo\u043Fpoc \u043Domep    1  "));
        QVERIFY(q->Timer2->isActive());
        QCOMPARE(q->lblTime->text(), QString("0:60"));

        int asked = 0;
        auto pictureCheck = [&] {
            const bool hasPicture = !fullTST().get()->RisName.isEmpty();
            QCOMPARE(picView().isLoaded(), hasPicture);
            QCOMPARE(Run.PicViewOpen, hasPicture);
        };

        // Question 1: the right answer, chosen by a click, sent by OK.
        pictureCheck();
        AnswerButton* right = rightAnswer(q);
        QVERIFY(right);
        QTest::mouseClick(right, Qt::LeftButton);
        QCOMPARE(textColour(right), QColor(128, 0, 0));
        QCOMPARE(q->chosenAnswer(),
                 int(std::find(q->OTVET.begin(), q->OTVET.end(), right) - q->OTVET.begin()) + 1);
        QTest::mouseClick(q->OKKEY, Qt::LeftButton);
        ++asked;
        QCOMPARE(Run.RightCount, qint16(1));
        QCOMPARE(q->windowTitle(), QString("  Вопрос № 2"));
        // Answer 1 is chosen in advance for every question.
        QCOMPARE(q->chosenAnswer(), 1);

        // Question 2: the right answer by a double-click.
        pictureCheck();
        QTest::mouseDClick(rightAnswer(q), Qt::LeftButton);
        ++asked;
        QCOMPARE(Run.RightCount, qint16(2));
        QCOMPARE(q->Frame2->title(), QString("  Bo\u043Fpoc \u043Domep   3  "));

        // Question 3: a wrong answer chosen, then the time runs out.
        pictureCheck();
        QTest::mouseClick(wrongAnswer(q), Qt::LeftButton);
        device().calls.clear();
        for (int t = 0; t < 60; ++t)
            q->Timer2_Timer();
        QCOMPARE(q->lblTime->text(), QString("0:00"));
        QVERIFY(soundNames().contains("tuk-tuk.wav"));
        QVERIFY(!frmFULLtestEND().isLoaded());
        q->Timer2_Timer(); // the 61st tick: time-out
        ++asked;
        QCOMPARE(beeps, 1);
        QVERIFY(!picView().isLoaded());
        QCOMPARE(asked, 3);

        // The result: 2 of 3.
        QVERIFY(!q->isVisible());
        QVERIFY(!q->Timer2->isActive());
        FrmFULLtestEND* end = frmFULLtestEND().loaded();
        QVERIFY(end && end->isVisible());
        QCOMPARE(end->windowTitle(), QString("Тест: Схема горочной стрелки"));
        QCOMPARE(end->Label4->text(), QString("удовл."));
        QCOMPARE(end->pecent_LAB->text(), QString("(66.7%)"));
        QCOMPARE(end->LABEL5->text(), QString("1 мин"));

        QTest::mouseClick(end->cmdEXIT, Qt::LeftButton);
        QVERIFY(!frmFullTest().isLoaded());
        QVERIFY(!fullTST().isLoaded());
        QVERIFY(!frmFULLtestEND().isLoaded());
        QVERIFY(lesson->visible);
        const FakeVideoPlayer& mp = lesson->player;
        QCOMPARE(mp.clip, AppPath + "\\data\\avi\\plus to minus.avi");
        QVERIFY(!mp.playing);
        QVERIFY(!mp.enabled);
        QCOMPARE(mp.mode1032, 4);
        QVERIFY(!mp.flag1025);
        QVERIFY(!mp.flag23);
        QCOMPARE(mp.height, 3000.0);
        QCOMPARE(mp.width, 2295.0);
        QCOMPARE(soundNames().last(), QString("close.wav"));
    }

    // A bank's texts that look like markup show as written wherever the run
    // shows them, and the screens answer: the test's name on the intro
    // screen and in the titles, the question, its topic and the answers.  A
    // text far longer than a control is given (which Qt would lay out whole
    // at every paint) shows as much of itself as the whole text would.
    void bankTextsShowAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("overview");
        QTest::newRow("tags") << "<b>Реле</b> ПК" << false;
        QTest::newRow("entity &lt;") << "НВС &lt; ПК" << false;
        QTest::newRow("entity &amp;amp;") << "Реле &amp;amp; контакты" << false;
        // Laid out as rich text, the second paragraph lies past the farthest
        // place a text layout reaches, and the layout never ends.
        const QString endless = R"(<p>a</p><p style="margin-top:8388600px">b</p>)";
        QTest::newRow("endless layout") << endless << false;
        QTest::newRow("endless layout, overview screen") << endless << true;
        QTest::newRow("picture tag") << R"(<img src="p1.bmp"> Схема)" << false;
        QTest::newRow("modified mark") << "Схема [*] стрелки" << false;
        QString longText;
        for (int word = 1; longText.size() < 4 * controls::MaxShownText; ++word)
            longText += QStringLiteral("Реле%1 ").arg(word);
        QTest::newRow("longer than shown") << longText << false;
    }
    void bankTextsShowAsWritten() {
        QFETCH(QString, text);
        QFETCH(bool, overview);
        {
            // A label that read the endless layout as markup would hold the
            // test for good: the labels are checked before any text reaches
            // them.
            FrmFullTest intro;
            FullTST screen;
            for (QLabel* l : {intro.LAB11, screen.QESTION, screen.lblTitle1})
                QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
        }
        const ProgramProfile shellProfile = profile();
        ProgramProfile p = shellProfile;
        p.overviewPicture = overview;
        setProfile(p);
        const auto restore = qScopeGuard([&] { setProfile(shellProfile); });
        folder.name = text;
        folder.questions = {{text, text, text, ""}, {text, text, text, ""}};
        folder.writeBank();

        frmFullTest().show();
        FrmFullTest* intro = frmFullTest().get();
        QCOMPARE(held(intro->LAB11->text()), held(beginning(text)));
        QVERIFY(showsAsWritten(intro->LAB11, text));
        QCOMPARE(held(intro->windowHandle()->title()), held(beginning(text)));

        QTest::mouseClick(intro->cmdSTART, Qt::LeftButton);
        FullTST* q = fullTST().loaded();
        QVERIFY(q && q->isVisible());
        QCOMPARE(bool(q->picALL), overview);
        for (int n = 1; n <= 2; ++n) {
            QCOMPARE(q->windowTitle(), QString("  Вопрос № %1").arg(n));
            QCOMPARE(held(q->QESTION->text()), held(beginning(text)));
            QVERIFY(showsAsWritten(q->QESTION, text));
            QCOMPARE(held(q->lblTitle1->text()), held(" Тема: " + beginning(text)));
            QVERIFY(showsAsWritten(q->lblTitle1, " Тема: " + text));
            AnswerButton* right = nullptr;
            for (AnswerButton* b : q->OTVET)
                if (b->accessibleName().endsWith(": " + beginning(text)))
                    right = b;
            QVERIFY(right);
            QCOMPARE(held(right->text()), held(beginning(text).replace("&", "&&")));
            QVERIFY(hasRoomFor(right, beginning(text)));
            QVERIFY(showsAsCaption(right, QString(text).replace("&", "&&")));
            QTest::mouseClick(right, Qt::LeftButton);
            QTest::mouseClick(q->OKKEY, Qt::LeftButton);
        }

        FrmFULLtestEND* end = frmFULLtestEND().loaded();
        QVERIFY(end && end->isVisible());
        QCOMPARE(end->Label4->text(), QString("отлично"));
        QCOMPARE(held(end->windowHandle()->title()), held(beginning("Тест: " + text)));
    }

    void resultScreenByMark_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("summaryStart");
        const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
        QTest::newRow("2") << 0 << 4 << "неуд." << buttonText << "(0%)"
                           << "smeh.wav"
                           << "По результатам теста вы показали отвратительные";
        QTest::newRow("3") << 2 << 3 << "удовл." << QColor(192, 64, 0) << "(66.7%)"
                           << ""
                           << "По результатам теста вы показали поверхностные";
        QTest::newRow("4") << 7 << 10 << "хорошо" << QColor(192, 192, 0) << "(70%)"
                           << "applaud.wav"
                           << "Ну чтож не плохо, не плохо!";
        QTest::newRow("5") << 3 << 3 << "отлично" << QColor(0, 128, 0) << "(100%)"
                           << "applaud.wav"
                           << "Вау!... Отлично!";
        QTest::newRow("6.25 rounds up") << 1 << 16 << "неуд." << buttonText << "(6.3%)"
                                        << "smeh.wav"
                                        << "По результатам";
    }
    void resultScreenByMark() {
        QFETCH(int, right);
        QFETCH(int, asked);
        QFETCH(QString, word);
        QFETCH(QColor, colour);
        QFETCH(QString, percent);
        QFETCH(QString, sound);
        QFETCH(QString, summaryStart);
        Run.RightCount = right;
        Run.QuestionPos = asked;
        Run.ElapsedSeconds = 59;
        GradeRun();
        frmFULLtestEND().show();
        FrmFULLtestEND* end = frmFULLtestEND().get();
        QCOMPARE(end->Label4->text(), word);
        QCOMPARE(textColour(end->Label4), colour);
        QCOMPARE(end->pecent_LAB->text(), percent);
        QVERIFY(end->LABEL3->text().startsWith(summaryStart));
        QCOMPARE(end->LABEL5->text(), QString("0 мин"));
        QCOMPARE(soundNames(), sound.isEmpty() ? QStringList() : QStringList{sound});
    }

    // Every way out ends with the lesson shown and the player reset; the
    // hand-backs run in a fixed order and the last one's size stays.
    void waysOut_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("sizes");
        QTest::newRow("intro exit") << "exit" << QStringList{"2295x2175", "3000x3705"};
        QTest::newRow("unfinished return")
            << "return" << QStringList{"2295x2175", "3000x3705", "3255x4095", "3255x4095"};
        QTest::newRow("result exit")
            << "result" << QStringList{"2295x2175", "3000x3705", "3000x3705", "3000x2295"};
        // A program that hands back with sizes of its own in the two unload
        // handlers; the return button keeps the shell's.
        QTest::newRow("own sizes, result exit")
            << "own result" << QStringList{"3000x3705", "3000x3705", "3000x3705", "3000x3705"};
        QTest::newRow("own sizes, unfinished return")
            << "own return" << QStringList{"3000x3705", "3000x3705", "3255x4095", "3255x4095"};
    }
    void waysOut() {
        QFETCH(QString, way);
        QFETCH(QStringList, sizes);
        const ProgramProfile shellProfile = profile();
        if (way.startsWith("own ")) {
            ProgramProfile own = shellProfile;
            own.introUnload = {{3000, 3705}, {3000, 3705}};
            own.resultUnload = {{3000, 3705}, {3000, 3705}};
            setProfile(own);
            way = way.mid(4);
        }
        // The hand-back sets only the size: the place stays.
        lesson->player.left = 1;
        lesson->player.top = 1;
        frmFullTest().show();
        FrmFullTest* intro = frmFullTest().get();
        if (way == "exit") {
            QTest::mouseClick(intro->cmdEXIT, Qt::LeftButton);
        } else if (way == "return") {
            startTest();
            fullTST().get()->close();
            QVERIFY(intro->cmdRETurn->isVisible());
            QTest::mouseClick(intro->cmdRETurn, Qt::LeftButton);
        } else {
            FullTST* q = startTest();
            for (int i = 0; i < 3; ++i)
                q->SubmitAnswer();
            QTest::mouseClick(frmFULLtestEND().get()->cmdEXIT, Qt::LeftButton);
        }
        setProfile(shellProfile);
        QCOMPARE(::sizes(lesson->player), sizes);
        QCOMPARE(lesson->player.left, 1.0);
        QCOMPARE(lesson->player.top, 1.0);
        QVERIFY(lesson->visible);
        QVERIFY(!frmFullTest().isLoaded());
        QVERIFY(!fullTST().isLoaded());
        QVERIFY(!frmFULLtestEND().isLoaded());
        // Each hand-back loads the same clip and stops it.
        QCOMPARE(lesson->player.log.count("StopClip"), sizes.size() / 2);
    }

    void closingTheQuestionScreenEarlyShowsTheUnfinishedFace() {
        FullTST* q = startTest();
        q->SubmitAnswer();
        q->close();
        QVERIFY(!fullTST().isLoaded());
        FrmFullTest* intro = frmFullTest().get();
        QVERIFY(intro->isVisible());
        QVERIFY(intro->LAB11->isVisible());
        QVERIFY(intro->LABEL2->isVisible());
        QCOMPARE(intro->LABEL2->text(), QString("не закончен..."));
        QVERIFY(intro->cmdRETurn->isVisible());
        QVERIFY(!intro->cmdSTART->isVisible());
        QVERIFY(!intro->cmdEXIT->isVisible());
        QVERIFY(!intro->LABEL1->isVisible());
        QVERIFY(!frmFULLtestEND().isLoaded());
        QVERIFY(!picView().isLoaded());
        QVERIFY(!lesson->visible);
    }

    void skinFollowsThePointer() {
        frmFullTest().show();
        FrmFullTest* intro = frmFullTest().get();
        const QString skin = SkinPath;
        // From the background onto a button, then straight onto another.
        QTest::mouseMove(intro, QPoint(5, 5));
        QCOMPARE(intro->cmdSTART->pictureFile(), skin + "ID\\ok.bmp");
        QCOMPARE(intro->cmdEXIT->pictureFile(), skin + "ID\\cancel.bmp");
        QTest::mouseMove(intro->cmdEXIT, QPoint(3, 3));
        QCOMPARE(intro->cmdEXIT->pictureFile(), skin + "ID\\cancel_move.bmp");
        QTest::mouseMove(intro->cmdSTART, QPoint(3, 3));
        QCOMPARE(intro->cmdSTART->pictureFile(), skin + "ID\\ok_move.bmp");
        QCOMPARE(intro->cmdEXIT->pictureFile(), skin + "ID\\cancel.bmp");
        QCOMPARE(intro->cmdRETurn->pictureFile(), skin + "FULLtest\\return.bmp");
        // A label without a handler keeps the button highlighted...
        QTest::mouseMove(intro->LAB11, QPoint(3, 3));
        QCOMPARE(intro->cmdSTART->pictureFile(), skin + "ID\\ok_move.bmp");
        // ...the reset label does not.
        QTest::mouseMove(intro->LABEL1, QPoint(3, 3));
        QCOMPARE(intro->cmdSTART->pictureFile(), skin + "ID\\ok.bmp");
        // The pictures are real files of their own sizes.
        QCOMPARE(intro->cmdSTART->size(), QSize(100, 20));
        // An activation brings the "fulltest" pictures back.
        intro->InitTestScreen();
        QCOMPARE(intro->cmdSTART->pictureFile(), AppPath + "\\data\\jpg\\skin\\fulltest\\ok.bmp");
    }

    // A press of any mouse button on the bare background moves the window
    // with the pointer; a press on a label or a picture button does not.
    void backgroundDragsTheWindow_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("background, left") << "background" << int(Qt::LeftButton) << true;
        QTest::newRow("background, right") << "background" << int(Qt::RightButton) << true;
        QTest::newRow("background, middle") << "background" << int(Qt::MiddleButton) << true;
        QTest::newRow("label") << "label" << int(Qt::LeftButton) << false;
        QTest::newRow("picture button") << "button" << int(Qt::LeftButton) << false;
    }
    void backgroundDragsTheWindow() {
        QFETCH(QString, where);
        QFETCH(int, button);
        QFETCH(bool, moves);
        frmFullTest().show();
        FrmFullTest* intro = frmFullTest().get();
        QWidget* target = where == "label"    ? static_cast<QWidget*>(intro->LAB11)
                          : where == "button" ? static_cast<QWidget*>(intro->cmdEXIT)
                                              : static_cast<QWidget*>(intro);
        const QPoint at = where == "background" ? QPoint(4, 4) : QPoint(2, 2);
        const QPoint before = intro->pos();
        const auto b = Qt::MouseButton(button);
        QTest::mouseMove(target, at);
        QTest::mousePress(target, b, {}, at);
        QTest::mouseMove(target, at + QPoint(30, 20));
        QTest::mouseRelease(target, b, {}, at + QPoint(30, 20));
        QCOMPARE(intro->pos() - before, moves ? QPoint(30, 20) : QPoint(0, 0));
        QVERIFY(frmFullTest().isLoaded()); // the press-and-move was no click
    }

    // Every activation of the intro screen brings back the pictures of the
    // "fulltest" folder.
    void activationReloadsThePictures() {
        frmFullTest().show();
        FrmFullTest* intro = frmFullTest().get();
        QTest::mouseMove(intro->cmdSTART, QPoint(3, 3));
        QCOMPARE(intro->cmdSTART->pictureFile(), SkinPath + "ID\\ok_move.bmp");
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(intro, &activate);
        QCOMPARE(intro->cmdSTART->pictureFile(), AppPath + "\\data\\jpg\\skin\\fulltest\\ok.bmp");
        QCOMPARE(intro->cmdEXIT->pictureFile(),
                 AppPath + "\\data\\jpg\\skin\\fulltest\\cancel.bmp");
    }

    // The taller question screen of a program with an overview picture.
    void overviewPictureAboveTheQuestion() {
        const ProgramProfile shellProfile = profile();
        ProgramProfile tall = shellProfile;
        tall.overviewPicture = true;
        setProfile(tall);
        folder.picture("data/jpg/for test/all.jpg", 700, 300);
        FullTST* q = startTest();
        setProfile(shellProfile);
        QVERIFY(q->picALL);
        QCOMPARE(q->picALL->pictureFile(), AppPath + "\\data\\jpg\\for test\\all.jpg");
        QCOMPARE(q->picALL->size(), QSize(700, 300));
        QCOMPARE(q->height(), twips::toPx(10260));
        QCOMPARE(q->Frame2->y(), twips::toPx(4920));
        QCOMPARE(q->OKKEY->y(), twips::toPx(9480));
        QCOMPARE(q->OTVET[4]->y(), twips::toPx(8640));
        QVERIFY(!q->QESTION->text().isEmpty());
    }

    void pauseScreenSkinAndDrag() {
        Run.PauseCount = 2;
        frmPAUSE().show();
        FrmPAUSE* p = frmPAUSE().get();
        QCOMPARE(p->Комманда1->size(), QSize(212, 29));
        QTest::mouseMove(p->Комманда1, QPoint(3, 3));
        QCOMPARE(p->Комманда1->pictureFile(), SkinPath + "pause\\return_move.bmp");
        QTest::mouseMove(p->Метка2, QPoint(3, 3));
        QCOMPARE(p->Комманда1->pictureFile(), SkinPath + "pause\\return_move.bmp");
        QTest::mouseMove(p->Метка3, QPoint(3, 3));
        QCOMPARE(p->Комманда1->pictureFile(), SkinPath + "pause\\return.bmp");
        const QPoint before = p->pos();
        QTest::mouseMove(p, QPoint(4, 4));
        QTest::mousePress(p, Qt::RightButton, {}, QPoint(4, 4));
        QTest::mouseMove(p, QPoint(14, 9));
        QTest::mouseRelease(p, Qt::RightButton, {}, QPoint(14, 9));
        QCOMPARE(p->pos() - before, QPoint(10, 5));
    }

    void resultSkinAndLabels() {
        Run.QuestionPos = 1;
        GradeRun();
        frmFULLtestEND().show();
        FrmFULLtestEND* end = frmFULLtestEND().get();
        QCOMPARE(end->cmdEXIT->size(), QSize(212, 29)); // the design picture
        QTest::mouseMove(end->cmdEXIT, QPoint(3, 3));
        QCOMPARE(end->cmdEXIT->pictureFile(), SkinPath + "Testend\\return_move.bmp");
        QTest::mouseMove(end->Label4, QPoint(1, 1));
        QCOMPARE(end->cmdEXIT->pictureFile(), SkinPath + "Testend\\return_move.bmp");
        QTest::mouseMove(end->LABEL3, QPoint(3, 3));
        QCOMPARE(end->cmdEXIT->pictureFile(), SkinPath + "Testend\\return.bmp");
    }

    // The intro screen's own sounds play whatever the sound flag holds; the
    // result screen's go through the sound routines, which need it.
    void directSoundsIgnoreTheSoundFlag() {
        SoundOn = false;
        FullTST* q = startTest();
        QCOMPARE(soundNames(), QStringList{"pick.wav"});
        for (int i = 0; i < 3; ++i)
            q->SubmitAnswer();
        QVERIFY(frmFULLtestEND().isLoaded());
        // No pick for the answers and no mark sound; only the picture
        // viewer's own click as it closes.
        QCOMPARE(soundNames().first(), QString("pick.wav"));
        QVERIFY(soundNames().size() <= 2);
        QVERIFY(!soundNames().contains("smeh.wav"));
        QVERIFY(!soundNames().contains("applaud.wav"));
        cleanup();
        init();
        SoundOn = false;
        frmFullTest().show();
        QTest::mouseClick(frmFullTest().get()->cmdEXIT, Qt::LeftButton);
        QCOMPARE(soundNames(), QStringList{"oou.wav"});
    }

    void questionWithoutBank() {
        QFile::rename(folder.appPath + "/data/jpg/n5.jpg", folder.appPath + "/data/jpg/n5.bak");
        FullTST* q = startTest();
        QFile::rename(folder.appPath + "/data/jpg/n5.bak", folder.appPath + "/data/jpg/n5.jpg");
        QCOMPARE(QuestionCount(), qint16(1));
        QCOMPARE(q->QESTION->text(), QString());
        for (AnswerButton* b : q->OTVET)
            QCOMPARE(b->text(), QString());
        q->SubmitAnswer();
        QCOMPARE(frmFULLtestEND().get()->Label4->text(), QString("неуд."));
    }

    // Without its data folder the intro screen still shows how to begin and
    // how to leave: the buttons carry their captions.
    void introWithoutTheDataFolderShowsItsButtons() {
        Main(folder.appPath + "/nowhere", {});
        frmFullTest().show();
        FrmFullTest* intro = frmFullTest().get();
        for (PictureButton* b : {intro->cmdSTART, intro->cmdEXIT}) {
            QVERIFY(b->isVisible());
            QCOMPARE(b->text(), b->accessibleName());
            QVERIFY(b->width() > 40 && b->height() > 10);
        }
        intro->resetSkin();
        QCOMPARE(intro->cmdSTART->text(), QString("Начать тест"));
    }

    // The countdown's text reaches the accessibility interface as it changes.
    void countdownIsReadOutAsItRuns() {
        FullTST* q = startTest();
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(q->lblTime);
        QVERIFY(label);
        QCOMPARE(label->text(QAccessible::Name), QString("0:60"));
        q->Timer2_Timer();
        QCOMPARE(label->text(QAccessible::Name), QString("0:59"));
        QCOMPARE(label->text(QAccessible::Description), QString("Оставшееся время"));
    }

    void noLimitHidesTheCountdown() {
        folder.writeTimeLimit("9");
        FullTST* q = startTest();
        QVERIFY(!q->lblTime->isVisible());
        QVERIFY(!q->Метка1->isVisible());
        for (int t = 0; t < 200; ++t)
            q->Timer2_Timer();
        QCOMPARE(Run.QuestionPos, qint16(1));
        QCOMPARE(Run.ElapsedSeconds, qint16(200));
    }
};

QTEST_MAIN(TestTestWindows)
#include "tst_testwindows.moc"
