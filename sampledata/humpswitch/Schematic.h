#pragma once

#include "platform/Twips.h"

#include <QImage>
#include <QString>

namespace sampledata::humpswitch {

// The schematic is 10335 x 10500 twips: 689 x 700 pixels.
inline constexpr int SchematicWidth = twips::toPx(10335);
inline constexpr int SchematicHeight = twips::toPx(10500);

// The schematic of the hump-switch circuit: wires, relay coils, thyristors,
// capacitors, diode bridges, the supply blocks and the point machine, with
// the element labels at the places the lesson window gives them and the
// contact boxes left white for the contact pictures the lesson draws over
// them.  The title block in the lower right corner names what is shown:
// `heading` (the mode) and `title` (the step).
QImage schematic(const QString& heading, const QString& title);

} // namespace sampledata::humpswitch
