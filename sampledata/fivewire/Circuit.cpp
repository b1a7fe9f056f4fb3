#include "sampledata/fivewire/Circuit.h"

#include "lessons/fivewire/Tables.h"
#include "platform/Twips.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"
#include "sampledata/common/Schematic.h"

#include <QStringList>
#include <cmath>

namespace sampledata::fivewire {

using namespace draw;

namespace fw = ::fivewire;
using Column = lessons::LayoutColumn;

namespace {

// Wires of the schematic, in the kit's path notation (twips).
// clang-format off
constexpr const char* Wires[] = {
    // The supply: П and М along the left edge.
    "600,300 v:8775", "1305,300 v:8775",
    // Start of НПС through the handle.
    "@NPS1.L h:600 *", "@NPS1.R h:8400 @Handl1.L", "@Handl1.R h:10830 v:840",
    "10830,600 v:300 h:1305 *",
    // Start of ППС.
    "600,900 * h:3322 @PPS1.L", "@PPS1.R v:2235 h:3900", "@NPS1.B v:1300 h:5100 v:2235 h:4650",
    "@PPS1.B h:2400 o",
    // The control relay ОК.
    "@OK_n.L h:4500", "3750,3135 h:1305 *", "@OK_n.R h:6200 @OK_p.B", "@PPS4.B h:6000 o",
    // Pole changing: НПС and ППС to the five line wires.
    "@PPS4.R @OK_p.L", "@NPS2.L h:600 *", "@NPS2.R h:6000 v:3870 h:6712 @PPS2.L",
    "@PPS2.B h:6300 v:4600 h:6727 @PPS3.L", "@NPS3.R @PPS3.B", "@NPS3.L h:1305 *",
    "@NPS2.B v:4800 h:600 *", "@NPS3.B v:5500 o", "@NPS4.L h:1305 *", "@NPS4.B v:6150 h:600 *",
    // Л1 .. Л5 to the point machine.
    "@OK_p.R v:3750 h:8400 @Ap1.L", "@PPS2.R v:4500 h:8250 @Ap3.L",
    "@PPS3.R v:5300 h:8700 v:8400 h:9750 v:8130", "@NPS4.R h:8550 v:8700 h:10747 @Ap4.B",
    "@PPS4.L v:2250 h:11300 v:5850 h:10747 @Ap2.B",
    // The auto-switch and the motor.
    "@Ap1.R @Ap2.L", "@Ap3.R @Ap4.L", "@Ap2.R h:11100 v:7800 h:10080", "@Ap4.R h:11100 *",
    "@Ap1.B v:5850 h:9750 v:7470", "@Ap3.B v:7800 h:9420",
    // Control lamps through ПК and МК.
    "@PK1.L @L_green.R", "@MK1.L @L_yellow.R", "@PK1.B v:8362 @L_red.R", "@MK1.B v:8362 *",
    "@PK1.R h:3700 *", "@MK1.R h:3700 v:6400 h:600 *", "@L_green.L h:1305 *",
    "@L_yellow.L h:1305 *", "@L_red.L h:1305 *",
    // Track circuit and lock of the switch section, under the panel.
    "@SP1.R @Z1.L", "@Z1.R h:14500 o", "@SP1.L h:11550 o",
};

constexpr Label Labels[] = {
    {"П", 480, 60}, {"М", 1200, 60},
    {"НПС", 4560, 330}, {"ППС", 2600, 1170}, {"НПС", 4940, 3850}, {"НПС", 5670, 4570},
    {"НПС", 6450, 5960}, {"ППС", 6950, 2550}, {"ОК", 6950, 3250}, {"ППС", 6990, 4000},
    {"ППС", 6990, 4720}, {"ОК", 5490, 2700}, {"ПК", 3070, 6840}, {"МК", 2580, 7420},
    {"З", 12480, 1420}, {"СП", 11760, 1420},
    {"Ап1", 8990, 4830}, {"Ап2", 10350, 4830}, {"Ап3", 9000, 5930}, {"Ап4", 10350, 5930},
    {"НПС", 9900, 330}, {"ППС", 3900, 1900}, {"ОК", 3750, 2760},
    {"Л1", 8460, 5100}, {"Л2", 8300, 6240}, {"Л3", 8800, 8220}, {"Л4", 9300, 8520},
    {"Л5", 10800, 2070},
    {"рукоятка", 9100, 2100},
};
// clang-format on

} // namespace

BoxLook boxLook(const lessons::RenderRow& row) {
    switch (row.words.column) {
    case Column::PPS:
    case Column::OK_p:
        return {390, 435, Orientation::Down}; // the polarised contacts stand
    case Column::Z1:
    case Column::SP1:
        return {480, 375}; // the track relays under the panel, drawn a little larger
    case Column::Ap:
        return {495, 450};
    case Column::Handl:
        return {1305, 525, Orientation::Across, {}, true};
    case Column::L_red:
    case Column::L_yellow:
    case Column::L_green:
        return {495, 465};
    default:
        return {435, 330};
    }
}

QList<LessonBox> boxes() {
    return lessonBoxes(fw::Boxes, boxLook);
}

QImage schematic(const QString& title) {
    QImage img = canvas(QSize(twips::toPx(SchematicWidth), twips::toPx(SchematicHeight)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(Ink, 1));

    coil(p, 10500, 600, 660, 240); // НПС
    coil(p, 3900, 2100, 750, 270); // ППС
    coil(p, 3750, 3000, 750, 270); // ОК

    const QList<Box> placed = placedBoxes(boxes());
    for (const char* wire : Wires)
        drawWire(p, QString::fromUtf8(wire), placed);

    // The point machine: its auto-switch and motor inside a dashed frame.
    machineFrame(p, 8775, 4500, 2610, 4425);
    p.setRenderHint(QPainter::Antialiasing, true);
    motor(p, 9750, 7800, 330);

    labels(p, Labels);

    // The title block, in the free space under the relays.
    titleBlock(p, rectTw(4200, 6700, 3900, 1700),
               QStringLiteral("Пятипроводная схема управления стрелкой"), title);
    return img;
}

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

} // namespace sampledata::fivewire
