#pragma once

#include <QImage>
#include <QString>

namespace sampledata {

class DataFolder;

// The point-machine clips every lesson plays: a drawn switch whose blades
// the machine throws, a few seconds long, encoded by ffmpeg as MJPEG in AVI.
// Portrait, like the lesson windows' video panels.
inline constexpr int ClipWidth = 240;
inline constexpr int ClipHeight = 360;
inline constexpr int ClipFps = 15;

// One frame of a throw: `seconds` after its start, to minus or to plus.
QImage throwFrame(bool toMinus, double seconds);
// Length of a throw clip in seconds.
double throwSeconds();

void writeThrowClip(DataFolder& folder, const QString& literal, bool toMinus);

} // namespace sampledata
