#pragma once

#include "lessons/common/ClipAction.h"
#include "lessons/common/ContactPictures.h"
#include "lessons/common/StageTable.h"
#include "sampledata/common/ContactGroups.h"
#include "sampledata/common/LessonSheet.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <span>

namespace sampledata {

class DataFolder;

// A lesson on the contact layout: its tables, the name of its schematic
// without a stage, and what its texts (the bank, "lesson.txt") say.
struct ContactLesson {
    std::span<const lessons::RenderRow> boxes;
    std::span<const lessons::StageRow> stages;
    lessons::ClipRule clips;
    const char* baseSchematic; // literal of the schematic without a stage
    QString bank;              // the question bank, as text
    LessonSheet sheet;

    // The texts compiled in for `program`, beside its tables.
    ContactLesson(const char* program, std::span<const lessons::RenderRow> boxes,
                  std::span<const lessons::StageRow> stages, lessons::ClipRule clips,
                  const char* baseSchematic);

    // The look of a row of the render table.
    BoxLook look(const lessons::RenderRow& row) const;
    // The boxes of the render table, in drawing order, at their places with
    // the sizes their looks give them; contact boxes list their plain and
    // highlighted pictures, lamps and boxes with pictures of the lesson's
    // own list none.
    QList<LessonBox> lessonBoxes() const;
    // The schematic with the title naming what it shows.
    QImage schematic(const QString& title) const;
};

// The colour of a lamp column's lamp (L_green, L_yellow, L_red).
QColor lampColourOf(lessons::LayoutColumn column);

// Writes the shell's files with the lesson's bank, plan and help, the
// contact and lamp pictures of the render table, a background per stage
// (stages that share one name all of theirs on it), the base schematic, the
// stage pages and the start page, and both clips.
void writeContactLesson(DataFolder& folder, const ContactLesson& lesson);

// The text of a resource compiled into the generator.
QString resourceText(const QString& path);

} // namespace sampledata
