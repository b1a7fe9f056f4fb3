#pragma once

#include "sampledata/common/ContactLesson.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace sampledata::fivewire {

// The schematic fills the window above the page pane: 15135 x 9000 twips.
// Its right part lies under the lesson's panels and video.
inline constexpr int SchematicWidth = 15135;
inline constexpr int SchematicHeight = 9000;

// How the pictures of each row of the lesson's render table are drawn: relay
// contacts lying across or standing, the auto-switch contacts with a third
// picture in mid-travel, the handle with pictures of its own, the lamps.
BoxLook boxLook(const lessons::RenderRow& row);

// The boxes of the render table, in its drawing order.
QList<LessonBox> boxes();

// The schematic of the five-wire circuit with the element labels at their
// places and a title naming what is shown.
QImage schematic(const QString& title);

// A handle picture of the given size: position 1 turned to plus, 2 turned to
// minus, 3 at rest.
QImage handlePicture(QSize size, int position, bool red);

} // namespace sampledata::fivewire
