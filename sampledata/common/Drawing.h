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

// Where the blade of a changeover contact rests.
enum class Blade {
    Through, // on the through contact: the wire runs straight across
    Other,   // on the other contact: the straight wire is open
    Between, // on neither (a contact in mid-travel)
};

// How a contact picture sits on the schematic.
enum class Orientation {
    Across, // in at the left, through at the right, the other contact out below
    Down,   // turned a quarter clockwise: in at the top, through at the bottom,
            // the other contact out at the left
};

// Where the leads of a contact picture of the given size leave it, on its
// edge: `in` and `through` are the ends of the straight path, `other` the
// lead of the second fixed contact.
struct ContactPins {
    QPointF in, through, other;
};
ContactPins contactPins(QSize size, Orientation orientation = Orientation::Across);

// A changeover contact filling the whole picture: its moving blade pivots
// at the `in` lead; the through contact sits across from it and the other
// contact beside that, led out sideways.  The highlighted pictures are the
// same drawing in CurrentInk.
QImage contact(QSize size, Blade blade, QColor ink, ContactStyle style,
               Orientation orientation = Orientation::Across);

// The thyristor symbol: anode at `from`, cathode at `to`, gate below.
void thyristor(QPainter& p, QPointF from, QPointF to, qreal size);

// A top view of the switch and its point machine in `area`: `blades` runs
// from 0 (the blades against the left stock rail: the switch lies in plus)
// to 1 (against the right one: minus).
void pointMachine(QPainter& p, const QRectF& area, qreal blades);

} // namespace sampledata::draw
