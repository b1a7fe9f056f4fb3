#include "lessons/humpswitch/FrmMain.h"

#include "lessons/common/ClickableLabel.h"
#include "lessons/common/FrmZUN.h"
#include "lessons/humpswitch/FrmSGPic.h"
#include "lessons/humpswitch/ThrowTables.h"
#include "lessons/humpswitch/WindowFiles.h"
#include "platform/Controls.h"
#include "platform/DesignFont.h"
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/QtVideoPlayer.h"
#include "platform/Twips.h"
#include "shell/DesignPictures.h"
#include "shell/PageWindows.h"
#include "shell/core/Startup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace humpswitch {

namespace {

// The place of the panel that is shown; a hidden panel stands its own width
// and 200 twips more to the left of the window.
constexpr double PanelLeft = 10320;
constexpr double PanelWidth = 4815;
constexpr double PanelHeight = 4215;
constexpr double ParkedLeft = -PanelWidth - 200;

const QString TestDescription = QStringLiteral(
    "Предлагаем вам проверить свои знания по схеме управления стрелкой при помощи тестовой "
    "программы. Вам будет предложено 18  вопросов. Из пяти предложенных ответов нужно выбрать "
    "один. При ответах пользуйтесь  появляющимся рисунком. Время ответа на каждый вопрос "
    "ограничено, по окончании времени будет принят выбранный ответ (по умолчанию всегда  выбран "
    "первый ответ).  Для быстрого увеличения картинки используйте дабл клик на ней.");

QFont windowFont() {
    return designFont("MS Sans Serif", 8.25);
}

using controls::button;
using controls::label;
using controls::name;
using controls::panel;
using controls::setColours;

// The labels that name the elements on the schematic, in Times New Roman
// 8.25, black on white and sized to their text unless a row says otherwise.
enum class LabelLook { Plain, Transparent, BoldArial, DriveTitle };

struct SchemeLabel {
    const char* caption;
    int left, top;
    int width = 0, height = 0; // twips; 0: sized to the text
    LabelLook look = LabelLook::Plain;
};

// clang-format off
const SchemeLabel SchemeLabels[] = {
    {"ГМС", 120, 110},
    {"МЛ", 720, 0},
    {"ПЛ", 1080, 480},
    {"МК", 2880, 130}, {"МК", 5140, 2440, 255, 210}, {"МК", 5340, 7000}, {"МК", 2880, 7560},
    {"МК", 4470, 9620},
    {"ПК", 3340, 540}, {"ПК", 5160, 1480}, {"ПК", 5400, 4320}, {"ПК", 3640, 7580},
    {"ПК", 4560, 8970},
    {"ТД", 2340, 920}, {"ТД", 1970, 5520}, {"ТД", 2820, 7280},
    {"КПТК", 380, 1200}, {"КПТК", 8140, 640},
    {"КПТП", 380, 1580},
    {"СП", 1060, 1560}, {"СП", 600, 8960},
    {"С2С", 600, 2040},
    {"С1С", 680, 2790},
    {"АВ", 1800, 2040}, {"АВ", 1660, 2780}, {"АВ", 3840, 8280}, {"АВ", 6315, 9360},
    {"ПУС", 2520, 2040}, {"ПУС", 1600, 4520}, {"ПУС", 1940, 5840}, {"ПУС", 1960, 6600},
    {"НУС", 3480, 2060}, {"НУС", 2840, 4580}, {"НУС", 3280, 6000}, {"НУС", 1580, 7560},
    {"НУС", 3500, 4920, 0, 0, LabelLook::Transparent},
    {"НВС", 2800, 3800}, {"НВС", 6000, 4680}, {"НВС", 5760, 7440},
    {"ТДК", 720, 6840},
    {"СЗ", 480, 9700},
    {"ТЭ", 2040, 7560},
    {"ЗПТ", 4560, 3600},
    {"ПТ", 4840, 5220},
    {"МТ", 4560, 6280},
    {"ЗМТ", 4680, 8160}, {"ЗМТ", 4680, 8160, 0, 0, LabelLook::BoldArial},
    {"VD1-VD4", 6660, 1560},
    {"VD5-VD8", 6720, 2520},
    {"ПОБС3", 6120, 360},
    {"БАП", 9120, 1280},
    {"БАМ", 9120, 2160},
    {"С1", 7400, 4640},
    {"С2", 7440, 7210},
    {"Стрелочный электропривод", 8520, 7010, 1755, 450, LabelLook::DriveTitle},
};

// White boxes without caption that hide parts of the background picture
// under the transparent labels.
const QRect SchemeMasks[] = {
    {3360, 4940, 495, 150},
    {8760, 7080, 1335, 495},
};
// clang-format on

// Labels without a design name of their own are numbered, the three of the
// analysis panel first.
constexpr int FirstSchemeLabelNumber = 6;

} // namespace

FrmMain::FrmMain() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Схема управления горочной стрелкой с блоком СГ-76М"));
    setAccessibleName(windowTitle());
    setWindowIcon(designpictures::windowIcon());
    // Fixed single border, neither minimise nor maximise box.
    useFixedBorder(false);
    setFont(windowFont());
    setFixedSize(twips::size(15195, 10455));

    buildSchematic();

    WB1 = controls::add<QtPagePane>(this, QStringLiteral("WB1"), QStringLiteral("Пояснение к шагу"),
                                    {8280, 7440, 6855, 3015});

    // The player lies over the schematic and the page pane, under the
    // panels and the buttons, so that "-" stays in reach of an enlarged
    // video.  Its design size holds until the first redraw places it.
    player = new QtVideoPlayer(this);
    name(player, QStringLiteral("MP1"), QStringLiteral("Видеоролик перевода стрелки"));
    player->setLeft(10440);
    player->setTop(5040);
    player->setWidth(1515);
    player->setHeight(1920);
    player->PlayerEnlargeEvent = [this](int, int, double, double) {
        lessons::EnlargeVideoOnPlayerEvent(*this);
    };

    buildAnalysisPanel();
    buildTestPanel();
    buildCommands();

    cb1_ = std::make_unique<ComboChoiceList>(CB1);
    cb2_ = std::make_unique<ComboChoiceList>(CB2);
    std::array<PictureTarget*, BoxCount> targets{};
    std::copy(boxes.begin(), boxes.end(), targets.begin());
    lesson_ =
        std::make_unique<Lesson>(LessonControls{*All_pic, *WB1, *player, targets, *cb1_, *cb2_});

    // Each throw shows its steps on its own timer and ends with that timer
    // off, the switch in its new position and the lesson controls unlocked.
    auto slowThrow = [this](QTimer* timer, std::span<const lessons::SequenceTick> ticks,
                            Word newPosition) {
        return std::make_unique<lessons::Sequencer>(
            *timer, StepNo, ticks,
            lessons::Sequencer::Actions{[this](int m, int s) { lesson_->ModeStep(m, s); },
                                        [this, timer, newPosition] {
                                            timer->stop();
                                            SwitchState = newPosition;
                                            UnlockLessonButtons();
                                        }});
    };
    throwToMinus_ = slowThrow(Timer4, ThrowToMinusTicks, InMinus);
    throwToPlus_ = slowThrow(Timer3, ThrowToPlusTicks, InPlus);
    lessonButtons_ = lessons::LockGroup{SG_PIC, btnINplus, btnINminus, CB1, CB2};
}

FrmMain::~FrmMain() {
    if (shell::lessonWindow() == this)
        shell::setLessonWindow(nullptr);
}

void FrmMain::buildSchematic() {
    All_pic = new PictureBox(this);
    name(All_pic, QStringLiteral("All_pic"), QStringLiteral("Схема управления горочной стрелкой"));
    All_pic->setAutoSize(false);
    All_pic->setGeometry(twips::rect(0, 0, 10335, 10500));
    setColours(All_pic, Qt::black, Qt::white);

    for (int b = 0; b < BoxCount; ++b) {
        auto* box = new PictureBox(All_pic);
        const QString boxName = QString::fromUtf8(Boxes[b].box);
        box->move(twips::point(Boxes[b].left, Boxes[b].top));
        boxes[std::size_t(b)] = box;
        if (Boxes[b].element == Handl) {
            HANDL1 = box;
            name(box, boxName, QStringLiteral("Рукоятка стрелки"));
            connect(box, &PictureBox::clicked, this, [this] { lessons::ThrowByHandle(*this); });
        } else {
            name(box, boxName, QStringLiteral("Контакт ") + boxName);
        }
    }

    int n = 1;
    for (const QRect& m : SchemeMasks) {
        auto* mask = controls::add<QLabel>(All_pic, QStringLiteral("Маска%1").arg(n++),
                                           QStringLiteral("Белое поле схемы"), m);
        setColours(mask, Qt::black, Qt::white);
    }

    n = FirstSchemeLabelNumber;
    const QFont times = designFont("Times New Roman", 8.25);
    for (const SchemeLabel& s : SchemeLabels) {
        const QString caption = QString::fromUtf8(s.caption);
        QLabel* l;
        if (caption == QStringLiteral("МЛ")) {
            // "МЛ" opens the photo window, like "СГ-76М".
            lblML = new lessons::ClickableLabel(caption, All_pic);
            connect(lblML, &lessons::ClickableLabel::clicked, this, &FrmMain::ShowPhotoWindow);
            l = lblML;
        } else {
            l = new QLabel(caption, All_pic);
        }
        name(l, QStringLiteral("Метка%1").arg(n++), caption);
        l->setFont(times);
        switch (s.look) {
        case LabelLook::Plain:
            setColours(l, Qt::black, Qt::white);
            break;
        case LabelLook::Transparent:
            setColours(l, Qt::black, QColor());
            break;
        case LabelLook::BoldArial:
            l->setFont(designFont("Arial", 8.25, true));
            setColours(l, Qt::black, Qt::white);
            break;
        case LabelLook::DriveTitle:
            l->setFont(designFont("Times New Roman", 9));
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->setWordWrap(true);
            setColours(l, Qt::black, QColor());
            break;
        }
        l->move(twips::point(s.left, s.top));
        if (s.width > 0)
            l->resize(twips::size(s.width, s.height));
        else
            l->adjustSize();
    }

    SG_PIC = new lessons::ClickableLabel(QStringLiteral("СГ-76М"), All_pic);
    name(SG_PIC, QStringLiteral("SG_PIC"), QStringLiteral("СГ-76М"));
    SG_PIC->setToolTip(QStringLiteral("Нажми, увидишь фото блока СГ-76М"));
    SG_PIC->setGeometry(twips::rect(3960, 240, 855, 255));
    SG_PIC->setFont(designFont("MS Sans Serif", 9.75, true));
    setColours(SG_PIC, QColor(0, 0, 255), Qt::white);
    SG_PIC->setCursor(skinPointer());
    connect(SG_PIC, &lessons::ClickableLabel::clicked, this, &FrmMain::ShowPhotoWindow);
}

void FrmMain::buildAnalysisPanel() {
    Frame1 = panel(this, "Frame1", QStringLiteral("Анализ работы схемы"));
    Frame1->setGeometry(twips::rect(PanelLeft, 0, PanelWidth, PanelHeight));

    WB_analiz =
        controls::add<QtPagePane>(Frame1, QStringLiteral("WB_analiz"),
                                  QStringLiteral("Анализ работы схемы"), {120, 240, 4575, 1575});

    label(Frame1, QStringLiteral("Метка1"),
          QStringLiteral("Режим работы стрелки (сделай щелчок на поле снизу)"),
          {120, 1800, 4575, 255});
    CB1 = controls::add<QComboBox>(Frame1, QStringLiteral("CB1"),
                                   QStringLiteral("Режим работы стрелки"), {720, 2040, 3975, 315});
    CB1->setToolTip(QStringLiteral("Нажми и выбери режим работы"));

    label(Frame1, QStringLiteral("Метка2"),
          QStringLiteral("Цепь поясняющая работу в выбранном режиме"), {120, 2400, 4575, 255});
    CB2 = controls::add<QComboBox>(Frame1, QStringLiteral("CB2"),
                                   QStringLiteral("Цепь поясняющая работу в выбранном режиме"),
                                   {720, 2640, 3975, 315});
    CB2->setToolTip(QStringLiteral("Нажми и выбери цепь"));
    CB1->setCursor(skinPointer());
    CB2->setCursor(skinPointer());

    label(Frame1, QStringLiteral("Метка3"), QStringLiteral("Перевод стрелки"),
          {1680, 3240, 1455, 255});
    const QString throwTip = QStringLiteral("Замедленный показ работы схемы при переводе");
    btnINplus = button(Frame1, "btnINplus", QStringLiteral("перевести в плюс"), throwTip,
                       {120, 3600, 2175, 495});
    btnINminus = button(Frame1, "btnINminus", QStringLiteral("перевести в минус"), throwTip,
                        {2520, 3600, 2175, 495});
    connect(btnINplus, &QPushButton::clicked, this, &FrmMain::StartThrowToPlus);
    connect(btnINminus, &QPushButton::clicked, this, &FrmMain::StartThrowToMinus);

    // Enabled with no interval: neither ticks until a throw arms it.
    Timer3 = new QTimer(Frame1);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(0);
    Timer4 = new QTimer(Frame1);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(0);
    connect(Timer3, &QTimer::timeout, this, &FrmMain::ThrowToPlusTick);
    connect(Timer4, &QTimer::timeout, this, &FrmMain::ThrowToMinusTick);

    // Only the caption is bold.
    for (QWidget* w : Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setFont(windowFont());
}

void FrmMain::buildTestPanel() {
    Frame2 = panel(this, "Frame2", QStringLiteral("Тест"));
    Frame2->setGeometry(twips::rect(PanelLeft, 0, PanelWidth, PanelHeight));

    lblTestText = label(Frame2, QStringLiteral("Метка4"), TestDescription, {120, 240, 4455, 3495});
    lblTestText->setFont(designFont("MS Sans Serif", 9.75));
    lblTestText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTestText->setWordWrap(true);

    btnSTARTtest = button(Frame2, "btnSTARTtest", QStringLiteral("Начать тест"), QString(),
                          {1200, 3120, 1935, 495});
    btnSTARTtest->setFont(designFont("MS Sans Serif", 9.75));
    connect(btnSTARTtest, &QPushButton::clicked, this, [this] { lessons::StartFinalTest(*this); });
}

void FrmMain::buildCommands() {
    const QFont bold = designFont("MS Sans Serif", 8.25, true);
    btnPLAN = button(this, "btnPLAN", QStringLiteral("План работы"),
                     QStringLiteral("Показать план работы"), {10440, 4320, 1455, 615});
    btnOBUCHEN =
        button(this, "btnOBUCHEN", QStringLiteral("Изучение работы схемы"),
               QStringLiteral("Перейти в режим анализа работы "), {12000, 4320, 1575, 615});
    btnTEST = button(this, "btnTEST", QStringLiteral("Пройти тест"),
                     QStringLiteral("Перейти к тестовой программе"), {13680, 4320, 1455, 615});
    btnHELP = button(this, "btnHELP", QStringLiteral("Помощь"),
                     QStringLiteral("Для чего какие кнопки нужны"), {13680, 5160, 1455, 495});
    for (QPushButton* b : {btnPLAN, btnOBUCHEN, btnTEST, btnHELP})
        b->setFont(bold);

    about = controls::add<lessons::ClickableLabel>(
        this, QStringLiteral("about"), QStringLiteral("О программе"), {12720, 5760, 135, 135});

    btnExit = button(this, "btnExit", QStringLiteral("Выход"), QStringLiteral("Выход из программы"),
                     {13680, 6840, 1455, 495});

    auto* size = new QLabel(QStringLiteral("Размер"), this);
    name(size, QStringLiteral("Метка5"), QStringLiteral("Размер"));
    size->move(twips::point(12840, 6840));
    size->adjustSize();
    BTN_umensh = button(this, "BTN_umensh", QStringLiteral("-"),
                        QStringLiteral("Уменьшить видео-ролик"), {12840, 7080, 255, 255});
    BTN_uvelich = button(this, "BTN_uvelich", QStringLiteral("+"),
                         QStringLiteral("Увеличить видео-ролик"), {13200, 7080, 255, 255});
    BTN_umensh->setAccessibleName(QStringLiteral("Уменьшить видео-ролик"));
    BTN_uvelich->setAccessibleName(QStringLiteral("Увеличить видео-ролик"));

    connect(btnPLAN, &QPushButton::clicked, this, [] { lessons::ShowPlan(); });
    connect(btnOBUCHEN, &QPushButton::clicked, this, &FrmMain::ShowAnalysisPanel);
    connect(btnTEST, &QPushButton::clicked, this, &FrmMain::ShowTestPanel);
    connect(btnHELP, &QPushButton::clicked, this, [] { lessons::ShowHelp(); });
    connect(about, &lessons::ClickableLabel::clicked, this,
            [this] { lessons::ShowAboutBox(*this); });
    connect(btnExit, &QPushButton::clicked, this, [this] { unloadSelf(); });
    connect(BTN_umensh, &QPushButton::clicked, this, &FrmMain::ShrinkVideo);
    connect(BTN_uvelich, &QPushButton::clicked, this, &FrmMain::EnlargeVideo);
}

void FrmMain::onLoad() {
    shell::setLessonWindow(this);
    move(0, 0);
    SwitchState = InPlus;
    shell::SoundOn = true;
    Frame2->move(twips::point(ParkedLeft, 0));
    lesson_->InitLessonState();
}

void FrmMain::onActivate() {
    if (Activated)
        return;
    Activated = true;
    All_pic->loadPicture(shell::AppPath + QLatin1String(files::BaseSchematic));
    WB_analiz->ShowPage(shell::AppPath + QLatin1String(files::AnalysisPage));
    cb1_->Clear();
    cb2_->Clear();
    for (const QString& title : ModeTitles())
        cb1_->AddItem(title);
    cb1_->setListIndex(0); // SelectMode: mode 1's steps, step 1.1
    cb2_->setListIndex(0);
    player->setClipFile(ClipFor(InPlus));
    player->StopClip();
    SwitchState = InPlus;
    shell::frmPlan().show();
}

void FrmMain::onResize() {
    lessons::ClearClipOnResize(*this);
}

void FrmMain::onQueryUnload(bool& cancel) {
    lessons::ConfirmClose(*this, cancel);
}

void FrmMain::ShowAnalysisPanel() {
    WB1->ShowPage(shell::AppPath + QLatin1String(files::StudyPage));
    Frame1->move(twips::point(PanelLeft, 0));
    Frame2->move(twips::point(ParkedLeft, 0));
    player->setClipFile(ClipFor(SwitchState));
    player->StopClip();
    ShrinkVideo();
}

void FrmMain::ShowTestPanel() {
    Frame1->move(twips::point(ParkedLeft, 0));
    Frame2->move(twips::point(PanelLeft, 0));
}

void FrmMain::ShrinkVideo() {
    player->setLeft(NormalPlayerPlace.left);
    player->setTop(NormalPlayerPlace.top);
    player->setHeight(NormalPlayerPlace.height);
    player->setWidth(NormalPlayerPlace.width);
    BTN_uvelich->setEnabled(true);
    BTN_umensh->setEnabled(false);
    lesson_->VideoBig = false;
    CB2->setFocus();
}

void FrmMain::EnlargeVideo() {
    player->setTop(1);
    player->setLeft(1);
    player->setHeight(player->Height() * 3);
    player->setWidth(player->Width() * 3);
    BTN_uvelich->setEnabled(false);
    BTN_umensh->setEnabled(true);
    lesson_->VideoBig = true;
    CB2->setFocus();
}

void FrmMain::StartThrowToMinus() {
    SwitchState = InPlus;
    throwToMinus_->start(ThrowFirstTickMs);
    LockLessonButtons();
}

void FrmMain::StartThrowToPlus() {
    throwToPlus_->start(ThrowFirstTickMs);
    SwitchState = ThrowingToPlus;
    LockLessonButtons();
}

void FrmMain::ThrowToMinusTick() {
    throwToMinus_->tick();
}

void FrmMain::ThrowToPlusTick() {
    throwToPlus_->tick();
}

void FrmMain::LockLessonButtons() {
    lessonButtons_.lock();
}

void FrmMain::UnlockLessonButtons() {
    lessonButtons_.unlock();
}

void FrmMain::ShowPhotoWindow() {
    frmSG_pic().show();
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

} // namespace humpswitch
