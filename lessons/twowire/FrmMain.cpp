#include "lessons/twowire/FrmMain.h"

#include "lessons/common/ClickableLabel.h"
#include "lessons/common/FrmZUN.h"
#include "lessons/twowire/SequenceTables.h"
#include "lessons/twowire/WindowDesign.h"
#include "platform/Controls.h"
#include "platform/DesignFont.h"
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/QtVideoPlayer.h"
#include "platform/Twips.h"
#include "shell/DesignPictures.h"
#include "shell/PageWindows.h"
#include "shell/core/Startup.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace twowire {

namespace {

using design::Font;
using design::Parent;
using design::Place;

QRectF rectOf(const Place& p) {
    return QRectF(p.left, p.top, p.width, p.height);
}

QFont fontOf(Font f) {
    switch (f) {
    case Font::Bold:
        return designFont("MS Sans Serif", 8.25, true);
    case Font::Large:
        return designFont("MS Sans Serif", 9.75);
    case Font::LargeBold:
        return designFont("MS Sans Serif", 9.75, true);
    case Font::Window:
        break;
    }
    return designFont("MS Sans Serif", 8.25);
}

QPushButton* button(QWidget* parent, const char* objectName, const char* caption,
                    const QRectF& where, Font font) {
    QPushButton* b = controls::button(parent, QString::fromUtf8(objectName),
                                      QString::fromUtf8(caption), QString(), where);
    b->setFont(fontOf(font));
    return b;
}

} // namespace

FrmMain::FrmMain() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf8(design::Caption));
    setAccessibleName(windowTitle());
    setWindowIcon(designpictures::windowIcon());
    // Fixed single border, neither minimise nor maximise box.
    useFixedBorder(false);
    setFont(fontOf(Font::Window));
    setFixedSize(twips::size(design::ClientWidth, design::ClientHeight));

    buildSchematic();
    buildControls();
    buildAnalysisPanel();

    std::array<PictureTarget*, BoxCount> targets{};
    std::copy(boxes.begin(), boxes.end(), targets.begin());
    lesson_ = std::make_unique<Lesson>(LessonControls{*All_pic, *WB1, *player, targets});
    buildSequencers();

    // The enlarged video covers the schematic and the panels; the size
    // buttons stay in reach.
    player->raise();
    for (QWidget* w : std::initializer_list<QWidget*>{Метка7, BTN_umensh, BTN_uvelich, about})
        w->raise();
}

FrmMain::~FrmMain() {
    if (shell::lessonWindow() == this)
        shell::setLessonWindow(nullptr);
}

void FrmMain::buildSchematic() {
    // Until the first step the schematic shows the base picture of the data
    // folder, and the element boxes, at their design sizes and still empty,
    // let it show through.
    All_pic = new PictureBox(this);
    controls::name(All_pic, QStringLiteral("All_pic"),
                   QStringLiteral("Двухпроводная схема управления"));
    controls::place(All_pic, rectOf(design::SchematicPlace));
    All_pic->loadPicture(shell::AppPath + QLatin1String(files::BaseSchematic));

    for (std::size_t b = 0; b < std::size(Boxes); ++b) {
        auto* box = new PictureBox(All_pic);
        const QString boxName = QString::fromUtf8(Boxes[b].name);
        box->setGeometry(twips::rect(Boxes[b].left, Boxes[b].top, Boxes[b].width, Boxes[b].height));
        boxes[b] = box;
        if (boxName == QLatin1String(design::HandleName)) {
            Handl1 = box;
            controls::name(box, boxName, QStringLiteral("Рукоятка стрелки"));
            box->setToolTip(QString::fromUtf8(design::HandleToolTip));
            box->setCursor(skinPointer());
            connect(box, &PictureBox::clicked, this, [this] { lessons::ThrowByHandle(*this); });
        } else if (boxName.startsWith(QLatin1String("L_"))) {
            controls::name(box, boxName, QStringLiteral("Лампа ") + boxName);
        } else {
            controls::name(box, boxName, QStringLiteral("Контакт ") + boxName);
        }
    }
}

void FrmMain::buildControls() {
    // The buttons and labels of the window and its two panels.
    Frame1 = controls::panel(this, QStringLiteral("Frame1"), QStringLiteral("Анализ работы схемы"),
                             rectOf(design::Frame1Place));
    Frame2 = controls::panel(this, QStringLiteral("Frame2"), QStringLiteral("Тест"),
                             rectOf(design::Frame2Place));
    const auto parentOf = [this](Parent p) -> QWidget* {
        return p == Parent::Frame1   ? static_cast<QWidget*>(Frame1)
               : p == Parent::Frame2 ? static_cast<QWidget*>(Frame2)
                                     : this;
    };

    for (const design::ButtonRow& row : design::Buttons) {
        QPushButton* b =
            button(parentOf(row.parent), row.name, row.caption, rectOf(row.place), row.font);
        if (row.accessibleName)
            b->setAccessibleName(QString::fromUtf8(row.accessibleName));
    }
    const auto find = [this](const char* objectName) {
        return findChild<QPushButton*>(QString::fromUtf8(objectName));
    };
    btnPLAN = find("btnPLAN");
    btnOBUCHEN = find("btnOBUCHEN");
    btnTEST = find("btnTEST");
    btnHELP = find("btnHELP");
    btnExit = find("btnExit");
    BTN_umensh = find("BTN_umensh");
    BTN_uvelich = find("BTN_uvelich");
    btnWARK_to_minus = find("btnWARK_to_minus");
    btnWARK_to_plus = find("btnWARK_to_plus");
    btnINplus = find("btnINplus");
    btnINminus = find("btnINminus");
    btnSTARTtest = find("btnSTARTtest");
    btnWARK_to_minus->setAccessibleDescription(QString::fromUtf8(design::PlusToMinusHeading));
    btnWARK_to_plus->setAccessibleDescription(QString::fromUtf8(design::MinusToPlusHeading));

    for (const design::LabelRow& row : design::Labels) {
        QLabel* l = controls::label(parentOf(row.parent), QString::fromUtf8(row.name),
                                    QString::fromUtf8(row.text), rectOf(row.place));
        l->setFont(fontOf(row.font));
        switch (row.look) {
        case design::LabelLook::Plain:
            break;
        case design::LabelLook::FitText:
            l->adjustSize();
            break;
        case design::LabelLook::Centred:
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->setWordWrap(true);
            break;
        case design::LabelLook::DriveTitle:
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            controls::setColours(l, controls::designColour(design::DriveTitleColour));
            break;
        }
    }
    Метка1 = findChild<QLabel*>(QStringLiteral("Метка1"));
    Метка2 = findChild<QLabel*>(QStringLiteral("Метка2"));
    Метка3 = findChild<QLabel*>(QStringLiteral("Метка3"));
    Метка4 = findChild<QLabel*>(QStringLiteral("Метка4"));
    Метка5 = findChild<QLabel*>(QStringLiteral("Метка5"));
    Метка7 = findChild<QLabel*>(QStringLiteral("Метка7"));

    player = new QtVideoPlayer(this);
    controls::name(player, QStringLiteral("MP1"), QStringLiteral("Видеоролик перевода стрелки"));
    player->setLeft(design::PlayerPlace.left);
    player->setTop(design::PlayerPlace.top);
    player->setWidth(design::PlayerPlace.width);
    player->setHeight(design::PlayerPlace.height);
    player->PlayerEnlargeEvent = [this](int, int, double, double) {
        lessons::EnlargeVideoOnPlayerEvent(*this);
    };

    about = new lessons::ClickableLabel(this);
    controls::name(about, QStringLiteral("about"), QStringLiteral("О программе"));
    controls::place(about, rectOf(design::AboutPlace));
    about->setCursor(skinPointer());

    timer_START = new QTimer(this);
    timer_START->setObjectName(QStringLiteral("timer_START"));
    timer_START->setInterval(design::StartTimerMs);
    connect(timer_START, &QTimer::timeout, this, &FrmMain::StartLesson);

    connect(btnPLAN, &QPushButton::clicked, this, [] { lessons::ShowPlan(); });
    connect(btnOBUCHEN, &QPushButton::clicked, this, &FrmMain::ShowAnalysisPanel);
    connect(btnTEST, &QPushButton::clicked, this, &FrmMain::ShowTestPanel);
    connect(btnHELP, &QPushButton::clicked, this, [] { lessons::ShowHelp(); });
    connect(btnExit, &QPushButton::clicked, this, [this] {
        bool keep = false;
        lessons::ConfirmClose(*this, keep);
    });
    connect(BTN_umensh, &QPushButton::clicked, this, &FrmMain::ShrinkVideo);
    connect(BTN_uvelich, &QPushButton::clicked, this, &FrmMain::EnlargeVideo);
    connect(about, &lessons::ClickableLabel::clicked, this,
            [this] { lessons::ShowAboutBox(*this); });
    connect(btnSTARTtest, &QPushButton::clicked, this, [this] { lessons::StartFinalTest(*this); });
    connect(btnWARK_to_minus, &QPushButton::clicked, this, &FrmMain::StartMinusDemo);
    connect(btnWARK_to_plus, &QPushButton::clicked, this, &FrmMain::StartPlusDemo);
    connect(btnINplus, &QPushButton::clicked, this, &FrmMain::StartThrowToPlus);
    connect(btnINminus, &QPushButton::clicked, this, &FrmMain::StartThrowToMinus);
}

void FrmMain::buildAnalysisPanel() {
    for (std::size_t i = 0; i < std::size(StepButtons); ++i) {
        const StepButtonRow& row = StepButtons[i];
        QPushButton* b =
            button(Frame1, row.name, row.caption,
                   QRectF(row.left, row.top, row.width, StepButtonHeight), Font::Window);
        b->setAccessibleDescription(QString::fromUtf8(row.chain == 1 ? design::PlusToMinusHeading
                                                                     : design::MinusToPlusHeading));
        stepButtons[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { StepButtonClick(i); });
    }

    Строка1 = new QFrame(Frame1);
    controls::name(Строка1, QStringLiteral("Строка1"), QStringLiteral("Разделительная линия"));
    Строка1->setFrameShape(QFrame::HLine);
    Строка1->setFrameShadow(QFrame::Plain);
    Строка1->setGeometry(twips::rect(design::LineLeft, design::LineTop,
                                     design::LineRight - design::LineLeft, twips::PerPixel));
    QPalette pal = Строка1->palette();
    pal.setColor(QPalette::WindowText, controls::designColour(design::LineColour));
    Строка1->setPalette(pal);

    WB1 = new QtPagePane(Frame1);
    controls::name(WB1, QStringLiteral("WB1"), QStringLiteral("Пояснение к шагу"));
    controls::place(WB1, rectOf(design::PagePlace));
    WB1->setFont(fontOf(Font::Window)); // the panel's bold is for its caption only

    const auto timer = [this](const char* objectName) {
        auto* t = new QTimer(Frame1);
        t->setObjectName(QString::fromLatin1(objectName));
        t->setInterval(0);
        return t;
    };
    Timer1 = timer("Timer1");
    Timer2 = timer("Timer2");
    Timer3 = timer("Timer3");
    Timer4 = timer("Timer4");
    connect(Timer1, &QTimer::timeout, this, &FrmMain::MinusDemoTick);
    connect(Timer2, &QTimer::timeout, this, &FrmMain::PlusDemoTick);
    connect(Timer3, &QTimer::timeout, this, &FrmMain::ThrowToPlusTick);
    connect(Timer4, &QTimer::timeout, this, &FrmMain::ThrowToMinusTick);
}

void FrmMain::buildSequencers() {
    const auto runStep = [this](int chain, int step) { lesson_->Step(chain, step); };
    const auto baseSchematic = [this] {
        All_pic->loadPicture(shell::AppPath + QLatin1String(files::BaseSchematic));
    };
    // The demos end on the start page and keep the switch position of their
    // start.
    const auto demoEnd = [this, baseSchematic](QTimer* timer) {
        return [this, baseSchematic, timer] {
            timer->stop();
            baseSchematic();
            lesson_->ClearHighlights();
            UnlockLessonButtons();
            WB1->ShowPage(shell::AppPath + QLatin1String(files::StartPage));
        };
    };
    minusDemo_ = std::make_unique<lessons::Sequencer>(
        *Timer1, StepNo, MinusDemoTicks, lessons::Sequencer::Actions{runStep, demoEnd(Timer1)});
    plusDemo_ = std::make_unique<lessons::Sequencer>(
        *Timer2, StepNo, PlusDemoTicks, lessons::Sequencer::Actions{runStep, demoEnd(Timer2)});
    // The throw to plus sets the new position before the highlights are
    // cleared, so that redraw already loads the clip of the next throw.
    throwToPlus_ = std::make_unique<lessons::Sequencer>(
        *Timer3, StepNo, ThrowToPlusTicks,
        lessons::Sequencer::Actions{runStep, [this, baseSchematic] {
                                        Timer3->stop();
                                        baseSchematic();
                                        SwitchState = lessons::InPlus;
                                        lesson_->ClearHighlights();
                                        UnlockLessonButtons();
                                    }});
    // The throw to minus sets it last: the player keeps the clip just shown.
    throwToMinus_ = std::make_unique<lessons::Sequencer>(
        *Timer4, StepNo, ThrowToMinusTicks,
        lessons::Sequencer::Actions{runStep, [this, baseSchematic] {
                                        baseSchematic();
                                        lesson_->ClearHighlights();
                                        Timer4->stop();
                                        SwitchState = lessons::InMinus;
                                        UnlockLessonButtons();
                                    }});

    // The lesson controls a run locks, in the order they are locked.
    const auto b = [this](const char* objectName) -> QWidget* {
        return findChild<QPushButton*>(QString::fromUtf8(objectName));
    };
    lessonButtons_ =
        lessons::LockGroup{b("Комманда8"),  b("Комманда7"),  b("Комманда9"),  b("Комманда3"),
                           b("Комманда10"), b("Комманда5"),  b("Комманда11"), b("btnWARK_to_minus"),
                           b("Комманда2"),  b("Комманда4"),  b("Комманда6"),  b("Комманда1"),
                           b("Комманда12"), b("Комманда13"), b("Комманда14"), b("btnWARK_to_plus"),
                           b("btnINplus"),  b("btnINminus")};
}

void FrmMain::stopOtherRuns(QTimer* own) {
    // The four runs share StepNo: a second one beside the first would
    // advance the same counter, so a start first stops the others.
    for (QTimer* t : {Timer1, Timer2, Timer3, Timer4})
        if (t != own)
            t->stop();
}

void FrmMain::onLoad() {
    shell::setLessonWindow(this);
    move(0, 0);
    SwitchState = lessons::InPlus;
    shell::SoundOn = true;
    Frame2->move(twips::point(design::ParkedLeft, design::Frame2Place.top));
    timer_START->start();
}

void FrmMain::onActivate() {
    if (Activated)
        return;
    Activated = true;
    lessons::ShowPlan();
}

void FrmMain::onResize() {
    lessons::ClearClipOnResize(*this);
}

void FrmMain::onQueryUnload(bool& cancel) {
    lessons::ConfirmClose(*this, cancel);
}

void FrmMain::StartLesson() {
    player->setClipFile(shell::AppPath + QLatin1String(files::PlusToMinusClip));
    player->StopClip();
    ShowAnalysisPanel();
    timer_START->stop();
    show();
}

void FrmMain::ShowAnalysisPanel() {
    WB1->ShowPage(shell::AppPath + QLatin1String(files::StartPage));
    Frame1->move(twips::toPx(design::PanelLeft), Frame1->y());
    Frame2->move(twips::toPx(design::ParkedLeft), Frame2->y());
    player->setClipFile(shell::AppPath + QLatin1String(SwitchState == lessons::InPlus
                                                           ? files::PlusToMinusClip
                                                           : files::MinusToPlusClip));
    player->StopClip();
}

void FrmMain::ShowTestPanel() {
    Frame1->move(twips::toPx(design::ParkedLeft), Frame1->y());
    Frame2->move(twips::toPx(design::PanelLeft), Frame2->y());
}

void FrmMain::ShrinkVideo() {
    player->setLeft(design::PlayerPlace.left);
    player->setTop(design::PlayerPlace.top);
    player->setHeight(design::PlayerPlace.height);
    player->setWidth(design::PlayerPlace.width);
    BTN_uvelich->setEnabled(true);
    BTN_umensh->setEnabled(false);
}

void FrmMain::EnlargeVideo() {
    player->setLeft(player->Left() + design::EnlargeMoveLeft);
    player->setTop(player->Top() + design::EnlargeMoveTop);
    // Three times the size, but no larger than the window's client area:
    // after the player's own enlarge event "+" would otherwise reach nine
    // times the design size.  Past the client area the size keeps its
    // proportions.
    const double height = player->Height(), width = player->Width();
    double factor = 3.0;
    if (height > 0)
        factor = std::min(factor, design::ClientHeight / height);
    if (width > 0)
        factor = std::min(factor, design::ClientWidth / width);
    factor = std::max(factor, 1.0);
    player->setHeight(factor == 3.0 ? height * 3 : std::round(height * factor));
    player->setWidth(factor == 3.0 ? width * 3 : std::round(width * factor));
    BTN_uvelich->setEnabled(false);
    BTN_umensh->setEnabled(true);
}

void FrmMain::StartThrowToMinus() {
    if (SwitchState == lessons::InMinus)
        return;
    stopOtherRuns(Timer4);
    throwToMinus_->start(FirstTickMs);
    SwitchState = lessons::InPlus;
    LockLessonButtons();
}

void FrmMain::StartThrowToPlus() {
    if (SwitchState == lessons::InPlus)
        return;
    stopOtherRuns(Timer3);
    throwToPlus_->start(FirstTickMs);
    SwitchState = lessons::ThrowingToPlus;
    LockLessonButtons();
}

void FrmMain::StartMinusDemo() {
    stopOtherRuns(Timer1);
    SwitchState = lessons::InPlus;
    minusDemo_->start(FirstTickMs);
    LockLessonButtons();
}

void FrmMain::StartPlusDemo() {
    stopOtherRuns(Timer2);
    SwitchState = lessons::InMinus;
    plusDemo_->start(FirstTickMs);
    LockLessonButtons();
}

void FrmMain::MinusDemoTick() {
    minusDemo_->tick();
}

void FrmMain::PlusDemoTick() {
    plusDemo_->tick();
}

void FrmMain::ThrowToPlusTick() {
    throwToPlus_->tick();
}

void FrmMain::ThrowToMinusTick() {
    throwToMinus_->tick();
}

void FrmMain::LockLessonButtons() {
    lessonButtons_.lock();
}

void FrmMain::UnlockLessonButtons() {
    lessonButtons_.unlock();
}

void FrmMain::StepButtonClick(std::size_t row) {
    const StepButtonRow& b = StepButtons[row];
    SwitchState = lessons::Word(b.switchState);
    lesson_->Step(b.chain, b.step);
}

void FrmMain::Show() {
    frmMain().show();
}

void FrmMain::Hide() {
    hide();
}

VideoPlayer& FrmMain::MP1() {
    return *player;
}

FormSlotBase& FrmMain::AboutBox() {
    return lessons::frmZUN();
}

FormSlot<FrmMain>& frmMain() {
    static FormSlot<FrmMain> slot;
    return slot;
}

} // namespace twowire
