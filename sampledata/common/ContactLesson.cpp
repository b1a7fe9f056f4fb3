#include "sampledata/common/ContactLesson.h"

#include "platform/Twips.h"
#include "sampledata/common/Bank.h"
#include "sampledata/common/Clips.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Html.h"
#include "sampledata/common/Lamps.h"
#include "sampledata/common/QuestionPictures.h"
#include "sampledata/shell/ShellFiles.h"

#include <QFile>
#include <QMap>

namespace sampledata {

namespace {

QString chainTitle(int direction) {
    return direction == 2 ? QStringLiteral("Перевод из «−» в «+»")
                          : QStringLiteral("Перевод из «+» в «−»");
}

// The buttons every lesson window has, as the help page explains them.
const HelpRow WindowHelp[] = {
    {"План работы", "показывает план работы с уроком"},
    {"Изучение работы схемы", "открывает панель анализа работы схемы"},
    {"Пройти тест", "открывает панель теста"},
    {"Начать тест", "начинает итоговый тест; окно урока скрывается до конца теста"},
    {"Помощь", "показывает эту страницу"},
    {"Выход", "закрывает программу (после подтверждения)"},
};

} // namespace

QColor lampColourOf(lessons::LayoutColumn column) {
    switch (column) {
    case lessons::LayoutColumn::L_green:
        return lampColour(0);
    case lessons::LayoutColumn::L_yellow:
        return lampColour(1);
    default:
        return lampColour(2);
    }
}

QList<LessonBox> lessonBoxes(std::span<const lessons::RenderRow> rows, BoxLookOf look) {
    QList<LessonBox> out;
    for (const lessons::RenderRow& row : rows) {
        const BoxLook l = look(row);
        LessonBox box{
            QString::fromLatin1(row.name), row.left, row.top, l.width, l.height, {}, l.orientation};
        if (row.drawing != lessons::Drawing::Lamp && !l.ownPictures)
            for (bool red : {false, true})
                for (int p = 0; p < lessons::pictureCount(row.drawing); ++p) {
                    const QString plain = QString::fromLatin1(row.pictures[p]);
                    box.pictures.append(
                        {red ? lessons::redVariant(plain) : plain, l.blades[p], red});
                }
        out << box;
    }
    return out;
}

QImage drawSchematic(const ContactLesson& lesson, const QString& title) {
    using namespace draw;
    const ContactSchematic& s = lesson.schematic;
    QImage img = canvas(QSize(twips::toPx(s.width), twips::toPx(s.height)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(Ink, 1));

    for (const CoilPlace& c : s.coils)
        coil(p, c.x, c.y, c.w, c.h);
    const QList<Box> placed = placedBoxes(lessonBoxes(lesson.boxes, lesson.look));
    for (const char* wire : s.wires)
        drawWire(p, QString::fromUtf8(wire), placed);

    // The point machine: its auto-switch and motor inside a dashed frame.
    machineFrame(p, s.machine.x(), s.machine.y(), s.machine.width(), s.machine.height());
    p.setRenderHint(QPainter::Antialiasing, true);
    motor(p, s.motorX, s.motorY, s.motorRadius);

    labels(p, s.labels);
    titleBlock(
        p, rectTw(s.titleBlock.x(), s.titleBlock.y(), s.titleBlock.width(), s.titleBlock.height()),
        QString::fromUtf8(s.heading), title);
    return img;
}

QString resourceText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("missing resource %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

void writeContactLesson(DataFolder& folder, const ContactLesson& lesson) {
    ShellContent shell;
    shell.bank = lesson.bank;
    shell.planBody = lesson.planBody(checkBank(shell.bank).questions, shell.minutesPerQuestion);
    shell.helpBody =
        helpBody(QList<HelpRow>(std::begin(WindowHelp), std::end(WindowHelp)) + lesson.help);
    shell.questionPicture = questionPicture;
    writeShellFiles(folder, shell);

    writeBoxPictures(folder, lessonBoxes(lesson.boxes, lesson.look));
    // A lamp shows its lit picture in red on the current path, whatever it
    // shows otherwise.
    for (const lessons::RenderRow& row : lesson.boxes) {
        if (row.drawing != lessons::Drawing::Lamp)
            continue;
        const BoxLook l = lesson.look(row);
        const QSize size = twips::size(l.width, l.height);
        const QColor colour = lampColourOf(row.words.column);
        const QString lit = QString::fromLatin1(row.pictures[0]);
        folder.writeJpeg(QString::fromLatin1(row.pictures[1]),
                         lampPicture(size, colour, false, false));
        folder.writeJpeg(lit, lampPicture(size, colour, true, false));
        folder.writeJpeg(lessons::redVariant(lit), lampPicture(size, colour, true, true));
    }

    const QList<StageView> stages = stageViews(lesson.stages, lesson.boxes);
    QMap<QString, QStringList> titles;
    for (const StageView& s : stages)
        titles[s.background] << s.title.trimmed();
    for (const StageView& s : stages)
        if (titles.contains(s.background))
            folder.writePicture(
                s.background,
                drawSchematic(lesson, chainTitle(s.direction) + QStringLiteral(": ") +
                                          titles.take(s.background).join(QStringLiteral(", "))));
    folder.writePicture(QString::fromLatin1(lesson.baseSchematic),
                        drawSchematic(lesson, QStringLiteral("Выберите шаг или перевод стрелки")));
    writeStagePages(folder, stages);
    folder.writeText1251(QString::fromLatin1(lesson.startPage),
                         htmlPage(QStringLiteral("Анализ работы схемы"), lesson.startPageBody));

    // In plus the next throw goes to minus.
    writeThrowClip(folder, QString::fromLatin1(lesson.clips.inPlus), true);
    writeThrowClip(folder, QString::fromLatin1(lesson.clips.otherwise), false);
}

} // namespace sampledata
