#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

namespace sampledata {

// One stage of a lesson on the contact layout (the five-wire and two-wire
// circuits), as its data folder shows it: the background and the page it
// opens, and what its snapshot puts on the current path.
struct StageView {
    int direction = 0;        // 2: the throw from minus to plus, 1: from plus to minus
    int stage = 0;            // 1 to 7
    QString title;            // the caption of its step button
    QString background, page; // literals
    QStringList current;      // element pictures with highlight 1, in drawing order
    QStringList litLamps;     // lamps lit ("L_green", ...)
    QString clip;             // the clip it starts after the redraw, or empty
    bool haltsClip = false;

    QString key() const { return QStringLiteral("%1_%2").arg(direction).arg(stage); }
};

// The snapshot of a stage in the notation of the lessons' stage tables:
// one cell per column, "position/highlight" for a single element,
// "1111/2222" for the four elements of PPS, NPS and Ap, lamp word/highlight
// for a lamp.  `columns` names the columns ("PPS", "NPS", "P1", "OK_n", ...,
// "L_red", "Ap", "Handl"); the element pictures of a four-element column are
// named with their number ("PPS1" .. "PPS4"), the handle "Handl1".  Fills
// `current` and `litLamps` in the order of `drawingOrder`; a malformed cell
// stops the generator.
void readSnapshot(StageView& stage, const QStringList& columns, const QStringList& cells,
                  const QStringList& drawingOrder);

// A stage as a lesson's table writes it: what it opens, what it does after
// the redraw (`after`: the clip it starts, "halt", or nothing) and its
// snapshot cells, separated by blanks.
struct StageRow {
    int direction, stage;
    const char* title;
    const char* background;
    const char* page;
    const char* after;
    const char* cells;
};

QList<StageView> readStages(std::span<const StageRow> rows, const QStringList& columns,
                            const QStringList& drawingOrder);

} // namespace sampledata
