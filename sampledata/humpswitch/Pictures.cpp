#include "sampledata/humpswitch/Pictures.h"

#include "sampledata/common/Drawing.h"
#include "sampledata/common/QuestionPictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace sampledata::humpswitch {

namespace {

void screw(QPainter& p, QPointF c) {
    p.save();
    QRadialGradient g(c - QPointF(1.5, 1.5), 6);
    g.setColorAt(0, QColor(240, 240, 240));
    g.setColorAt(1, QColor(110, 110, 110));
    p.setBrush(g);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawEllipse(c, 5, 5);
    p.drawLine(c + QPointF(-3.5, 0), c + QPointF(3.5, 0));
    p.restore();
}

// A plug-in relay seen from above: a clear cover over a dark base.
void relay(QPainter& p, const QRectF& r, const QString& name) {
    p.save();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(QColor(200, 220, 235, 220));
    p.drawRoundedRect(r.adjusted(4, 4, -4, -14), 3, 3);
    p.setPen(QColor(180, 90, 20));
    for (int i = 0; i < 6; ++i) // the coil's winding
        p.drawLine(QPointF(r.left() + 10 + i * (r.width() - 20) / 6, r.top() + 10),
                   QPointF(r.left() + 10 + i * (r.width() - 20) / 6, r.bottom() - 22));
    p.setPen(Qt::white);
    p.setFont(draw::font(11, true));
    p.drawText(QRectF(r.left(), r.bottom() - 14, r.width(), 14), Qt::AlignCenter, name);
    p.restore();
}

// The photo window's frame covers the right and bottom edges of a photo, so
// the unit keeps clear of them.
QImage closedUnit() {
    QImage img = draw::canvas(QSize(420, 500), QColor(214, 220, 226));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The housing.
    const QRectF body(60, 50, 300, 400);
    QLinearGradient metal(body.topLeft(), body.topRight());
    metal.setColorAt(0, QColor(120, 130, 120));
    metal.setColorAt(0.5, QColor(170, 180, 170));
    metal.setColorAt(1, QColor(105, 115, 105));
    p.setPen(QPen(QColor(40, 45, 40), 2));
    p.setBrush(metal);
    p.drawRoundedRect(body, 10, 10);
    // The carrying handle.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 50, 50), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(150, 15, 120, 70), 0, 180 * 16);
    // Vent slots.
    p.setPen(QPen(QColor(50, 55, 50), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(100, 90 + i * 14), QPointF(320, 90 + i * 14));
    // The nameplate.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(235, 232, 215));
    const QRectF plate(110, 220, 200, 90);
    p.drawRect(plate);
    p.setPen(QColor(20, 20, 20));
    p.setFont(draw::font(28, true));
    p.drawText(plate.adjusted(0, 6, 0, -40), Qt::AlignCenter, QStringLiteral("СГ-76М"));
    p.setFont(draw::font(11));
    p.drawText(plate.adjusted(0, 50, 0, -6), Qt::AlignCenter,
               QStringLiteral("блок горочной стрелки"));
    // The plug at the bottom with its pins.
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(100, 350, 220, 70));
    p.setBrush(QColor(200, 170, 60));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 10; ++col)
            p.drawEllipse(QPointF(115 + col * 21, 365 + row * 20), 4, 4);
    for (QPointF c : {QPointF(80, 70), QPointF(340, 70), QPointF(80, 430), QPointF(340, 430)})
        screw(p, c);
    return img;
}

QImage openUnit() {
    QImage img = draw::canvas(QSize(640, 410), QColor(214, 220, 226));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The mounting plate.
    const QRectF plate(20, 20, 560, 340);
    p.setPen(QPen(QColor(40, 45, 40), 2));
    p.setBrush(QColor(150, 160, 150));
    p.drawRoundedRect(plate, 8, 8);
    // Relays along the top.
    const QStringList relays{"НУС", "НВС", "ПУС", "АВ", "ТД"};
    for (int i = 0; i < relays.size(); ++i)
        relay(p, QRectF(40 + i * 106, 40, 92, 120), relays[i]);
    // The printed board with the thyristors, capacitors and bridges.
    const QRectF board(40, 180, 520, 160);
    p.setPen(QPen(QColor(20, 60, 20), 1));
    p.setBrush(QColor(40, 120, 60));
    p.drawRect(board);
    p.setPen(QPen(QColor(200, 180, 90), 2));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(50, 195 + i * 25), QPointF(550, 195 + i * 25));
    p.setFont(draw::font(11, true));
    const QStringList thyristors{"ПТ", "МТ", "ЗПТ", "ЗМТ"};
    for (int i = 0; i < thyristors.size(); ++i) {
        const QRectF t(60 + i * 62, 200, 44, 56);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(t.adjusted(0, 14, 0, 0));
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(QRectF(t.left() + 4, t.top(), t.width() - 8, 16)); // the tab
        p.setPen(Qt::white);
        p.drawText(t.adjusted(0, 18, 0, 0), Qt::AlignCenter, thyristors[i]);
    }
    for (int i = 0; i < 2; ++i) {
        const QPointF c(340 + i * 70, 235);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(30, 60, 150));
        p.drawEllipse(c, 26, 26);
        p.setPen(Qt::white);
        p.drawText(QRectF(c.x() - 26, c.y() - 26, 52, 52), Qt::AlignCenter,
                   i == 0 ? QStringLiteral("С1") : QStringLiteral("С2"));
    }
    for (int i = 0; i < 2; ++i) {
        const QRectF br(70 + i * 150, 280, 110, 44);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(br);
        p.setPen(Qt::white);
        p.drawText(br, Qt::AlignCenter,
                   i == 0 ? QStringLiteral("VD1-VD4") : QStringLiteral("VD5-VD8"));
    }
    // The fuse of the sensor circuit.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 230, 220));
    p.drawRoundedRect(QRectF(470, 280, 70, 24), 6, 6);
    for (QPointF c : {QPointF(30, 30), QPointF(570, 30), QPointF(30, 350), QPointF(570, 350)})
        screw(p, c);
    return img;
}

} // namespace

QImage unitPhoto(int number) {
    return number == 1 ? closedUnit() : openUnit();
}

QImage questionPicture(const QString& name) {
    if (name == QLatin1String("tiristor")) {
        QImage img = draw::canvas(QSize(320, 200));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(draw::Ink, 3));
        draw::thyristor(p, QPointF(30, 90), QPointF(290, 90), 70);
        return img;
    }
    return sampledata::questionPicture(name);
}

} // namespace sampledata::humpswitch
