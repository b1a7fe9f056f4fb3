#include "sampledata/Programs.h"

#include "lessons/fivewire/Tables.h"
#include "platform/Twips.h"
#include "sampledata/common/ContactLesson.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"

#include <cmath>

namespace sampledata::fivewire {

using namespace draw;

namespace {

// A handle picture: position 1 turned to plus, 2 turned to minus, 3 at rest.
QImage handlePicture(QSize size, int position, bool red) {
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = red ? CurrentInk : Ink;
    const qreal w = size.width(), h = size.height();
    const qreal mid = std::floor(h / 2) + 0.5;
    // Leads at the middle of the sides, into a base plate.
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(0, mid), QPointF(w * 0.25, mid));
    p.drawLine(QPointF(w * 0.75, mid), QPointF(w, mid));
    p.setBrush(QColor(235, 235, 228));
    p.drawRoundedRect(QRectF(w * 0.25, mid - 5, w * 0.5, h - mid + 3), 3, 3);
    p.setFont(font(11, true));
    p.drawText(QRectF(w * 0.25, 0, 14, 14), Qt::AlignCenter, QStringLiteral("+"));
    p.drawText(QRectF(w * 0.75 - 14, 0, 14, 14), Qt::AlignCenter, QStringLiteral("−"));
    // The lever from its pivot: to plus, to minus, or upright at rest.
    const QPointF pivot(w / 2, h - 5);
    const qreal len = h - 10;
    const QPointF tip = position == 1   ? pivot + QPointF(-len * 0.8, -len * 0.6)
                        : position == 2 ? pivot + QPointF(len * 0.8, -len * 0.6)
                                        : pivot + QPointF(0, -len);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(tip, 4, 4);
    p.setBrush(ink);
    p.drawEllipse(pivot, 3, 3);
    return img;
}

} // namespace

void writeFivewire(DataFolder& folder) {
    const ContactLesson lesson("fivewire", ::fivewire::Boxes, ::fivewire::Stages, ::fivewire::Clips,
                               "\\data\\jpg\\all.bmp");
    writeContactLesson(folder, lesson);

    // The handle, in the three positions its row names.
    for (const lessons::RenderRow& row : ::fivewire::Boxes) {
        if (row.words.column != lessons::LayoutColumn::Handl)
            continue;
        const BoxLook look = lesson.look(row);
        const QSize size = twips::size(look.width, look.height);
        for (int v = 1; v <= lessons::pictureCount(row.drawing); ++v) {
            const QString plain = QString::fromLatin1(row.pictures[v - 1]);
            folder.writePicture(plain, handlePicture(size, v, false));
            folder.writePicture(lessons::redVariant(plain), handlePicture(size, v, true));
        }
    }
}

} // namespace sampledata::fivewire
