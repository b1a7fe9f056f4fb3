#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace sampledata {

class DataFolder;

// The colour of the green (0), yellow (1) and red (2) lamp.
QColor lampColour(int lamp);

// A control-panel lamp: a round lens in a dark bezel, dark or lit, and the
// lit lamp on the current path ringed in red.
QImage lampPicture(QSize size, QColor colour, bool lit, bool current);

// The nine lamp pictures of the green, yellow and red lamps (dark, lit, lit
// on the current path), as the lessons with a control panel open them.
void writeLampPictures(DataFolder& folder, QSize size);

} // namespace sampledata
