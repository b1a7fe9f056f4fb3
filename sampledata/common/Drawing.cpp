#include "sampledata/common/Drawing.h"

#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace sampledata::draw {

QFont font(int pixels, bool bold, bool serif, bool italic) {
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QImage canvas(QSize size, QColor background) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(background);
    return img;
}

namespace {
qreal contactX(QSize size) {
    return size.width() - std::max<qreal>(7, std::round(size.width() * 0.22)) + 0.5;
}
qreal contactMid(QSize size) {
    return std::floor(size.height() / 2.0) + 0.5;
}
} // namespace

ContactPins contactPins(QSize size, Orientation orientation) {
    if (orientation == Orientation::Down) {
        // Drawn across at the turned size, then turned a quarter clockwise:
        // a point (x, y) of the drawing lands at (width - y, x).
        const ContactPins a = contactPins(size.transposed());
        const auto turn = [&](QPointF q) { return QPointF(size.width() - q.y(), q.x()); };
        return {turn(a.in), turn(a.through), turn(a.other)};
    }
    return {QPointF(0, contactMid(size)), QPointF(size.width(), contactMid(size)),
            QPointF(contactX(size), size.height())};
}

QImage contact(QSize size, Blade blade, QColor ink, ContactStyle style, Orientation orientation) {
    if (orientation == Orientation::Down)
        return contact(size.transposed(), blade, ink, style).transformed(QTransform().rotate(90));
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal mid = contactMid(size);
    const qreal pivotX = std::max<qreal>(5, std::round(w * 0.2));
    const qreal contactX = sampledata::draw::contactX(size);
    const qreal lowerY = h - std::max<qreal>(2.5, std::round(h * 0.15)) + 0.5;

    // Strokes grow with pictures larger than a schematic's contacts.
    const qreal s = std::max<qreal>(1, std::sqrt(h / 20));
    p.setPen(QPen(ink, s, Qt::SolidLine, Qt::FlatCap));
    // Leads: in at the left, out at the right, the lower contact out below.
    p.drawLine(QPointF(0, mid), QPointF(pivotX, mid));
    p.drawLine(QPointF(contactX, mid), QPointF(w, mid));
    p.drawLine(QPointF(contactX, lowerY), QPointF(contactX, h));
    // The two fixed contacts: short bars the blade comes to rest on.
    const qreal bar = std::max<qreal>(2, h * 0.12);
    p.setPen(QPen(ink, 2 * s, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(contactX, mid - bar), QPointF(contactX, mid + 0.5));
    p.drawLine(QPointF(contactX - bar, lowerY), QPointF(contactX + 0.5, lowerY));

    // The blade.
    const QPointF pivot(pivotX, mid);
    const QPointF through(contactX - 1, mid - 1);
    const QPointF other(contactX - 1, lowerY - 1);
    QPointF tip = blade == Blade::Through ? through : other;
    if (blade == Blade::Between) // short of both contacts, halfway between them
        tip = pivot + ((through + other) / 2 - pivot) * 0.8;
    const bool lever = style == ContactStyle::Lever;
    p.setPen(QPen(ink, (lever ? 3 : 2) * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(pivot, 2.2 * s, 2.2 * s);
    if (lever) {
        // The knob halfway along the blade.
        const QPointF knob = pivot + (tip - pivot) * 0.55;
        const qreal r = std::max<qreal>(3, h * 0.13);
        p.setBrush(Qt::white);
        p.setPen(QPen(ink, 1.5 * s));
        p.drawEllipse(knob, r, r);
    }
    return img;
}

void thyristor(QPainter& p, QPointF from, QPointF to, qreal size) {
    const QLineF axis(from, to);
    const qreal len = axis.length();
    if (len <= 0)
        return;
    const QPointF u = (to - from) / len;
    const QPointF n(-u.y(), u.x());
    const QPointF mid = (from + to) / 2;
    const QPointF base = mid - u * (size / 2);
    const QPointF apex = mid + u * (size / 2);
    p.save();
    p.drawLine(from, base);
    p.drawLine(apex, to);
    QPolygonF tri;
    tri << base + n * (size / 2) << base - n * (size / 2) << apex;
    p.setBrush(p.pen().color());
    p.drawPolygon(tri);
    p.drawLine(apex + n * (size / 2), apex - n * (size / 2));
    // The gate leaves the cathode side at an angle.
    p.drawLine(apex - n * (size * 0.15),
               apex - n * (size * 0.15) - n * (size * 0.6) + u * (size * 0.4));
    p.restore();
}

void pointMachine(QPainter& p, const QRectF& a, qreal blades) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = a.width();
    const qreal h = a.height();
    auto X = [&](qreal f) { return a.left() + f * w; };
    auto Y = [&](qreal f) { return a.top() + f * h; };

    // Ballast and sleepers.
    p.fillRect(a, QColor(232, 226, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 110, 70));
    for (int i = 0; i < 13; ++i)
        p.drawRect(QRectF(X(0.36), Y(0.06 + i * 0.075), w * 0.58, h * 0.025));

    // Stock rails, and the diverging rail leaving below the heels.
    const qreal left = 0.45, right = 0.85;
    QPen rail(QColor(70, 70, 80), std::max<qreal>(3, w * 0.018), Qt::SolidLine, Qt::FlatCap);
    p.setPen(rail);
    p.drawLine(QPointF(X(left), Y(0)), QPointF(X(left), Y(1)));
    p.drawLine(QPointF(X(right), Y(0)), QPointF(X(right), Y(1)));

    // The switch blades: heels fixed below, tips moving together.
    const qreal gap = 0.09;
    const qreal tipY = 0.22, heelY = 0.8;
    const qreal leftTip = left + 0.015 + blades * gap;
    const qreal rightTip = right - 0.015 - (1 - blades) * gap;
    QPen blade(QColor(40, 40, 150), std::max<qreal>(3, w * 0.016), Qt::SolidLine, Qt::RoundCap);
    p.setPen(blade);
    p.drawLine(QPointF(X(leftTip), Y(tipY)), QPointF(X(left + 0.05), Y(heelY)));
    p.drawLine(QPointF(X(rightTip), Y(tipY)), QPointF(X(right - 0.05), Y(heelY)));

    // The throw rod from the machine to the tips.
    const qreal rodY = tipY + 0.025;
    p.setPen(QPen(QColor(120, 120, 120), std::max<qreal>(2, w * 0.01)));
    p.drawLine(QPointF(X(0.3 + blades * gap), Y(rodY)), QPointF(X(rightTip), Y(rodY)));

    // The machine: a housing with its motor and gear.
    const QRectF box(X(0.03), Y(0.12), w * 0.28, h * 0.22);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(90, 140, 90));
    p.drawRoundedRect(box, 4, 4);
    const qreal r = std::min(box.width(), box.height()) * 0.22;
    const QPointF motor(box.left() + box.width() * 0.32, box.top() + box.height() * 0.35);
    p.setBrush(QColor(210, 210, 200));
    p.drawEllipse(motor, r, r);
    p.setFont(font(std::max(8, int(r * 1.2)), true));
    p.drawText(QRectF(motor.x() - r, motor.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
               QStringLiteral("М"));
    // The gear turns with the blades.
    const QPointF gear(box.left() + box.width() * 0.7, box.top() + box.height() * 0.62);
    p.setBrush(QColor(230, 200, 80));
    p.drawEllipse(gear, r * 0.9, r * 0.9);
    const qreal angle = blades * 2 * M_PI;
    p.drawLine(gear, gear + QPointF(std::cos(angle), std::sin(angle)) * r * 0.9);
    p.restore();
}

} // namespace sampledata::draw
