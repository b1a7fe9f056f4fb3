#include "shell/QuestionScreen.h"

#include "platform/Controls.h"
#include "platform/DesignFont.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/DesignPictures.h"
#include "shell/PauseScreen.h"
#include "shell/PictureViewer.h"
#include "shell/ResultScreen.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/DataFiles.h"
#include "shell/core/Grading.h"
#include "shell/core/Profile.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace shell {

namespace {

const QColor Grey(147, 155, 159);
const QColor ChosenColour(128, 0, 0);
// With the overview picture every control but the picture lies this much
// lower.
constexpr double OverviewShift = 4920;

using controls::setTextColour;

// "  Boпpoc нomep" is written with Latin look-alike letters: only п and н
// are Cyrillic.
const QString QuestionWord = QStringLiteral("Bo\u043Fpoc \u043Domep");

} // namespace

void AnswerButton::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    setChecked(true);
    emit doubleClicked();
}

QString questionFrameCaption(int pos, int count) {
    const QString prefix = QStringLiteral("  ") + QuestionWord +
                           (pos < count ? QStringLiteral("   ") : QStringLiteral("  "));
    return prefix + QStringLiteral(" ") + QString::number(pos) + QStringLiteral("  ");
}

FullTST::FullTST() {
    setObjectName(QStringLiteral("fullTST"));
    setAccessibleName(QStringLiteral("Вопрос теста"));
    setWindowIcon(designpictures::windowIcon());
    useFixedBorder(true);
    const bool overview = profile().overviewPicture;
    const double shift = overview ? OverviewShift : 0;
    setFixedSize(twips::size(11550, overview ? 10260 : 5370));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Grey);
    pal.setColor(QPalette::Button, Grey);
    setPalette(pal);
    setAutoFillBackground(true);

    if (overview) {
        picALL = controls::add<PictureBox>(this, QStringLiteral("picALL"), QStringLiteral("Схема"),
                                           {30, 0, 11490, 4875});
    }

    // Its caption and accessible name come with each question.
    Frame2 =
        controls::frame(this, QStringLiteral("Frame2"), QString(), {0, 0 + shift, 11535, 1260});
    Frame2->setFont(designFont("Arial", 9, true));
    {
        QPalette fp = Frame2->palette();
        // The caption takes the colour of window frames, black.
        fp.setColor(QPalette::WindowText, Qt::black);
        Frame2->setPalette(fp);
    }
    QESTION =
        controls::textLabel(Frame2, QStringLiteral("QESTION"), QString(), {180, 270, 11205, 930});
    QESTION->setFont(designFont("Times New Roman", 12, true));
    setTextColour(QESTION, QColor(64, 0, 0));
    lblTitle1 = controls::label(Frame2, QStringLiteral("lblTitle1"), QString(), {2520, 0, 0, 0});
    lblTitle1->setFont(designFont("Arial", 9, true));

    Frame3 = controls::frame(this, QStringLiteral("Frame3"), QStringLiteral("Варианты ответов"),
                             {0, 1320 + shift, 11535, 2955});
    Frame3->setFont(designFont("Times New Roman", 12, true));

    static constexpr double lefts[5] = {135, 120, 120, 135, 135};
    static constexpr double tops[5] = {1680, 2190, 2700, 3210, 3720};
    for (int i = 0; i < 5; ++i) {
        auto* b = controls::add<AnswerButton>(this, QStringLiteral("OTVET(%1)").arg(i + 1),
                                              QStringLiteral("Ответ %1").arg(i + 1),
                                              {lefts[i], tops[i] + shift, 11280, 392});
        b->setFont(designFont("Arial", 9));
        b->raise();
        const int index = i + 1;
        connect(b, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                HighlightAnswer(index);
        });
        connect(b, &AnswerButton::doubleClicked, this, &FullTST::SubmitAnswer);
        OTVET[i] = b;
    }

    Frame1 = controls::frame(this, QStringLiteral("Frame1"),
                             QStringLiteral("Bыбеpи вepный oтвeт и нажми  кнопку \"ОК\""),
                             {0, 4320 + shift, 11535, 1022},
                             QStringLiteral("Выбери верный ответ и нажми кнопку ОК"));
    Frame1->setFont(designFont("Arial", 9));
    setTextColour(Frame1, QApplication::palette().color(QPalette::ButtonText));
    Метка1 = controls::label(Frame1, QStringLiteral("Метка1"),
                             QStringLiteral("или у Вас просто кончится время для ответа на вопрос"),
                             {240, 410, 2775, 585});
    Метка1->setFont(designFont("MS Sans Serif", 8.25, true));
    Метка1->setWordWrap(true);
    setTextColour(Метка1, QColor(0, 0, 64));
    lblTime = controls::add<QLabel>(Frame1, QStringLiteral("lblTime"),
                                    QStringLiteral("Оставшееся время"), {3000, 360, 0, 0});
    lblTime->setAccessibleDescription(QStringLiteral("Оставшееся время"));
    lblTime->setFont(designFont("Century Gothic", 20.25));
    setTextColour(lblTime, QColor(0, 0, 128));
    btnPAUSE = controls::pictureButton(Frame1, QStringLiteral("btnPAUSE"), QStringLiteral("Пауза"),
                                       {6075, 270, 1455, 615}, designpictures::pauseKey);
    btnPAUSE->setToolTip(QStringLiteral("Пауза"));
    connect(btnPAUSE, &QPushButton::clicked, this, &FullTST::RequestPause);
    Timer2 = new QTimer(Frame1);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer2, &QTimer::timeout, this, &FullTST::Timer2_Timer);

    OKKEY = controls::pictureButton(this, QStringLiteral("OKKEY"), QStringLiteral("Ответить"),
                                    {4440, 4560 + shift, 1455, 615}, designpictures::okKey);
    connect(OKKEY, &QPushButton::clicked, this, &FullTST::SubmitAnswer);
    Picture1 = controls::add<PictureBox>(this, QStringLiteral("Picture1"), QStringLiteral("Вопрос"),
                                         {3840, 4680 + shift, 0, 0});
    Picture1->setDesignPicture(designpictures::questionMark(twips::size(602, 490)),
                               QStringLiteral("design"));
}

void FullTST::onLoad() {
    if (picALL)
        picALL->loadPicture(AppPath + QLatin1String(files::OverviewPicture));
    countdown.LoadTimeLimit();
    countdown.ShowLimit();
    showCountdown();
    selectAnswer(1);
    HighlightAnswer(1);
    centerOnScreen();
    show();
    NEWQESTION();
}

void FullTST::onResize() {
    const int width = twips::toPx(twips::fromPx(this->width()) - 500);
    for (AnswerButton* b : OTVET)
        b->resize(width, b->height());
}

void FullTST::showCountdown() {
    lblTime->setText(countdown.text());
    // A screen reader reads the time left, as it reads any label's text.
    lblTime->setAccessibleName(countdown.text());
    lblTime->adjustSize();
    lblTime->setVisible(countdown.visible());
    Метка1->setVisible(countdown.visible());
    if (countdown.timerOn()) {
        if (!Timer2->isActive())
            Timer2->start(Countdown::IntervalMs);
    } else {
        Timer2->stop();
    }
}

void FullTST::NEWQESTION() {
    countdown.LoadTimeLimit();
    showCountdown();
    if (Run.PauseRequested && Run.PauseCount >= 1 && Run.PauseCount <= 3) {
        hide();
        countdown.Stop();
        showCountdown();
        frmPAUSE().showModal();
        show();
        countdown.Resume();
        showCountdown();
    }
    if (Run.PauseCount == 3)
        Run.PauseCount = 4;
    else if (Run.PauseCount < 3)
        btnPAUSE->setEnabled(true);

    countdown.Start();
    Timer2->stop(); // the timer starts afresh for each question
    showCountdown();

    QESTION->setText(controls::shownText(CurVop()));
    const QString answers[5] = {CurOtv1(), CurOtv2(), CurOtv3(), CurOtv4(), CurOtv5()};
    for (int i = 0; i < 5; ++i) {
        OTVET[i]->setText(controls::buttonText(answers[i]));
        OTVET[i]->setAccessibleName(
            QStringLiteral("Ответ %1: %2").arg(i + 1).arg(controls::shownText(answers[i])));
    }
    QESTION->setAccessibleName(QESTION->text());

    RisName = CurRecord().Ris;
    if (!RisName.isEmpty()) {
        Run.RisFile = RisName;
        picView().show();
    }
    lblTitle1->setText(QStringLiteral(" Тема: ") + controls::shownText(CurRecord().TemaName));
    lblTitle1->adjustSize();
    lblTitle1->setAccessibleName(lblTitle1->text());

    ++Run.QuestionPos;
    Frame2->setTitle(questionFrameCaption(Run.QuestionPos, QuestionCount()));
    Frame2->setAccessibleName(Frame2->title());
    setWindowTitle(QStringLiteral("  Вопрос № ") + QString::number(Run.QuestionPos));
}

void FullTST::HighlightAnswer(int index) {
    const QColor normal = Frame1->palette().color(QPalette::WindowText);
    for (AnswerButton* b : OTVET)
        setTextColour(b, normal);
    if (index >= 1 && index <= 5)
        setTextColour(OTVET[index - 1], ChosenColour);
}

int FullTST::chosenAnswer() const {
    for (int i = 0; i < 5; ++i)
        if (OTVET[i]->isChecked())
            return i + 1;
    return 0;
}

void FullTST::selectAnswer(int index) {
    OTVET[index - 1]->setChecked(true);
}

void FullTST::SubmitAnswer() {
    SoundPick();
    if (Run.PicViewOpen) {
        picView().unload();
        Run.PicViewOpen = false;
    }
    if (IsRightAnswer(chosenAnswer()))
        ++Run.RightCount;
    if (QuestionCount() == Run.QuestionPos) {
        ENDTEST();
        return;
    }
    selectAnswer(1);
    HighlightAnswer(1);
    NEWQESTION();
}

void FullTST::RequestPause() {
    ++Run.PauseCount;
    setWindowTitle(QStringLiteral("Пауза будет активирована после ответа на вопрос"));
    btnPAUSE->setEnabled(false);
    Run.PauseRequested = true;
}

void FullTST::Timer2_Timer() {
    const bool submit = countdown.Tick();
    showCountdown();
    if (submit)
        SubmitAnswer();
}

void FullTST::ENDTEST() {
    GradeRun();
    hide();
    countdown.Stop();
    showCountdown();
    frmFULLtestEND().show();
}

void FullTST::onUnload() {
    if (Run.PicViewOpen) {
        picView().unload();
        Run.PicViewOpen = false;
    }
    countdown.Stop();
    Timer2->stop();
    // The intro screen is loaded for as long as a test runs; never load a
    // fresh one (that would start a new run) just to show it.
    if (FrmFullTest* intro = frmFullTest().loaded())
        intro->ShowUnfinishedFace();
}

FormSlot<FullTST>& fullTST() {
    static FormSlot<FullTST> slot;
    return slot;
}

} // namespace shell
