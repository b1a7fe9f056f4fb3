#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace sampledata {

// The colour of the green (0), yellow (1) and red (2) lamp.
QColor lampColour(int lamp);

// A control-panel lamp: a round lens in a dark bezel, dark or lit, and the
// lit lamp on the current path ringed in red.
QImage lampPicture(QSize size, QColor colour, bool lit, bool current);

} // namespace sampledata
