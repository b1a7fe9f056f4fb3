#pragma once

// The render table of a contact-layout lesson: one row per element picture
// on the schematic, in drawing order, saying which words drive it and which
// files it shows.  The lesson's RedrawScheme is its own table plus
// contactPictureLoads() (PictureLoad.h); the lesson window places the boxes
// from the same rows and the sample-data generator draws the files they name.
//
// Every highlighted picture is the plain picture's literal with "_red" before
// its extension ("\Data\JPG\n4.bmp" -> "\Data\JPG\n4_red.bmp"; for a lamp,
// its lit picture: "\data\jpg\green_lamp_ON_red.jpg").  Header only; the
// QString helpers at the end need Qt Core.

#include "lessons/common/ContactLayout.h"
#include "lessons/common/TableChecks.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace lessons {

enum class Drawing {
    // pictures[0] when the position word is 1, pictures[1] for every other
    // value; then, when the highlight word is 1, the red variant of the same
    // choice over it.
    TwoPictures,
    // pictures[0..2] for positions 1, 2, 3, red variants likewise; any other
    // position loads nothing and leaves the box as it was.
    ThreePictures,
    // pictures[0] lit (lamp word 1), pictures[1] dark (any other).  Lamps are
    // drawn after every other row: all plain first, then, for each lamp
    // whose highlight word is 1, the red variant of its lit picture, whatever
    // the lamp word holds.
    Lamp,
};

struct RenderRow {
    const char* name; // design name of the picture box (objectName)
    int left, top;    // place inside All_pic, twips; the box sizes itself to its picture
    WordPair words;
    Drawing drawing;
    std::array<const char*, 3> pictures; // literals that follow the program folder
};

// How many pictures a row of this drawing names.
constexpr int pictureCount(Drawing d) {
    return d == Drawing::ThreePictures ? 3 : 2;
}

// A render table in drawing order: the lamps come last (they are drawn after
// every other picture), each row names exactly the pictures its drawing
// needs, and no two rows name one box or one pair of words.
constexpr bool renderRowsHold(std::span<const RenderRow> rows) {
    bool lampSeen = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RenderRow& r = rows[i];
        const bool lamp = r.drawing == Drawing::Lamp;
        if (lamp != isLampColumn(r.words.column) || (lampSeen && !lamp))
            return false;
        lampSeen = lampSeen || lamp;
        if (r.words.element < 1 || r.words.element > elementsOf(r.words.column))
            return false;
        for (int p = 0; p < 3; ++p)
            if ((r.pictures[p] != nullptr) != (p < pictureCount(r.drawing)))
                return false;
        for (std::size_t j = 0; j < i; ++j)
            if (sameText(rows[j].name, r.name) || rows[j].words == r.words)
                return false;
    }
    return true;
}

// A literal's highlighted variant: "_red" before the extension.
inline QString redVariant(const QString& literal) {
    const qsizetype dot = literal.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? literal + QLatin1String("_red")
                   : literal.left(dot) + QLatin1String("_red") + literal.mid(dot);
}

// Every file a render table can load, plain and red, once each, in the order
// of first use (the lamps' dark pictures have no red variant).
inline QStringList renderPictureLiterals(std::span<const RenderRow> rows) {
    QStringList out;
    auto add = [&out](const QString& file) {
        if (!out.contains(file))
            out << file;
    };
    for (const RenderRow& r : rows)
        for (int p = 0; p < pictureCount(r.drawing); ++p) {
            const QString plain = QString::fromLatin1(r.pictures[p]);
            add(plain);
            if (r.drawing != Drawing::Lamp || p == 0)
                add(redVariant(plain));
        }
    return out;
}

} // namespace lessons
