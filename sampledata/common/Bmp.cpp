#include "sampledata/common/Bmp.h"

#include <QSet>
#include <QtEndian>
#include <algorithm>

namespace sampledata {

const QList<QRgb>& bitmapPalette() {
    static const QList<QRgb> palette = [] {
        QList<QRgb> p;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    p << qRgb(r * 51, g * 51, b * 51);
        // Greys between the cube's own six.
        for (int i = 1; i <= 24; ++i) {
            const int v = i * 255 / 25;
            if (v % 51 != 0)
                p << qRgb(v, v, v);
        }
        // Red fading into white, for smoothed red strokes.
        const int reds = 256 - int(p.size());
        for (int i = 1; i <= reds; ++i) {
            const int v = i * 255 / (reds + 1);
            p << qRgb(255, v, v);
        }
        return p;
    }();
    return palette;
}

namespace {

void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// One row in BI_RLE8: runs of one index as (count, index); stretches of at
// least three different indexes as (0, count, indexes..., padding to a word).
void encodeRow(QByteArray& out, const uchar* row, int width) {
    int x = 0;
    while (x < width) {
        int run = 1;
        while (x + run < width && run < 255 && row[x + run] == row[x])
            ++run;
        if (run >= 2) {
            out.append(char(run));
            out.append(char(row[x]));
            x += run;
            continue;
        }
        // A literal stretch: up to the next pair of equal indexes.
        int len = 1;
        while (x + len < width && len < 255 &&
               !(x + len + 1 < width && row[x + len] == row[x + len + 1]))
            ++len;
        if (len < 3) {
            for (int i = 0; i < len; ++i) {
                out.append(char(1));
                out.append(char(row[x + i]));
            }
        } else {
            out.append(char(0));
            out.append(char(len));
            out.append(reinterpret_cast<const char*>(row + x), len);
            if (len % 2)
                out.append(char(0));
        }
        x += len;
    }
    out.append(char(0)); // end of line
    out.append(char(0));
}

// The headers of a bitmap file: file header and BITMAPINFOHEADER.
QByteArray headers(int w, int h, int bits, quint32 compression, quint32 paletteSize,
                   quint32 pixelBytes) {
    const quint32 offset = 14 + 40 + 4 * paletteSize;
    QByteArray out;
    out += "BM";
    put32(out, offset + pixelBytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h)); // positive: rows bottom-up
    put16(out, 1);          // planes
    put16(out, quint16(bits));
    put32(out, compression);
    put32(out, pixelBytes);
    put32(out, 3780); // 96 dots per inch
    put32(out, 3780);
    put32(out, paletteSize);
    put32(out, 0);
    return out;
}

QByteArray rgb24(const QImage& img) {
    const int w = img.width(), h = img.height();
    const int stride = (w * 3 + 3) & ~3;
    QByteArray pixels(qsizetype(stride) * h, '\0');
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        char* dst = pixels.data() + qsizetype(h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = char(qBlue(src[x]));
            dst[3 * x + 1] = char(qGreen(src[x]));
            dst[3 * x + 2] = char(qRed(src[x]));
        }
    }
    return headers(w, h, 24, 0, 0, quint32(pixels.size())) + pixels;
}

// The image's own colours, in a fixed order, when there are at most 256.
QList<QRgb> ownColours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            seen.insert(row[x] | 0xff000000u);
            if (seen.size() > 256)
                return {};
        }
    }
    QList<QRgb> colours(seen.cbegin(), seen.cend());
    std::sort(colours.begin(), colours.end());
    return colours;
}

} // namespace

QByteArray bitmapFile(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> pal = ownColours(rgb);
    if (pal.isEmpty()) {
        if (qsizetype(rgb.width()) * rgb.height() <= 20000)
            return rgb24(rgb);
        pal = bitmapPalette();
    }
    const QImage indexed =
        rgb.convertToFormat(QImage::Format_Indexed8, pal, Qt::ThresholdDither | Qt::AvoidDither);
    const int w = indexed.width();
    const int h = indexed.height();

    QByteArray pixels;
    for (int y = h - 1; y >= 0; --y) // bottom row first
        encodeRow(pixels, indexed.constScanLine(y), w);
    pixels.append(char(0)); // end of bitmap
    pixels.append(char(1));

    QByteArray out = headers(w, h, 8, 1 /* BI_RLE8 */, quint32(pal.size()), quint32(pixels.size()));
    for (QRgb c : pal) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    out += pixels;
    return out;
}

} // namespace sampledata
