#include "sampledata/Programs.h"

#include "lessons/humpswitch/Tables.h"
#include "lessons/humpswitch/WindowFiles.h"
#include "sampledata/common/Bank.h"
#include "sampledata/common/Clips.h"
#include "sampledata/common/ContactLesson.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/humpswitch/Contacts.h"
#include "sampledata/humpswitch/Pages.h"
#include "sampledata/humpswitch/Pictures.h"
#include "sampledata/humpswitch/Schematic.h"
#include "sampledata/shell/ShellFiles.h"

namespace sampledata::humpswitch {

namespace hs = ::humpswitch;

void writeHumpswitch(DataFolder& folder) {
    ShellContent shell;
    shell.bank = resourceText(QStringLiteral(":/humpswitch/bank.txt"));
    shell.planBody = planBody(checkBank(shell.bank).questions, shell.minutesPerQuestion);
    shell.helpBody = helpBody();
    shell.questionPicture = questionPicture;
    writeShellFiles(folder, shell);

    writeContactPictures(folder);
    folder.writeBmp(QString::fromLatin1(hs::files::BaseSchematic),
                    schematic(QStringLiteral("Схема управления горочной стрелкой"),
                              QStringLiteral("Выберите режим и цепь")));
    const QStringList modes = hs::ModeTitles();
    for (const hs::StepInfo& s : hs::AllSteps())
        folder.writeBmp(
            s.background,
            schematic(modes.value(s.mode - 1).trimmed(),
                      QStringLiteral("%1.%2. %3").arg(s.mode).arg(s.step).arg(s.title.trimmed())));
    writeLessonPages(folder);

    folder.writeJpeg(QString::fromLatin1(hs::files::Photo1), unitPhoto(1));
    folder.writeJpeg(QString::fromLatin1(hs::files::Photo2), unitPhoto(2));

    writeThrowClip(folder, QString::fromLatin1(hs::PlusToMinusClip), true);
    writeThrowClip(folder, QString::fromLatin1(hs::MinusToPlusClip), false);
}

} // namespace sampledata::humpswitch
