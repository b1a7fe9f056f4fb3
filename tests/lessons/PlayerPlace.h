#pragma once

#include "platform/core/VideoPlayer.h"

#include <QString>

// A lesson window's player place in twips, as the tests compare it:
// "Left,Top WidthxHeight".
inline QString playerPlace(const VideoPlayer& mp) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(mp.Left())
        .arg(mp.Top())
        .arg(mp.Width())
        .arg(mp.Height());
}
