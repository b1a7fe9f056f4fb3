#include "sampledata/common/Schematic.h"

#include "platform/Twips.h"
#include "sampledata/common/DataFolder.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPolygonF>
#include <QStringList>

namespace sampledata::draw {

qreal px(int tw) {
    return twips::toPx(tw) + 0.5;
}
QPointF pt(int x, int y) {
    return {px(x), px(y)};
}
QRectF rectTw(int x, int y, int w, int h) {
    return QRectF(pt(x, y), pt(x + w, y + h));
}
QPointF corner(int x, int y) {
    return QPointF(twips::point(x, y));
}

namespace {

const Box& findBox(const QList<Box>& boxes, const QString& name) {
    for (const Box& b : boxes)
        if (b.name == name)
            return b;
    throw Failure(QStringLiteral("schematic wire names no box %1").arg(name));
}

// A pin on the edge of a picture, moved half a pixel inwards onto the
// centre of the picture's outermost pixel.
QPointF onEdgePixel(QPointF pin, QSize size) {
    if (pin.x() == 0)
        pin.rx() += 0.5;
    else if (pin.x() == size.width())
        pin.rx() -= 0.5;
    if (pin.y() == 0)
        pin.ry() += 0.5;
    else if (pin.y() == size.height())
        pin.ry() -= 0.5;
    return pin;
}

struct Lead {
    QPointF at;
    bool horizontal; // the lead leaves the box sideways
};

Lead boxLead(const QString& ref, const QList<Box>& boxes) {
    const QStringList parts = ref.split(QLatin1Char('.'));
    if (parts.size() != 2)
        throw Failure(QStringLiteral("bad lead %1").arg(ref));
    const Box& b = findBox(boxes, parts[0]);
    const ContactPins pins = contactPins(b.size, b.orientation);
    const bool across = b.orientation == Orientation::Across;
    QPointF pin;
    bool sideways = across;
    if (parts[1] == QLatin1String("L"))
        pin = pins.in;
    else if (parts[1] == QLatin1String("R"))
        pin = pins.through;
    else if (parts[1] == QLatin1String("B")) {
        pin = pins.other;
        sideways = !across;
    } else
        throw Failure(QStringLiteral("bad lead %1").arg(ref));
    return {corner(b.left, b.top) + onEdgePixel(pin, b.size), sideways};
}

} // namespace

void drawWire(QPainter& p, const QString& path, const QList<Box>& boxes) {
    QPointF at;
    bool started = false;
    const auto lineTo = [&](QPointF to, bool horizontalLast) {
        if (!started) {
            at = to;
            started = true;
            return;
        }
        if (at.x() != to.x() && at.y() != to.y()) {
            const QPointF bend = horizontalLast ? QPointF(at.x(), to.y()) : QPointF(to.x(), at.y());
            p.drawLine(at, bend);
            at = bend;
        }
        p.drawLine(at, to);
        at = to;
    };
    for (const QString& item : path.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (item == QLatin1String("*")) {
            p.save();
            p.setBrush(p.pen().color());
            p.drawEllipse(at, 2, 2);
            p.restore();
        } else if (item == QLatin1String("o")) {
            p.save();
            p.setBrush(Qt::white);
            p.drawEllipse(at, 3, 3);
            p.restore();
        } else if (item.startsWith(QLatin1String("h:"))) {
            lineTo(QPointF(px(item.mid(2).toInt()), at.y()), true);
        } else if (item.startsWith(QLatin1String("v:"))) {
            lineTo(QPointF(at.x(), px(item.mid(2).toInt())), false);
        } else if (item.startsWith(QLatin1Char('@'))) {
            const Lead lead = boxLead(item.mid(1), boxes);
            lineTo(lead.at, lead.horizontal);
        } else {
            const QStringList xy = item.split(QLatin1Char(','));
            if (xy.size() != 2)
                throw Failure(QStringLiteral("bad wire item %1 in \"%2\"").arg(item, path));
            lineTo(pt(xy[0].toInt(), xy[1].toInt()), true);
        }
    }
}

void coil(QPainter& p, int x, int y, int w, int h) {
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(rectTw(x, y, w, h));
    p.restore();
}

void block(QPainter& p, int x, int y, int w, int h) {
    p.save();
    p.setBrush(QColor(244, 244, 236));
    p.drawRect(rectTw(x, y, w, h));
    p.restore();
}

void bridge(QPainter& p, int cx, int cy, int half) {
    const QPointF c = pt(cx, cy);
    const qreal r = qreal(half) / twips::PerPixel;
    const QPointF top = c + QPointF(0, -r), right = c + QPointF(r, 0), bottom = c + QPointF(0, r),
                  left = c + QPointF(-r, 0);
    const QPointF corners[] = {left, top, right, bottom, left};
    p.save();
    for (int i = 0; i < 4; ++i) {
        const QPointF a = corners[i], b = corners[i + 1];
        p.drawLine(a, b);
        const QPointF m = (a + b) / 2;
        const QPointF u = (b - a) / QLineF(a, b).length();
        const QPointF n(-u.y(), u.x());
        QPolygonF tri;
        tri << m - u * 3 + n * 3 << m - u * 3 - n * 3 << m + u * 3;
        p.setBrush(p.pen().color());
        p.drawPolygon(tri);
        p.drawLine(m + u * 3 + n * 3, m + u * 3 - n * 3);
    }
    p.restore();
}

void capacitor(QPainter& p, int x, int y) {
    p.save();
    p.setPen(QPen(p.pen().color(), 2));
    p.drawLine(pt(x - 120, y), pt(x + 120, y));
    p.drawLine(pt(x - 120, y + 60), pt(x + 120, y + 60));
    p.restore();
}

void label(QPainter& p, const QString& text, int left, int top) {
    const QFontMetrics fm(p.font());
    const QRectF r(corner(left, top), QSizeF(fm.horizontalAdvance(text) + 2, fm.height()));
    p.fillRect(r, Qt::white);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void motor(QPainter& p, int cx, int cy, int radius) {
    p.save();
    p.setPen(QPen(p.pen().color(), 1.5));
    p.setBrush(Qt::white);
    const QPointF c = pt(cx, cy);
    const qreal r = twips::toPx(radius);
    p.drawEllipse(c, r, r);
    p.setFont(font(int(r * 0.75), true, true));
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("М"));
    p.restore();
}

QFont labelFont() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(11);
    return f;
}

void labels(QPainter& p, std::span<const Label> list) {
    p.save();
    p.setFont(labelFont());
    for (const Label& l : list)
        label(p, QString::fromUtf8(l.text), l.left, l.top);
    p.restore();
}

void machineFrame(QPainter& p, int x, int y, int w, int h) {
    p.save();
    p.setPen(QPen(Ink, 1, Qt::DashLine));
    p.drawRect(rectTw(x, y, w, h));
    p.setPen(Ink);
    p.setFont(font(10, false, false, true));
    p.drawText(rectTw(x + 30, y + 30, w - 60, 270), Qt::AlignCenter,
               QStringLiteral("Стрелочный электропривод"));
    p.restore();
}

void titleBlock(QPainter& p, const QRectF& block, const QString& heading, const QString& title) {
    p.save();
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(block);
    p.setFont(font(10, false, false, true));
    p.drawText(block.adjusted(6, 3, -6, 0), Qt::AlignLeft | Qt::AlignTop, heading);
    p.drawLine(QPointF(block.left(), block.top() + 19), QPointF(block.right(), block.top() + 19));
    p.setPen(CurrentInk);
    p.setFont(font(12, true));
    p.drawText(block.adjusted(6, 24, -6, -3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               title);
    p.restore();
}

} // namespace sampledata::draw
