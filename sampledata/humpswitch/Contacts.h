#pragma once

#include <QSize>

namespace sampledata {
class DataFolder;
}

namespace sampledata::humpswitch {

// The size in pixels of every picture of a box of the schematic (index into
// the lesson's box table).  A contact picture serves several boxes, so all
// boxes that share a picture, directly or through another box, share one
// size.
QSize contactSize(int box);

// Draws the 84 contact pictures the render table names: for each box the
// drawing of state 1 puts the blade on the through contact, the drawing of
// any other state on the lower one, and the highlighted drawings are the
// same in red.  Stops when the render table asks one picture to be two
// different drawings.
void writeContactPictures(DataFolder& folder);

} // namespace sampledata::humpswitch
