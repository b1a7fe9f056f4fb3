#include "sampledata/Programs.h"

#include "lessons/twowire/Tables.h"
#include "platform/Twips.h"
#include "sampledata/common/ContactLesson.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"
#include "sampledata/common/Lamps.h"
#include "shell/core/DataFiles.h"

namespace sampledata::twowire {

using namespace draw;

namespace {

// The circuit at a glance for the question screen: the base schematic with
// every element in its first picture, scaled to the given size.
QImage overview(const ContactLesson& lesson, QSize size) {
    QImage img = lesson.schematic(QStringLiteral("Общий вид схемы"));
    QPainter p(&img);
    const QList<LessonBox> boxes = lesson.lessonBoxes();
    const QList<Box> placed = placedBoxes(boxes);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const lessons::RenderRow& row = lesson.boxes[i];
        const QPointF at = corner(placed[i].left, placed[i].top);
        if (row.drawing == lessons::Drawing::Lamp)
            p.drawImage(at, lampPicture(twips::size(boxes[i].width, boxes[i].height),
                                        lampColourOf(row.words.column), false, false));
        else
            p.drawImage(at, contact(placed[i].size, boxes[i].pictures.first().blade, Ink,
                                    ContactStyle::Relay, placed[i].orientation));
    }
    p.end();
    return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void writeTwowire(DataFolder& folder) {
    const ContactLesson lesson("twowire", ::twowire::Boxes, ::twowire::Steps, ::twowire::Clips,
                               "\\data\\jpg\\all.jpg");
    writeContactLesson(folder, lesson);

    // The taller question screen shows the circuit above every question.
    folder.writeJpeg(QString::fromLatin1(shell::files::OverviewPicture),
                     overview(lesson, twips::size(11490, 4875)));
}

} // namespace sampledata::twowire
