#pragma once

#include "lessons/common/ClipAction.h"
#include "lessons/common/ContactPictures.h"
#include "lessons/common/StageTable.h"
#include "sampledata/common/ContactGroups.h"
#include "sampledata/common/LessonPages.h"
#include "sampledata/common/Schematic.h"
#include "sampledata/common/Stages.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <span>

namespace sampledata {

class DataFolder;

// How the sample data draws the pictures of one row of a lesson's render
// table.  The tables give places and file names only; a box takes the size
// of its picture, so the size is the drawing's own choice.
struct BoxLook {
    int width, height; // twips; boxes that share a picture get the largest size of their group
    draw::Orientation orientation = draw::Orientation::Across;
    // The blade of pictures[0], [1] and [2] (the positions 1, other and 3).
    std::array<draw::Blade, 3> blades{draw::Blade::Through, draw::Blade::Other,
                                      draw::Blade::Between};
    // true: the lesson draws the pictures of this box itself (not a contact).
    bool ownPictures = false;
};
using BoxLookOf = BoxLook (*)(const lessons::RenderRow&);

// The boxes of a render table, in drawing order, at their places with the
// sizes `look` gives them; contact boxes list their plain and highlighted
// pictures, lamps and boxes with pictures of the lesson's own list none.
QList<LessonBox> lessonBoxes(std::span<const lessons::RenderRow> rows, BoxLookOf look);

// The colour of a lamp column's lamp (L_green, L_yellow, L_red).
QColor lampColourOf(lessons::LayoutColumn column);

// A relay coil on a schematic (twips).
struct CoilPlace {
    int x, y, w, h;
};

// What the schematic of a lesson on the contact layout shows besides the
// element boxes, in twips: the relay coils, the wires (in the kit's path
// notation), the point machine's frame and motor, the element labels, and
// the title block with the circuit's name.
struct ContactSchematic {
    int width, height;
    std::span<const CoilPlace> coils;
    std::span<const char* const> wires;
    QRect machine;
    int motorX, motorY, motorRadius;
    std::span<const draw::Label> labels;
    QRect titleBlock;
    const char* heading;
};

// What a lesson on the contact layout (the five-wire and two-wire circuits)
// puts in its data folder, apart from the pictures of its own.
struct ContactLesson {
    QString bank; // the question bank, as text
    // The plan page's body, given the number of questions and the minutes
    // for each.
    QString (*planBody)(int questions, int minutesPerQuestion);
    // The help page's rows for the lesson's own controls; the rows of the
    // buttons every lesson window has come before them.
    QList<HelpRow> help;
    const char* startPage;     // literal of the page the analysis panel opens
    QString startPageBody;     // its body (HTML)
    const char* baseSchematic; // literal of the schematic without a stage
    // The lesson's tables: its render table, its stages and its clips.
    std::span<const lessons::RenderRow> boxes;
    std::span<const lessons::StageRow> stages;
    lessons::ClipRule clips;
    BoxLookOf look;
    ContactSchematic schematic;
};

// The lesson's schematic with the title naming what it shows.
QImage drawSchematic(const ContactLesson& lesson, const QString& title);

// Writes the shell's files with the lesson's bank, plan and help, the
// contact and lamp pictures of the render table, a background per stage
// (stages that share one name all of theirs on it), the base schematic, the
// stage pages and the start page, and both clips.
void writeContactLesson(DataFolder& folder, const ContactLesson& lesson);

// The text of a resource compiled into the generator.
QString resourceText(const QString& path);

} // namespace sampledata
