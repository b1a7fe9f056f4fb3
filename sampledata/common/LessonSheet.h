#pragma once

#include "sampledata/common/Drawing.h"
#include "sampledata/common/LessonPages.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

namespace sampledata {

// How the sample data draws the pictures of one row of a lesson's render
// table.  The tables give places and file names only; a box takes the size
// of its picture, so the size is the drawing's own choice.
struct BoxLook {
    int width = 0, height = 0; // twips; boxes that share a picture get the largest of their group
    draw::Orientation orientation = draw::Orientation::Across;
    // The blade of pictures[0], [1] and [2] (the positions 1, other and 3).
    std::array<draw::Blade, 3> blades{draw::Blade::Through, draw::Blade::Other,
                                      draw::Blade::Between};
    // true: the lesson draws the pictures of this box itself (not a contact).
    bool ownPictures = false;
};

// A look for the boxes it names: box names or column names of the render
// table, "*" for any box.
struct LookRule {
    QStringList names;
    BoxLook look;
};

// A relay coil or an element label on a schematic (twips).
struct CoilPlace {
    int x, y, w, h;
};
struct LabelPlace {
    QString text;
    int left, top;
};

// What a lesson on the contact layout (the five-wire and two-wire circuits)
// draws and writes besides its tables, read from the lesson's text
// "lesson.txt".  One line a keyword and its values, places and sizes in
// twips; a line beginning with "#" is a comment:
//   size W H                  the schematic's size
//   coil X Y W H              a relay coil
//   machine X Y W H           the point machine's dashed frame
//   motor X Y R               its motor
//   title X Y W H HEADING     the title block and the circuit's name
//   look NAMES = W H FLAGS    the pictures of the boxes named: their size and
//                             flags "down" (standing, not lying across),
//                             "own" (drawn by the lesson itself), "open-at-1"
//                             (the blade on the through contact in any
//                             position but 1); the first rule naming a box
//                             holds
//   wire PATH                 a wire in the kit's path notation
//   label TEXT X Y            an element label
// and three blocks, each closed by a line ".": "plan", the plan page's body
// (%1 the number of questions, %2 the minutes for each); "help", rows
// "control | what it does" that follow those of the window's own buttons;
// "start", the start page's body.
struct LessonSheet {
    int width = 0, height = 0;
    QList<CoilPlace> coils;
    QRect machine;
    int motorX = 0, motorY = 0, motorRadius = 0;
    QRect titleBlock;
    QString heading;
    QList<LookRule> looks;
    QStringList wires;
    QList<LabelPlace> labels;
    QString plan, start;
    QList<HelpRow> help;
};

// Reads a lesson's text; a line it cannot read stops the generator.
LessonSheet readLessonSheet(const QString& text);

} // namespace sampledata
