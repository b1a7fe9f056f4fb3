#include "sampledata/common/QuestionPictures.h"

#include "sampledata/common/Drawing.h"
#include "sampledata/common/Lamps.h"

namespace sampledata {

QImage questionPicture(const QString& name) {
    if (name == QLatin1String("kontakt")) {
        // A highlighted contact, as the schematic shows one on the current path.
        QImage img = draw::canvas(QSize(360, 220));
        QPainter p(&img);
        const QImage c = draw::contact(QSize(240, 120), draw::Blade::Through, draw::CurrentInk,
                                       draw::ContactStyle::Relay);
        p.drawImage(QPoint(60, 50), c);
        p.setPen(QPen(draw::Ink, 1));
        p.drawLine(QPointF(0, 110.5), QPointF(60, 110.5));
        p.drawLine(QPointF(300, 110.5), QPointF(360, 110.5));
        return img;
    }
    if (name == QLatin1String("privod")) {
        QImage img = draw::canvas(QSize(300, 380));
        QPainter p(&img);
        draw::pointMachine(p, QRectF(10, 10, 280, 360), 0.0);
        return img;
    }
    if (name == QLatin1String("lampy")) {
        QImage img = draw::canvas(QSize(330, 130));
        QPainter p(&img);

        for (int i = 0; i < 3; ++i)
            p.drawImage(QPoint(20 + i * 105, 15),
                        lampPicture(QSize(90, 90), lampColour(i), i == 0, false));
        return img;
    }
    return {};
}

} // namespace sampledata
