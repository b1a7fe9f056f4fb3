#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// Places and sizes of the window designs are written in twips.  One helper
// turns them into device-independent pixels: 15 twips make one pixel.
namespace twips {

inline constexpr int PerPixel = 15;

// Twips to pixels, rounded to the nearest pixel.
constexpr int toPx(double tw) {
    const double px = tw / PerPixel;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

constexpr int fromPx(int px) {
    return px * PerPixel;
}

inline QPoint point(double left, double top) {
    return {toPx(left), toPx(top)};
}
inline QSize size(double width, double height) {
    return {toPx(width), toPx(height)};
}
inline QRect rect(double left, double top, double width, double height) {
    return {point(left, top), size(width, height)};
}

// Font sizes of the designs are in points; they stay points in Qt.

} // namespace twips
