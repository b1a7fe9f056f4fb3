#include "platform/PageFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <vector>

// The rules below are those of Qt's document layout (QTextDocumentLayout,
// QTextLayout, QTextFormatCollection), taken from its source and held to it
// by tst_pagefit and fuzz_page_pane, which lay random pages out and compare.

namespace pagefit {

namespace {

// The largest font Qt draws as a font; past it, it draws boxes of 32 px.
constexpr qreal LargestFontPixels = 0xffff;
constexpr qreal BoxFontPixels = 32;

// How tall a line of any font this machine has can be for its pixel size:
// a character the font asked for lacks is drawn in another font, whose
// ascent and descent count for the line.
qreal tallestFontRatio() {
    static const qreal ratio = [] {
        qreal r = 1.25; // Qt's own box for a character no font has
        for (const QString& family : QFontDatabase::families()) {
            QFont font(family);
            font.setPixelSize(100);
            const QFontMetricsF m(font);
            r = std::max(r, std::max(m.height(), m.lineSpacing()) / 100);
        }
        return r;
    }();
    return ratio;
}

// The font the layout draws a character format in: its own properties over
// the default font, and an HTML font size relative to the default font.
QFont layoutFont(const QTextCharFormat& format, const QFont& defaultFont) {
    QFont font = format.font().resolve(defaultFont);
    if (format.hasProperty(QTextFormat::FontSizeAdjustment)) {
        static constexpr qreal Scale[7] = {0.7, 0.8, 1.0, 1.2, 1.5, 2, 2.4};
        const int step = std::clamp(format.intProperty(QTextFormat::FontSizeAdjustment) + 2, 0, 6);
        if (defaultFont.pointSize() <= 0)
            font.setPixelSize(qRound(Scale[step] * defaultFont.pixelSize()));
        else
            font.setPointSizeF(Scale[step] * defaultFont.pointSizeF());
    }
    return font;
}

// How far a length may move the layout, up or down: a negative line height
// or margin moves it up, and far enough up, Qt's layout wraps round past
// its lowest and never ends either.
qreal magnitude(qreal v) {
    if (std::isnan(v))
        return 0;
    return std::isfinite(v) ? std::abs(v) : 1e30;
}

// How far a block's line height moves the layout for a line of natural
// height h, either way.
qreal lineAdvance(const QTextBlockFormat& block, qreal h) {
    const qreal v = magnitude(block.lineHeight());
    switch (block.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        return h * v / 100;
    case QTextBlockFormat::FixedHeight:
        return v;
    case QTextBlockFormat::MinimumHeight:
        return std::max(h, v);
    case QTextBlockFormat::LineDistanceHeight:
        return h + v;
    default:
        return h;
    }
}

// Calls `run(from, to)` for each run of the text between line break
// opportunities; with `joinPictures`, a break beside a picture is not taken
// for granted (the layout may keep a picture with the characters around
// it).
template <typename Run> void forEachRun(const QString& text, bool joinPictures, Run run) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at <= text.size();
         at = finder.toNextBoundary()) {
        if (joinPictures && at < text.size() &&
            (text[at - 1] == QChar::ObjectReplacementCharacter ||
             text[at] == QChar::ObjectReplacementCharacter))
            continue;
        run(from, at);
        from = at;
    }
    if (from < text.size())
        run(from, text.size());
}

class Bound {
public:
    Bound(QTextDocument& document, const QFont& defaultFont, const QPaintDevice* device)
        : document_(document), defaultFont_(defaultFont), device_(device),
          dpi_(device ? device->logicalDpiY() : 96),
          pictures_(document.documentLayout()->handlerForObject(QTextFormat::ImageObject)) {}

    qreal total() {
        qreal sum = frame(document_.rootFrame());
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
            sum += this->block(block);
        return sum;
    }

private:
    // The height of the tallest line a character of this format can make.
    qreal textHeight(const QTextCharFormat& format, int index) {
        if (const auto found = heights_.constFind(index); found != heights_.cend())
            return *found;
        const QFont font = layoutFont(format, defaultFont_);
        qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi_ / 72;
        if (pixels > LargestFontPixels)
            pixels = BoxFontPixels;
        const QFontMetricsF m(font, device_);
        const qreal h =
            std::ceil(std::max({m.height(), m.lineSpacing(), tallestFontRatio() * pixels})) + 1;
        heights_.insert(index, h);
        return h;
    }

    qreal block(const QTextBlock& block) {
        const QTextBlockFormat format = block.blockFormat();
        // The tallest line each character can be in.
        const int start = block.position();
        std::vector<qreal> heights(size_t(std::max(block.length() - 1, 0)), 0);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat chars = fragment.charFormat();
            qreal h = textHeight(chars, fragment.charFormatIndex());
            if (chars.objectType() == QTextFormat::ImageObject && pictures_) {
                // A picture with the text around it.
                h += std::ceil(magnitude(
                    pictures_->intrinsicSize(&document_, fragment.position(), chars).height() *
                    dpi_ / 96));
            }
            const auto from = heights.begin() + (fragment.position() - start);
            std::fill(from, std::min(from + fragment.length(), heights.end()), h);
        }
        // A line is as tall as the tallest character of every run without a
        // break opportunity it holds part of: the layout measures a run to
        // its end before it breaks it.  Each run is in at most as many lines
        // as it has characters.  The block has one more line, as an empty
        // block has, in its own font.
        qreal sum = lineAdvance(format, textHeight(block.charFormat(), block.charFormatIndex()));
        forEachRun(block.text(), true, [&](qsizetype from, qsizetype to) {
            const qreal tallest = *std::max_element(heights.begin() + from, heights.begin() + to);
            sum += double(to - from) * lineAdvance(format, tallest);
        });
        return sum + magnitude(format.topMargin()) + magnitude(format.bottomMargin());
    }

    // What a frame adds around the blocks it holds, with the frames it
    // holds, and the height given to it where that is larger.
    qreal frame(QTextFrame* frame) {
        const QTextFrameFormat format = frame->frameFormat();
        const qreal givenHeight = given(frame, format);
        qreal sum = magnitude(format.topMargin()) + magnitude(format.bottomMargin()) +
                    2 * magnitude(format.border()) + 2 * magnitude(format.padding());
        if (const auto* table = qobject_cast<QTextTable*>(frame)) {
            const QTextTableFormat t = table->format();
            const qreal spacing = magnitude(t.cellSpacing()) + 2 * magnitude(t.border());
            sum += (table->rows() + 2) * spacing + 2 * magnitude(t.padding());
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCellFormat cell =
                        table->cellAt(r, c).format().toTableCellFormat();
                    sum += magnitude(cell.topPadding()) + magnitude(cell.bottomPadding()) +
                           magnitude(cell.topBorder()) + magnitude(cell.bottomBorder()) +
                           2 * magnitude(t.cellPadding());
                }
            }
        }
        for (QTextFrame* child : frame->childFrames())
            sum += this->frame(child);
        return std::max(sum, givenHeight);
    }

    // The height given to a frame: a length of its own, or a share of what
    // its parent was given.
    qreal given(QTextFrame* frame, const QTextFrameFormat& format) {
        const QTextLength height = format.height();
        if (height.type() == QTextLength::FixedLength)
            return givenTo_[frame] = magnitude(height.rawValue());
        if (height.type() == QTextLength::PercentageLength) {
            QTextFrame* parent = frame->parentFrame();
            // The root frame takes a share of Qt's unbounded page.
            const qreal whole = parent ? givenTo_.value(parent) : QtLayoutLimit;
            return givenTo_[frame] = magnitude(height.rawValue()) / 100 * whole;
        }
        return 0;
    }

    QTextDocument& document_;
    const QFont defaultFont_;
    const QPaintDevice* device_;
    const qreal dpi_;
    QTextObjectInterface* pictures_;
    QHash<int, qreal> heights_;
    QHash<QTextFrame*, qreal> givenTo_;
};

// Nanoseconds, rounded up from what Qt's layout takes on this kind of
// machine (bench_page_fit prints both).
constexpr double LayoutBlock = 5000;     // a block
constexpr double LayoutCharacter = 1500; // a character of a block
constexpr double RunStep = 12;           // a run without a break opportunity, per character squared
constexpr double LayoutCell = 10000;     // a table cell
// Each table around a block lays it out once more, and may again to break
// its words anywhere.
constexpr double PerTableAround = 2.5;

// How many tables stand around a frame.
int tablesAround(QTextFrame* frame) {
    int n = 0;
    for (QTextFrame* f = frame; f; f = f->parentFrame())
        n += qobject_cast<QTextTable*>(f) != nullptr;
    return n;
}

// The sum of the squares of the runs of a block's text between line break
// opportunities: breaking one into lines scans the rest of it for every
// line.
double runSquares(const QString& text) {
    double sum = 0;
    forEachRun(text, false,
               [&](qsizetype from, qsizetype to) { sum += double(to - from) * double(to - from); });
    return sum;
}

} // namespace

qreal heightBound(QTextDocument& document, const QFont& defaultFont, const QPaintDevice* device) {
    return Bound(document, defaultFont, device).total();
}

double layoutWork(const QTextDocument& document) {
    double work = 0;
    QHash<QTextFrame*, double> weights;
    const auto weight = [&](QTextFrame* frame) {
        auto found = weights.constFind(frame);
        if (found == weights.cend())
            found = weights.insert(frame, std::pow(PerTableAround, tablesAround(frame)));
        return *found;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double w = weight(document.frameAt(block.position()));
        const QString text = block.text();
        double runs = 0;
        if (!block.blockFormat().nonBreakableLines()) {
            // Short blocks need no finder: no run is longer than the block.
            const double length = double(text.size());
            runs = length * length * RunStep < LayoutBlock ? length * length : runSquares(text);
        }
        work += w * (LayoutBlock + LayoutCharacter * block.length() + RunStep * runs);
    }
    QList<QTextFrame*> frames{document.rootFrame()};
    while (!frames.isEmpty()) {
        QTextFrame* frame = frames.takeLast();
        if (const auto* table = qobject_cast<QTextTable*>(frame))
            work += weight(frame) * LayoutCell * double(table->rows()) * table->columns();
        frames += frame->childFrames();
    }
    return work;
}

} // namespace pagefit
