#pragma once

#include "sampledata/common/ContactGroups.h"
#include "sampledata/common/Stages.h"

#include <QImage>
#include <QList>
#include <QString>

namespace sampledata::twowire {

// The schematic fills the picture box above the panels: 15225 x 6435 twips.
inline constexpr int SchematicWidth = 15225;
inline constexpr int SchematicHeight = 6435;

// The element boxes of the schematic, in the lesson's drawing order, with
// the pictures each shows; the lamps have boxes of their own.
QList<LessonBox> contactBoxes();
QList<LessonBox> lampBoxes();

// The fourteen steps, in the order of their chains (2_1 .. 2_7, 1_1 .. 1_7).
QList<StageView> stages();

// The schematic of the two-wire circuit with the element labels at their
// places and a title naming what is shown.
QImage schematic(const QString& title);

// The circuit at a glance for the question screen: the base schematic with
// every element in its first picture, scaled to the given size.
QImage overview(QSize size);

} // namespace sampledata::twowire
