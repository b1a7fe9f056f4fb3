#pragma once

#include "sampledata/common/ContactGroups.h"
#include "sampledata/common/Stages.h"

#include <QImage>
#include <QList>
#include <QString>

namespace sampledata::fivewire {

// The schematic fills the window above the page pane: 15135 x 9000 twips.
// Its right part lies under the lesson's panels and video.
inline constexpr int SchematicWidth = 15135;
inline constexpr int SchematicHeight = 9000;

// The contact boxes of the schematic, in the lesson's drawing order, with the
// pictures each shows.  The handle and the lamps have boxes of their own
// (handleBox, lampBoxes).
QList<LessonBox> contactBoxes();
LessonBox handleBox();
QList<LessonBox> lampBoxes();

// The stages, in the order of their chains (2_1 .. 2_7, then 1_1 .. 1_7;
// stage 2_3 has no content and no files).
QList<StageView> stages();

// The schematic of the five-wire circuit with the element labels at their
// places and a title naming what is shown.
QImage schematic(const QString& title);

// The three handle pictures: 1 turned to plus, 2 turned to minus, 3 at rest.
QImage handlePicture(int position, bool red);

} // namespace sampledata::fivewire
