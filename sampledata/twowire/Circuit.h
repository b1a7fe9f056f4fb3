#pragma once

#include "sampledata/common/ContactLesson.h"

#include <QImage>
#include <QList>
#include <QString>

namespace sampledata::twowire {

// The schematic fills the picture box above the panels: 15225 x 6435 twips.
inline constexpr int SchematicWidth = 15225;
inline constexpr int SchematicHeight = 6435;

// How the pictures of each row of the render table are drawn: relay contacts
// lying across or standing, the auto-switch contacts with a third picture in
// mid-travel, the lamps.
BoxLook boxLook(const lessons::RenderRow& row);

// The boxes of the render table, in its drawing order.
QList<LessonBox> boxes();

// The lesson's render table and stage table.
std::span<const lessons::RenderRow> renderRows();
std::span<const lessons::StageRow> stageRows();

// The schematic of the two-wire circuit with the element labels at their
// places and a title naming what is shown.
QImage schematic(const QString& title);

// The circuit at a glance for the question screen: the base schematic with
// every element in its first picture, scaled to the given size.
QImage overview(QSize size);

} // namespace sampledata::twowire
