#pragma once

#include <QFont>

// A font of the window designs.  "MS Sans Serif", the bitmap font the
// designs use most, is found on Windows only; elsewhere Arial takes its
// place (or what the desktop offers for Arial, such as Liberation Sans),
// which is close to it in width, so captions fit their controls.
QFont designFont(const char* family, double points, bool bold = false, bool italic = false);
