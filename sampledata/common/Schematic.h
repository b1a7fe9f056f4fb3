#pragma once

#include "sampledata/common/Drawing.h"

#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <span>

// The schematic kit: what every lesson's schematic is drawn with.  A lesson
// gives its element boxes (name, place in twips, picture size) and its wires
// and symbols in twips; the kit turns twips into pixels through the one
// helper and draws.
namespace sampledata::draw {

// Twips to the centre of a pixel, so that one-pixel lines stay sharp.
qreal px(int twips);
QPointF pt(int x, int y);
QRectF rectTw(int x, int y, int w, int h);
// Twips to a whole pixel: the corner of a box or a label.
QPointF corner(int x, int y);

// One element box of a lesson's schematic: the picture the lesson draws over
// the schematic sits with its top-left corner at (left, top).
struct Box {
    QString name;
    int left, top; // twips
    QSize size;    // pixels, of every picture the box shows
    Orientation orientation = Orientation::Across;
};

// Wires, written as paths in twips:
//   "x,y"       a point (the first item starts the path)
//   "h:X" "v:Y" straight on to X (or Y)
//   "@BOX.L"    a lead of a contact box: L in, R through, B the other
//               contact; reached along the lead's own direction
//   "*"         a junction dot here;  "o" an open terminal here
// A wire naming a box the lesson does not have stops the generator.
void drawWire(QPainter& p, const QString& path, const QList<Box>& boxes);

// Symbols, places in twips.
void coil(QPainter& p, int x, int y, int w, int h);  // a relay coil
void block(QPainter& p, int x, int y, int w, int h); // a supply or equipment block
void bridge(QPainter& p, int cx, int cy, int half);  // a diode bridge on its corner
void capacitor(QPainter& p, int x, int y);           // across a vertical wire, plates 60 apart
// A label on a white ground, so that no wire runs through its text.
void label(QPainter& p, const QString& text, int left, int top);
// The motor of a point machine: a circle with "М".
void motor(QPainter& p, int cx, int cy, int radius);

// The type of the element labels, as the lesson windows write them.
QFont labelFont();
// An element label of a schematic, at its place in twips.
struct Label {
    const char* text;
    int left, top;
};
// The labels in the label type.
void labels(QPainter& p, std::span<const Label> list);
// The point machine's dashed frame with its caption along the top.
void machineFrame(QPainter& p, int x, int y, int w, int h);
// The title block: the circuit's name over a rule, then what the picture
// shows, in the current path's colour.
void titleBlock(QPainter& p, const QRectF& block, const QString& heading, const QString& title);

} // namespace sampledata::draw
