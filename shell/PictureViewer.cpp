#include "shell/PictureViewer.h"

#include "platform/Controls.h"
#include "platform/DesignFont.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "platform/WindowDrag.h"
#include "shell/DesignPictures.h"
#include "shell/TestWindows.h"
#include "shell/core/DataFiles.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <limits>

namespace shell {

namespace {
// The window's height after the load and after a zoom change (10 twips
// more), above the picture's height and the frame.
constexpr double LoadExtra = 495;
constexpr double ZoomExtra = 505;
// Above this outer width the buttons carry words, below it signs.
constexpr double WordsWidth = 2890;
// The zoom never goes below its floor, and neither the zoom nor the view's
// sizes in twips leave their 16-bit range.
constexpr qint16 MinZoom = 30;
constexpr int ZoomStep = 10;
constexpr double MaxTwips = 32767;
} // namespace

PICview::PICview() {
    setObjectName(QStringLiteral("PICview"));
    setAccessibleName(QStringLiteral("Рисунок к вопросу"));
    setWindowIcon(designpictures::windowIcon());
    useFixedBorder(true);
    Image1 = controls::add<PictureBox>(this, QStringLiteral("Image1"), QStringLiteral("Рисунок"),
                                       {120, 120, 6375, 3975});
    connect(Image1, &PictureBox::pressed, this, [this] { StartWindowDrag(this); });
    connect(Image1, &PictureBox::doubleClicked, this, &PICview::Image1_DblClick);

    const QFont f = designFont("Times New Roman", 11.25, true);
    // The buttons are placed, and their captions chosen, when the picture is.
    comm1 = new QPushButton(QStringLiteral("уменьшить"), this);
    controls::name(comm1, QStringLiteral("comm1"), QStringLiteral("Уменьшить рисунок"));
    comm2 = new QPushButton(QStringLiteral("увеличить"), this);
    controls::name(comm2, QStringLiteral("comm2"), QStringLiteral("Увеличить рисунок"));
    for (QPushButton* b : {comm1, comm2}) {
        b->setFont(f);
        b->setCursor(skinPointer());
    }
    connect(comm1, &QPushButton::clicked, this, &PICview::comm1_Click);
    connect(comm2, &QPushButton::clicked, this, &PICview::comm2_Click);

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    connect(timer, &QTimer::timeout, this, &PICview::timer_Timer);
}

void PICview::measureChrome() {
    // The title bar and borders: what the window takes beyond its client
    // area.  Before the window system has framed the window, the style's
    // title-bar height stands in for it.
    int chromePx = frameGeometry().height() - geometry().height();
    if (chromePx <= 0)
        chromePx = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) +
                   2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    ChromeH = static_cast<qint16>(twips::fromPx(chromePx) - 50);
}

void PICview::onLoad() {
    measureChrome();
    PicDir = AppPath + QLatin1String(files::QuestionPictureFolder);
    PicName = Run.RisFile;
    Run.PicViewOpen = true;
    Zoom = 50;
    comm1->setText(QStringLiteral("уменьшить"));
    comm2->setText(QStringLiteral("увеличить"));
    hide();
    loadPicture();
    TitleText = QStringLiteral("Рисунок для самостоятельного ответа.    ");
    setWindowTitle(QString());
    // A picture too large for the screen at half its size opens at the
    // largest zoom that fits, and one that does not fit even at the floor
    // opens at the floor, cut off by the screen.
    bool fitted = layOut(LoadExtra);
    while (!fitted && Zoom > MinZoom) {
        Zoom -= ZoomStep;
        fitted = layOut(LoadExtra);
    }
    if (!fitted)
        layOut(LoadExtra, true);
    comm1->setEnabled(Zoom > MinZoom);
    timer->start(200);
}

void PICview::loadPicture() {
    // The picture is read afresh; the box keeps its size until the layout
    // gives it one, so a size the screen refuses leaves the view as it was.
    Image1->setStretch(true);
    Image1->loadPicture(PicDir + PicName + QLatin1String(files::QuestionPictureExt));
    if (Image1->hasPicture()) {
        NatW = twips::fromPx(Image1->naturalSize().width());
        NatH = twips::fromPx(Image1->naturalSize().height());
    } else {
        NatW = MissingW;
        NatH = MissingH;
    }
}

bool PICview::layOut(double extraHeight, bool force) {
    const double picH = std::floor(Zoom * NatH / 100.0);
    const double picW = std::floor(Zoom * NatW / 100.0);
    const double winW = picW + 100;
    const double winH = picH + extraHeight + ChromeH;
    // The outer size beyond the client area: borders and title bar.  Before
    // the window system has framed the window, the style's frame width
    // stands in for the borders.
    int framePxW = frameGeometry().width() - geometry().width();
    if (framePxW <= 0)
        framePxW = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int framePxH = std::max(0, ChromeH + 50 > 0 ? twips::toPx(ChromeH + 50) : 0);
    const QSize client(std::max(1, twips::toPx(winW) - framePxW),
                       std::max(1, twips::toPx(winH) - framePxH));
    if (!force && (winW > MaxTwips || winH > MaxTwips))
        return false;
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QSize avail = s->availableGeometry().size();
        if (!force && (twips::toPx(winW) > avail.width() || twips::toPx(winH) > avail.height()))
            return false; // the screen refuses the size
    }
    WindowWidth = winW;
    WindowHeight = winH;
    Image1->setGeometry(twips::rect(10, 10, picW, picH));
    setFixedSize(client);
    show();
    const bool words = winW > WordsWidth;
    comm1->setText(words ? QStringLiteral("уменьшить") : QStringLiteral("-"));
    comm2->setText(words ? QStringLiteral("увеличить") : QStringLiteral("+"));
    const double buttonW = std::floor(static_cast<long long>(picW) / 2) - 10;
    const double buttonH = winH - ChromeH - 10 - picH - 15 - 10;
    comm1->setGeometry(twips::rect(10, picH + 15, buttonW, buttonH));
    comm1->show();
    comm2->setGeometry(twips::rect(std::floor(picW / 2) + 20, picH + 15, buttonW, buttonH));
    comm2->show();
    return true;
}

void PICview::comm1_Click() {
    PlayDirect(files::PickWav);
    if (Zoom > MinZoom) {
        Zoom -= ZoomStep;
        loadPicture();
        layOut(ZoomExtra);
    }
    comm1->setEnabled(Zoom > MinZoom);
    comm2->setEnabled(true);
}

void PICview::comm2_Click() {
    PlayDirect(files::PickWav);
    if (Zoom <= std::numeric_limits<qint16>::max() - ZoomStep) {
        Zoom += ZoomStep;
        loadPicture();
        // Too big for the screen or for 16 bits: stay at the last size that
        // fitted.
        if (!layOut(ZoomExtra))
            Zoom -= ZoomStep;
    }
    if (Zoom > MinZoom)
        comm1->setEnabled(true);
}

void PICview::Image1_DblClick() {
    PlayDirect(files::PickWav);
    const qint16 was = Zoom;
    const bool comm1Was = comm1->isEnabled(), comm2Was = comm2->isEnabled();
    if (Zoom == 100) {
        Zoom = 30;
        comm2->setEnabled(true);
        comm1->setEnabled(false);
    } else {
        Zoom = 100;
        comm1->setEnabled(true);
        comm2->setEnabled(false);
    }
    loadPicture();
    if (!layOut(ZoomExtra)) {
        // 100 % does not fit on the screen: the view stays as it was.
        Zoom = was;
        comm1->setEnabled(comm1Was);
        comm2->setEnabled(comm2Was);
    }
}

void PICview::timer_Timer() {
    if (!TitleText.isEmpty())
        TitleText = TitleText.mid(1) + TitleText.left(1);
    setWindowTitle(TitleText);
}

void PICview::onUnload() {
    timer->stop();
    PlayDirect(files::PickWav);
}

FormSlot<PICview>& picView() {
    static FormSlot<PICview> slot;
    return slot;
}

} // namespace shell
