#include "lessons/common/FrmZUN.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace lessons {

namespace {

// The picture stored with the box: a switch, its two tracks and the point
// machine beside it, in the colours of the schematics.
QPixmap switchPicture(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(222, 232, 244));
    sky.setColorAt(1, QColor(180, 196, 214));
    p.fillRect(pm.rect(), sky);
    const double w = size.width(), h = size.height();
    // Sleepers, then the straight and the diverging track.
    p.setPen(QPen(QColor(120, 90, 60), 4));
    for (int i = 0; i < 13; ++i) {
        const double y = h * (0.2 + 0.06 * i);
        p.drawLine(QPointF(w * 0.18, y), QPointF(w * 0.62, y));
    }
    p.setPen(QPen(QColor(60, 60, 70), 3));
    p.drawLine(QPointF(w * 0.25, h * 0.95), QPointF(w * 0.25, h * 0.08));
    p.drawLine(QPointF(w * 0.55, h * 0.95), QPointF(w * 0.55, h * 0.08));
    p.drawLine(QPointF(w * 0.25, h * 0.65), QPointF(w * 0.85, h * 0.08));
    p.drawLine(QPointF(w * 0.35, h * 0.75), QPointF(w * 0.95, h * 0.2));
    // The point machine.
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(90, 110, 90));
    p.drawRect(QRectF(w * 0.62, h * 0.7, w * 0.3, h * 0.14));
    p.setPen(QPen(QColor(200, 30, 30), 3));
    p.drawLine(QPointF(w * 0.55, h * 0.77), QPointF(w * 0.62, h * 0.77));
    return pm;
}

QLabel* creditLabel(QWidget* parent, const char* name, const QString& text, double top,
                    double height, bool bold) {
    QLabel* l =
        controls::textLabel(parent, QString::fromLatin1(name), text, {2520, top, 2115, height});
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

FrmZUN::FrmZUN() {
    setObjectName(QStringLiteral("frmZUN"));
    setWindowTitle(QStringLiteral("about"));
    setAccessibleName(QStringLiteral("О программе"));
    // A fixed tool window: title and close box only, no taskbar button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips::size(4755, 2880));

    Image1 = controls::add<PictureBox>(this, QStringLiteral("Image1"),
                                       QStringLiteral("Рисунок стрелочного перевода"));
    Image1->setDesignPicture(switchPicture(twips::size(2415, 2895)), QStringLiteral("design"));

    Label1 = creditLabel(this, "Label1", QStringLiteral("Эту программу написали"), 480, 600, false);
    Label2 = creditLabel(this, "Label2", QStringLiteral("авторы проекта switch_lessons"), 1200, 720,
                         true);
    Label3 = creditLabel(this, "Label3",
                         QStringLiteral("Учебный курс по схемам управления стрелкой, 2026 год"),
                         2040, 720, false);
}

void FrmZUN::onLoad() {
    centerOnScreen();
}

FormSlot<FrmZUN>& frmZUN() {
    static FormSlot<FrmZUN> slot;
    return slot;
}

} // namespace lessons
