#pragma once

#include <QtGlobal>

class QFont;
class QPaintDevice;
class QTextDocument;

// What laying a parsed page out would take, told before it is laid out.
//
// Qt lays a page out on a page of unbounded height, which it writes as
// 8,388,607 px: once a line passes that, its page-break loop never ends.
// And some pages cost its layout far more than their size: a run of text
// with no break opportunity is broken into lines in time that grows with
// the square of its length, and every table nested in another lays its
// cells out once more for each table around it.
namespace pagefit {

// The farthest Qt's layout goes: the page height it lays out on when none
// is set, and the largest length it rounds without overflowing.
inline constexpr qreal QtLayoutLimit = 8388607;

// The farthest the document's layout can go, down or up (where line heights
// or margins are negative), at any width, with `defaultFont` as the
// document's default font (zoomed or not) and the pictures as the
// document's own picture handler sizes them.  Each line holds at least one
// character or picture, and no line is taller than its tallest character
// in any font that may draw it, or picture, with the block's line height
// applied; blocks, frames, tables and cells add their margins, borders,
// padding and spacing, and a frame or table given a height takes it when it
// is larger.
qreal heightBound(QTextDocument& document, const QFont& defaultFont, const QPaintDevice* device);

// The estimated nanoseconds that laying the document out takes at its worst
// width (each line one character, each run without a break opportunity
// broken at every character), on this kind of machine, rounded up.
double layoutWork(const QTextDocument& document);

} // namespace pagefit
