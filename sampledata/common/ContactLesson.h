#pragma once

#include "sampledata/common/ContactGroups.h"
#include "sampledata/common/LessonPages.h"
#include "sampledata/common/Stages.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace sampledata {

class DataFolder;

// What a lesson on the contact layout (the five-wire and two-wire circuits)
// puts in its data folder, apart from the pictures of its own.
struct ContactLesson {
    QString bank; // the question bank, as text
    // The plan page's body, given the number of questions and the minutes
    // for each.
    QString (*planBody)(int questions, int minutesPerQuestion);
    QList<HelpRow> help;
    const char* startPage;     // literal of the page the analysis panel opens
    QString startPageBody;     // its body (HTML)
    const char* baseSchematic; // literal of the schematic without a stage
    QList<StageView> stages;
    QList<LessonBox> contactBoxes;
    QSize lampSize; // pixels
    // The schematic with a title naming what it shows.
    QImage (*schematic)(const QString& title);
};

// Writes the shell's files with the lesson's bank, plan and help, the
// contact and lamp pictures, a background per stage (stages that share one
// name all of theirs on it), the base schematic, the stage pages and the
// start page, and both clips.
void writeContactLesson(DataFolder& folder, const ContactLesson& lesson);

// The text of a resource compiled into the generator.
QString resourceText(const QString& path);

} // namespace sampledata
