#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

// Drawing helpers that the data folders of all lessons share.
namespace sampledata::draw {

// The ink of plain drawings and of the highlighted ones (the current path).
inline const QColor Ink(0, 0, 0);
inline const QColor CurrentInk(220, 0, 0);

// A font of the DejaVu family (always present where the programs run), in
// pixels, so that the drawings do not depend on the screen's resolution.
QFont font(int pixels, bool bold = false, bool serif = false, bool italic = false);

// A white picture of the given size, ready for a painter.
QImage canvas(QSize size, QColor background = Qt::white);

// How a contact picture looks.
enum class ContactStyle {
    Relay, // a relay's changeover contact
    Lever, // a lever or a knife switch, with a knob on its blade
};

// Where the leads of a contact picture of the given size leave it (pixel
// centres): in at the left, out at the right, and the lower contact out at
// the bottom.
struct ContactPins {
    QPointF left, right, lower;
};
ContactPins contactPins(QSize size);

// A changeover contact filling the whole picture: its moving blade pivots
// at the middle of the left edge; the through contact sits at the middle of
// the right edge and the other contact below it, led out at the bottom.
// `throughClosed` puts the blade on the through contact (the wire runs
// straight across), otherwise on the lower one (the wire is open).  The
// highlighted pictures are the same drawing in CurrentInk.
QImage contact(QSize size, bool throughClosed, QColor ink, ContactStyle style);

// The thyristor symbol: anode at `from`, cathode at `to`, gate below.
void thyristor(QPainter& p, QPointF from, QPointF to, qreal size);

// A top view of the switch and its point machine in `area`: `blades` runs
// from 0 (the blades against the left stock rail: the switch lies in plus)
// to 1 (against the right one: minus).
void pointMachine(QPainter& p, const QRectF& area, qreal blades);

} // namespace sampledata::draw
