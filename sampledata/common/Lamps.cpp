#include "sampledata/common/Lamps.h"

#include "sampledata/common/Drawing.h"

#include <QRadialGradient>

namespace sampledata {

QColor lampColour(int lamp) {
    static const QColor colours[] = {QColor(40, 200, 60), QColor(250, 210, 40),
                                     QColor(230, 40, 30)};
    return colours[lamp];
}

QImage lampPicture(QSize size, QColor colour, bool lit, bool current) {
    QImage img = draw::canvas(size, QColor(200, 200, 196));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const qreal r = std::min(size.width(), size.height()) / 2.0 - 1.5;
    // The bezel, ringed in red when the lamp is on the current path.
    p.setPen(current ? QPen(draw::CurrentInk, 3) : QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(60, 60, 64));
    p.drawEllipse(c, r, r);
    // The lens: a dim tint of its colour when dark, glowing when lit.
    const qreal lens = r * 0.68;
    QRadialGradient g(c - QPointF(lens * 0.3, lens * 0.3), lens * 1.3);
    if (lit) {
        g.setColorAt(0, colour.lighter(170));
        g.setColorAt(1, colour);
    } else {
        const QColor dim = QColor::fromHsv(colour.hue(), 90, 90);
        g.setColorAt(0, dim.lighter(130));
        g.setColorAt(1, dim.darker(150));
    }
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(g);
    p.drawEllipse(c, lens, lens);
    return img;
}

} // namespace sampledata
