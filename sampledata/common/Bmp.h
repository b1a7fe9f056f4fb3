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

// A Windows bitmap file of the image.  Drawings of lines and text on a plain
// background are written with 8 bits per pixel, run-length encoded
// (BI_RLE8), which shrinks them to a small part of their raw size and which
// every reader of Windows bitmaps understands: with their own colours when
// they have at most 256, else with the palette above.  Small pictures with
// more colours (shaded buttons) are written with 24 bits per pixel, so that
// their shading stays smooth.
QByteArray bitmapFile(const QImage& image);

} // namespace sampledata
