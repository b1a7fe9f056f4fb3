#include "lessons/fivewire/FrmAbout.h"

#include "platform/Controls.h"
#include "platform/DesignFont.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace fivewire {

namespace {

// The picture stored with the box: a switch lamp panel at night, the three
// lamps of the five-wire circuit lit over a dark track.
QPixmap lampPicture(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::black);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Rails running into the distance.
    p.setPen(QPen(QColor(110, 110, 120), 3));
    p.drawLine(QPointF(w * 0.1, h), QPointF(w * 0.45, h * 0.55));
    p.drawLine(QPointF(w * 0.9, h), QPointF(w * 0.55, h * 0.55));
    p.setPen(QPen(QColor(90, 70, 50), 3));
    for (int i = 0; i < 6; ++i) {
        const double t = 0.6 + 0.08 * i;
        const double half = (t - 0.5) * w * 0.8;
        p.drawLine(QPointF(w / 2 - half, h * t), QPointF(w / 2 + half, h * t));
    }
    // The lamp panel on its post.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(w * 0.47, h * 0.3, w * 0.06, h * 0.3));
    p.setBrush(QColor(35, 35, 40));
    p.drawRoundedRect(QRectF(w * 0.32, h * 0.05, w * 0.36, h * 0.3), 8, 8);
    const QColor lamps[] = {QColor(40, 200, 80), QColor(240, 200, 40), QColor(220, 50, 40)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lamps[i]);
        p.drawEllipse(QPointF(w * (0.4 + 0.1 * i), h * 0.2), w * 0.04, w * 0.04);
    }
    return pm;
}

QLabel* greyLabel(QWidget* parent, const char* name, const QString& text, const QRectF& place) {
    QLabel* l = controls::textLabel(parent, QString::fromLatin1(name), text, place);
    controls::setTextColour(l, controls::designColour(0xC0C0C0));
    return l;
}

} // namespace

FrmAbout::FrmAbout() {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    setAccessibleName(windowTitle());
    // Borderless, and a tool window has no taskbar entry.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(twips::size(4860, 2700));
    setFont(designFont("MS Sans Serif", 8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = controls::add<PictureBox>(this, QStringLiteral("Image1"),
                                       QStringLiteral("Рисунок: пульт со стрелочными лампами"),
                                       {0, 0, 2265, 2385});
    Image1->setAutoSize(false);
    Image1->setDesignPicture(lampPicture(twips::size(2265, 2385)), QStringLiteral("design"));

    Label1 =
        greyLabel(this, "Label1", QStringLiteral("Учебный курс СЦБ"), QRectF(120, 2400, 1935, 255));
    Label2 = greyLabel(this, "Label2",
                       QStringLiteral("Посвящается железнодорожному техникуму, его "
                                      "преподавателям и студентам. Написано в 2026 году."),
                       QRectF(2280, 120, 2655, 975));
    Label3 = greyLabel(this, "Label3",
                       QStringLiteral("Все права на учебный курс принадлежат его составителям."),
                       QRectF(2280, 1080, 2655, 735));

    Command1 = controls::add<QPushButton>(this, QStringLiteral("Command1"),
                                          QStringLiteral("закрыть"), {3720, 2280, 1095, 375});
    Command1->setText(QStringLiteral("закрыть"));
    connect(Command1, &QPushButton::clicked, this, [this] { unloadSelf(); });
}

void FrmAbout::onLoad() {
    centerOnScreen();
}

FormSlot<FrmAbout>& frmAbout() {
    static FormSlot<FrmAbout> slot;
    return slot;
}

} // namespace fivewire
