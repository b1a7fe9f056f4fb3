#pragma once

#include "lessons/common/ContactStages.h"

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
    QString clip;             // the clip it loads and plays after the redraw, or empty
    bool haltsClip = false;

    QString key() const { return QStringLiteral("%1_%2").arg(direction).arg(stage); }
};

// The stages of a lesson's stage table, in its order, with the boxes of its
// render table that each snapshot highlights and the lamps it lights.
QList<StageView> stageViews(std::span<const lessons::StageRow> stages,
                            std::span<const lessons::RenderRow> boxes);

} // namespace sampledata
