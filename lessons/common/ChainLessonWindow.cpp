#include "lessons/common/ChainLessonWindow.h"

#include "lessons/common/ClickableLabel.h"
#include "platform/Controls.h"
#include "platform/DesignFont.h"
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/QtVideoPlayer.h"
#include "platform/Twips.h"
#include "shell/DesignPictures.h"
#include "shell/core/Startup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace lessons {

namespace {

using controls::designColour;
using controls::name;

const QColor DividerColour = designColour(0x0040C0);

QFont windowFont() {
    return designFont("MS Sans Serif", 8.25);
}

QRectF place(const Place& p) {
    return {p.left, p.top, p.width, p.height};
}

// The line between the step-button columns (or rows).
class DesignLine : public QWidget {
public:
    DesignLine(QWidget* parent, QPointF from, QPointF to) : QWidget(parent) {
        const QPoint a = twips::point(from.x(), from.y()), b = twips::point(to.x(), to.y());
        setGeometry(QRect(a, b).normalized().adjusted(0, 0, 1, 1));
        from_ = a - pos();
        to_ = b - pos();
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(DividerColour);
        p.drawLine(from_, to_);
    }

private:
    QPoint from_, to_;
};

} // namespace

ChainLessonWindow::ChainLessonWindow(const ChainWindowDesign& design, Word& switchState)
    : design_(design), switchState_(switchState) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf8(design.caption));
    setAccessibleName(windowTitle());
    setWindowIcon(designpictures::windowIcon());
    useFixedBorder(false);
    setFont(windowFont());
    setFixedSize(twips::size(design.clientWidth, design.clientHeight));

    All_pic = new PictureBox(this);
    name(All_pic, QStringLiteral("All_pic"), QStringLiteral("Схема управления стрелкой"));
    controls::place(All_pic, place(design.schematic));

    buildPanels();

    WB1 = new QtPagePane(design.pageInAnalysisPanel ? static_cast<QWidget*>(Frame1) : this);
    name(WB1, QStringLiteral("WB1"), QStringLiteral("Пояснение к шагу"));
    controls::place(WB1, place(design.page));

    player = new QtVideoPlayer(this);
    name(player, QStringLiteral("MP1"), QStringLiteral("Видеоролик перевода стрелки"));
    player->setLeft(design.player.left);
    player->setTop(design.player.top);
    player->setWidth(design.player.width);
    player->setHeight(design.player.height);
    player->PlayerEnlargeEvent = [this](int, int, double, double) {
        EnlargeVideoOnPlayerEvent(*this);
    };

    buildCommands();
    buildRuns();
    // The panels and buttons lie over the schematic, the pane and the
    // player, so that "-" stays in reach of an enlarged video.
    Frame1->raise();
    Frame2->raise();
    for (QPushButton* b : {btnPLAN, btnOBUCHEN, btnTEST, btnHELP, btnExit, BTN_umensh, BTN_uvelich})
        b->raise();
    about->raise();
}

ChainLessonWindow::~ChainLessonWindow() {
    if (shell::lessonWindow() == this)
        shell::setLessonWindow(nullptr);
}

QString ChainLessonWindow::literal(const char* path) const {
    return shell::AppPath + QString::fromUtf8(path);
}

QPushButton* ChainLessonWindow::addButton(QWidget* parent, const ButtonDesign& d) {
    return controls::button(parent, QString::fromUtf8(d.name), QString::fromUtf8(d.caption),
                            QString(), place(d.place));
}

QLabel* ChainLessonWindow::addLabel(QWidget* parent, const LabelDesign& d) {
    QLabel* l = controls::label(parent, QString::fromUtf8(d.name), QString::fromUtf8(d.text), {});
    QFont f = windowFont();
    if (d.pointSize > 0)
        f.setPointSizeF(d.pointSize);
    f.setBold(d.bold);
    l->setFont(f);
    if (d.coloured)
        controls::setColours(l, designColour(d.colour));
    if (d.centred)
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(d.place.width > 0);
    if (d.transparent)
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (d.place.width == 0)
        l->adjustSize();
    controls::place(l, place(d.place));
    return l;
}

void ChainLessonWindow::buildPanels() {
    Frame1 = controls::panel(this, QStringLiteral("Frame1"), QStringLiteral("Анализ работы схемы"),
                             place(design_.analysisPanel));
    Frame2 = controls::panel(this, QStringLiteral("Frame2"), QStringLiteral("Тест"),
                             place(design_.testPanel));
    // The panels stand over the right end of the schematic, which must not
    // show through between their controls.
    for (QGroupBox* g : {Frame1, Frame2})
        g->setAutoFillBackground(true);

    btnINplus = addButton(Frame1, design_.throwToPlus);
    btnINminus = addButton(Frame1, design_.throwToMinus);
    btnWARK_to_plus = addButton(Frame1, design_.plusDemo);
    btnWARK_to_minus = addButton(Frame1, design_.minusDemo);
    addLabel(Frame1, design_.throwHeading);
    addLabel(Frame1, design_.plusToMinusHeading);
    addLabel(Frame1, design_.minusToPlusHeading);
    auto* line = new DesignLine(Frame1, {design_.dividerX1, design_.dividerY1},
                                {design_.dividerX2, design_.dividerY2});
    name(line, QStringLiteral("Строка1"), QStringLiteral("Линия между столбцами"));

    for (const StepButtonRow& row : design_.stepButtons) {
        QPushButton* b = addButton(Frame1, {row.name, row.caption, row.place});
        connect(b, &QPushButton::clicked, this, [this, &row] { StepButton(row); });
        stepButtons.push_back(b);
    }

    btnSTARTtest = addButton(Frame2, design_.startTest);
    lblTestText = addLabel(Frame2, design_.testText);
    // The test text runs from the top of its place, as a plain label's does,
    // however many lines it takes.
    lblTestText->setAlignment((lblTestText->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    // Only the captions of the panels are bold.  The caption's colour is a
    // style sheet, which keeps the window's font from reaching the panels'
    // controls: each one without a font of its own gets it here.
    for (QGroupBox* g : {Frame1, Frame2})
        for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->testAttribute(Qt::WA_SetFont))
                w->setFont(windowFont());
    if (design_.startTestPointSize > 0)
        btnSTARTtest->setFont(designFont("MS Sans Serif", design_.startTestPointSize));
    connect(btnSTARTtest, &QPushButton::clicked, this, [this] { StartFinalTest(*this); });
}

void ChainLessonWindow::buildCommands() {
    btnPLAN = addButton(this, design_.plan);
    btnOBUCHEN = addButton(this, design_.study);
    btnTEST = addButton(this, design_.test);
    btnHELP = addButton(this, design_.help);
    btnExit = addButton(this, design_.exit);
    BTN_umensh = addButton(this, design_.shrink);
    BTN_uvelich = addButton(this, design_.enlarge_);
    BTN_umensh->setAccessibleName(QStringLiteral("Уменьшить видео-ролик"));
    BTN_uvelich->setAccessibleName(QStringLiteral("Увеличить видео-ролик"));
    const QFont bold = designFont("MS Sans Serif", 8.25, true);
    for (QPushButton* b : {btnPLAN, btnHELP, btnOBUCHEN, btnTEST})
        b->setFont(bold);
    addLabel(this, design_.sizeLabel);
    addLabel(this, design_.driveTitle);

    about = new ClickableLabel(this);
    name(about, QStringLiteral("about"), QStringLiteral("О программе"));
    about->setCursor(skinPointer());
    controls::place(about, place(design_.about));

    timer_START = new QTimer(this);
    timer_START->setObjectName(QStringLiteral("timer_START"));
    timer_START->setInterval(100);
    connect(timer_START, &QTimer::timeout, this, &ChainLessonWindow::StartLesson);

    connect(btnPLAN, &QPushButton::clicked, this, [] { ShowPlan(); });
    connect(btnHELP, &QPushButton::clicked, this, [] { ShowHelp(); });
    connect(btnOBUCHEN, &QPushButton::clicked, this, &ChainLessonWindow::ShowAnalysisPanel);
    connect(btnTEST, &QPushButton::clicked, this, &ChainLessonWindow::ShowTestPanel);
    connect(btnExit, &QPushButton::clicked, this, [this] { ConfirmExit(*this); });
    connect(BTN_umensh, &QPushButton::clicked, this, &ChainLessonWindow::ShrinkVideo);
    connect(BTN_uvelich, &QPushButton::clicked, this, &ChainLessonWindow::EnlargeVideo);
    connect(about, &ClickableLabel::clicked, this, [this] { ShowAboutBox(*this); });
}

void ChainLessonWindow::buildRuns() {
    std::array<QTimer*, RunCount> timers{};
    for (int r = 0; r < RunCount; ++r) {
        timers[r] = new QTimer(Frame1);
        timers[r]->setObjectName(QStringLiteral("Timer%1").arg(r + 1));
    }
    Timer1 = timers[MinusDemo];
    Timer2 = timers[PlusDemo];
    Timer3 = timers[ThrowToPlus];
    Timer4 = timers[ThrowToMinus];
    connect(Timer1, &QTimer::timeout, this, &ChainLessonWindow::MinusDemoTick);
    connect(Timer2, &QTimer::timeout, this, &ChainLessonWindow::PlusDemoTick);
    connect(Timer3, &QTimer::timeout, this, &ChainLessonWindow::ThrowToPlusTick);
    connect(Timer4, &QTimer::timeout, this, &ChainLessonWindow::ThrowToMinusTick);

    connect(btnINplus, &QPushButton::clicked, this, &ChainLessonWindow::StartThrowToPlus);
    connect(btnINminus, &QPushButton::clicked, this, &ChainLessonWindow::StartThrowToMinus);
    connect(btnWARK_to_plus, &QPushButton::clicked, this, &ChainLessonWindow::StartPlusDemo);
    connect(btnWARK_to_minus, &QPushButton::clicked, this, &ChainLessonWindow::StartMinusDemo);

    LockGroup group;
    std::vector<QWidget*> controls;
    for (const char* n : LockGroupNames) {
        auto* w = Frame1->findChild<QWidget*>(QString::fromUtf8(n));
        Q_ASSERT_X(w, "ChainLessonWindow", n);
        controls.push_back(w);
    }
    runs_ = std::make_unique<LessonRuns>(
        timers, StepNo, switchState_, design_.runs,
        LessonRuns::Lesson{[this](int chain, int stage) { runStage(chain, stage); },
                           [this] { All_pic->loadPicture(literal(design_.basePicture)); },
                           [this] { clearHighlights(); },
                           [this] { WB1->ShowPage(literal(design_.startPage)); }},
        LockGroup(controls));
}

void ChainLessonWindow::bindHandle(PictureBox* handle) {
    handle->setToolTip(QStringLiteral("Нажми для перевода стрелки"));
    handle->setAccessibleName(QStringLiteral("Рукоятка стрелки"));
    handle->setCursor(skinPointer());
    connect(handle, &PictureBox::clicked, this, [this] { ThrowByHandle(*this); });
}

void ChainLessonWindow::parkPanel(QWidget* panel) {
    // Just off the left edge: its own width and 200 twips more.
    panel->move(twips::point(-twips::fromPx(panel->width()) - 200, twips::fromPx(panel->y())));
}

void ChainLessonWindow::onLoad() {
    shell::setLessonWindow(this);
    move(0, 0);
    switchState_ = InPlus;
    shell::SoundOn = true;
    Frame2->move(twips::point(-twips::fromPx(Frame1->width()) - 200, design_.testPanelTop));
    timer_START->start();
    prepareLesson();
}

void ChainLessonWindow::onActivate() {
    if (Activated)
        return;
    Activated = true;
    firstActivation();
    ShowPlan();
}

void ChainLessonWindow::onResize() {
    ClearClipOnResize(*this);
}

void ChainLessonWindow::onQueryUnload(bool& cancel) {
    ConfirmClose(*this, cancel);
}

void ChainLessonWindow::StartLesson() {
    player->setClipFile(literal(design_.plusClip));
    player->StopClip();
    ShowAnalysisPanel();
    timer_START->stop();
    show();
    lessonStarted();
}

void ChainLessonWindow::ShowAnalysisPanel() {
    WB1->ShowPage(literal(design_.startPage));
    Frame1->move(twips::point(design_.panelLeft, twips::fromPx(Frame1->y())));
    parkPanel(Frame2);
    player->setClipFile(literal(switchState_ == InPlus ? design_.plusClip : design_.minusClip));
    player->StopClip();
    if (design_.analysisPanelSetsPlayerSize) {
        player->setHeight(design_.player.height);
        player->setWidth(design_.player.width);
    }
}

void ChainLessonWindow::ShowTestPanel() {
    parkPanel(Frame1);
    Frame2->move(twips::point(design_.panelLeft, twips::fromPx(Frame2->y())));
}

void ChainLessonWindow::ShrinkVideo() {
    player->setLeft(design_.player.left);
    player->setTop(design_.player.top);
    player->setHeight(design_.player.height);
    player->setWidth(design_.player.width);
    BTN_uvelich->setEnabled(true);
    BTN_umensh->setEnabled(false);
}

void ChainLessonWindow::EnlargeVideo() {
    if (design_.enlarge.toCorner) {
        player->setTop(1);
        player->setLeft(1);
    } else {
        player->setLeft(player->Left() + design_.enlarge.byLeft);
        player->setTop(player->Top() + design_.enlarge.byTop);
    }
    // "+" triples what the player has; after the player's own enlarge event
    // that would leave the window, so the growth stops at its client area.
    GrowVideoWithin(*player, *this);
    BTN_uvelich->setEnabled(false);
    BTN_umensh->setEnabled(true);
}

void ChainLessonWindow::StepButton(const StepButtonRow& row) {
    switchState_ = row.switchState;
    runStage(row.chain, row.stage);
    if (row.rewind)
        player->setClipPosition(0);
}

void ChainLessonWindow::Show() {
    Form::show();
    raise();
    activateWindow();
}

void ChainLessonWindow::Hide() {
    hide();
}

VideoPlayer& ChainLessonWindow::MP1() {
    return *player;
}

} // namespace lessons
