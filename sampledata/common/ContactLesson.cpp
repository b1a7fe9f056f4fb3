#include "sampledata/common/ContactLesson.h"

#include "platform/Twips.h"
#include "sampledata/common/Bank.h"
#include "sampledata/common/Clips.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Html.h"
#include "sampledata/common/Lamps.h"
#include "sampledata/common/QuestionPictures.h"
#include "sampledata/common/Schematic.h"
#include "sampledata/common/Stages.h"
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

// Both lesson windows open their analysis panel on one start page.
constexpr const char* StartPage = "\\data\\htm\\1.htm";

} // namespace

ContactLesson::ContactLesson(const char* program, std::span<const lessons::RenderRow> boxes,
                             std::span<const lessons::StageRow> stages, lessons::ClipRule clips,
                             const char* baseSchematic)
    : boxes(boxes), stages(stages), clips(clips), baseSchematic(baseSchematic),
      bank(resourceText(QStringLiteral(":/%1/bank.txt").arg(QLatin1String(program)))),
      sheet(readLessonSheet(
          resourceText(QStringLiteral(":/%1/lesson.txt").arg(QLatin1String(program))))) {}

BoxLook ContactLesson::look(const lessons::RenderRow& row) const {
    const QString name = QString::fromLatin1(row.name);
    const QString column = QString::fromLatin1(lessons::LayoutColumnNames[int(row.words.column)]);
    for (const LookRule& r : sheet.looks)
        if (r.names.contains(name) || r.names.contains(column) ||
            r.names.contains(QStringLiteral("*")))
            return r.look;
    throw Failure(QStringLiteral("no look for the box %1").arg(name));
}

QList<LessonBox> ContactLesson::lessonBoxes() const {
    QList<LessonBox> out;
    for (const lessons::RenderRow& row : boxes) {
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

QImage ContactLesson::schematic(const QString& title) const {
    using namespace draw;
    const LessonSheet& s = sheet;
    QImage img = canvas(QSize(twips::toPx(s.width), twips::toPx(s.height)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(Ink, 1));

    for (const CoilPlace& c : s.coils)
        coil(p, c.x, c.y, c.w, c.h);
    const QList<Box> placed = placedBoxes(lessonBoxes());
    for (const QString& wire : s.wires)
        drawWire(p, wire, placed);

    // The point machine: its auto-switch and motor inside a dashed frame.
    machineFrame(p, s.machine.x(), s.machine.y(), s.machine.width(), s.machine.height());
    p.setRenderHint(QPainter::Antialiasing, true);
    motor(p, s.motorX, s.motorY, s.motorRadius);

    p.save();
    p.setFont(labelFont());
    for (const LabelPlace& l : s.labels)
        label(p, l.text, l.left, l.top);
    p.restore();
    titleBlock(
        p, rectTw(s.titleBlock.x(), s.titleBlock.y(), s.titleBlock.width(), s.titleBlock.height()),
        s.heading, title);
    return img;
}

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

QString resourceText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("missing resource %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

void writeContactLesson(DataFolder& folder, const ContactLesson& lesson) {
    ShellContent shell;
    shell.bank = lesson.bank;
    shell.planBody =
        lesson.sheet.plan.arg(checkBank(shell.bank).questions).arg(shell.minutesPerQuestion);
    shell.helpBody =
        helpBody(QList<HelpRow>(std::begin(WindowHelp), std::end(WindowHelp)) + lesson.sheet.help);
    shell.questionPicture = questionPicture;
    writeShellFiles(folder, shell);

    writeBoxPictures(folder, lesson.lessonBoxes());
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
                lesson.schematic(chainTitle(s.direction) + QStringLiteral(": ") +
                                 titles.take(s.background).join(QStringLiteral(", "))));
    folder.writePicture(QString::fromLatin1(lesson.baseSchematic),
                        lesson.schematic(QStringLiteral("Выберите шаг или перевод стрелки")));
    writeStagePages(folder, stages);
    folder.writeText1251(QString::fromLatin1(StartPage),
                         htmlPage(QStringLiteral("Анализ работы схемы"), lesson.sheet.start));

    // In plus the next throw goes to minus.
    writeThrowClip(folder, QString::fromLatin1(lesson.clips.inPlus), true);
    writeThrowClip(folder, QString::fromLatin1(lesson.clips.otherwise), false);
}

} // namespace sampledata
