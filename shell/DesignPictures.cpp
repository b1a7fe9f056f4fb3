#include "shell/DesignPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace designpictures {

namespace {

// A dark slate panel with a soft light in one corner and a thin frame: the
// look shared by the three borderless test windows.
QPixmap panel(QSize size, QColor base, QColor light) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(1, base.darker(140));
    p.fillRect(pm.rect(), g);
    QRadialGradient glow(size.width() * 0.2, size.height() * 0.15, size.width() * 0.6);
    QColor l = light;
    l.setAlpha(90);
    glow.setColorAt(0, l);
    l.setAlpha(0);
    glow.setColorAt(1, l);
    p.fillRect(pm.rect(), glow);
    // Rails along the bottom: a reminder of what the course is about.
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    const int y = size.height() - 14;
    p.drawLine(0, y, size.width(), y);
    p.drawLine(0, y + 8, size.width(), y + 8);
    for (int x = 6; x < size.width(); x += 18)
        p.drawLine(x, y - 3, x, y + 11);
    p.setPen(QPen(base.lighter(170), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(pm.rect()).adjusted(1, 1, -1, -1));
    return pm;
}

QPixmap key(QSize size, QColor face, const std::function<void(QPainter&, QRectF)>& glyph) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, face.lighter(140));
    g.setColorAt(1, face.darker(120));
    p.setBrush(g);
    p.setPen(QPen(face.darker(180), 1));
    p.drawRoundedRect(QRectF(pm.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    glyph(p, QRectF(pm.rect()));
    return pm;
}

} // namespace

QPixmap introBackground() {
    return panel({560, 291}, QColor(34, 52, 74), QColor(120, 170, 220));
}
QPixmap resultBackground() {
    return panel({495, 295}, QColor(40, 46, 60), QColor(220, 200, 120));
}
QPixmap pauseBackground() {
    return panel({401, 203}, QColor(30, 60, 52), QColor(150, 220, 180));
}

QPixmap returnButton() {
    return key({212, 29}, QColor(70, 90, 120), [](QPainter& p, QRectF r) {
        p.setPen(QColor(230, 230, 230));
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Продолжить"));
    });
}

QPixmap okKey(QSize size) {
    return key(size, QColor(90, 130, 90), [](QPainter& p, QRectF r) {
        p.setPen(QColor(250, 250, 250));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(int(r.height() * 0.5));
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("ОК"));
    });
}

QPixmap pauseKey(QSize size) {
    return key(size, QColor(120, 110, 80), [](QPainter& p, QRectF r) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 250));
        const double h = r.height() * 0.5, w = h * 0.22;
        const QPointF c = r.center();
        p.drawRect(QRectF(c.x() - w * 1.8, c.y() - h / 2, w, h));
        p.drawRect(QRectF(c.x() + w * 0.8, c.y() - h / 2, w, h));
    });
}

QPixmap questionMark(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(64, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(pm.rect()).adjusted(2, 2, -2, -2));
    p.setPen(QColor(250, 240, 200));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(int(size.height() * 0.7));
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

QPixmap windowIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 3));
    // A switch: a straight track and a diverging one.
    p.drawLine(2, 26, 30, 26);
    p.drawLine(10, 26, 28, 8);
    p.setPen(QPen(QColor(200, 30, 30), 3));
    p.drawLine(10, 26, 18, 26);
    return pm;
}

} // namespace designpictures
