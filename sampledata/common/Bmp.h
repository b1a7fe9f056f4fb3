#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace sampledata {

// The palette the bitmaps are written with: a 6 x 6 x 6 colour cube, a ramp
// of greys and a ramp of reds on white, so that black and red drawings keep
// their smoothed edges.
const QList<QRgb>& bitmapPalette();

// A Windows bitmap file of the image: 8 bits per pixel with the palette
// above, run-length encoded (BI_RLE8).  Drawings of lines and text on a
// plain background shrink to a small part of their raw size this way, and
// every reader of Windows bitmaps understands the encoding.
QByteArray bmpRle8(const QImage& image);

} // namespace sampledata
