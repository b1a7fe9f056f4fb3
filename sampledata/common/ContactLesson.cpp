#include "sampledata/common/ContactLesson.h"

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

constexpr const char* PlusToMinusClip = "\\data\\avi\\plus to minus.avi";
constexpr const char* MinusToPlusClip = "\\data\\avi\\minus to plus.avi";

QString chainTitle(int direction) {
    return direction == 2 ? QStringLiteral("Перевод из «−» в «+»")
                          : QStringLiteral("Перевод из «+» в «−»");
}

} // namespace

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
    shell.helpBody = helpBody(lesson.help);
    shell.questionPicture = questionPicture;
    writeShellFiles(folder, shell);

    writeBoxPictures(folder, lesson.contactBoxes);
    writeLampPictures(folder, lesson.lampSize);

    QMap<QString, QStringList> titles;
    for (const StageView& s : lesson.stages)
        titles[s.background] << s.title.trimmed();
    for (const StageView& s : lesson.stages)
        if (titles.contains(s.background))
            folder.writePicture(
                s.background,
                lesson.schematic(chainTitle(s.direction) + QStringLiteral(": ") +
                                 titles.take(s.background).join(QStringLiteral(", "))));
    folder.writePicture(QString::fromLatin1(lesson.baseSchematic),
                        lesson.schematic(QStringLiteral("Выберите шаг или перевод стрелки")));
    writeStagePages(folder, lesson.stages);
    folder.writeText1251(QString::fromLatin1(lesson.startPage),
                         htmlPage(QStringLiteral("Анализ работы схемы"), lesson.startPageBody));

    writeThrowClip(folder, QString::fromLatin1(PlusToMinusClip), true);
    writeThrowClip(folder, QString::fromLatin1(MinusToPlusClip), false);
}

} // namespace sampledata
