#pragma once

#include "shell/core/Profile.h"

namespace twowire {

// What twowire's shell does its own way: the bank's "time" starts the
// elapsed seconds, its intro sentence, the player's design size in every
// hand-back, and the taller question screen with the overview picture.
inline shell::ProgramProfile programProfile() {
    shell::ProgramProfile p;
    p.name = QStringLiteral("twowire");
    p.bankTimeSetsElapsed = true;
    p.introText = QStringLiteral("Тест содержит вопросы по элементам 2-проводной схемы управления "
                                 "стрелкой, по ее работе в различных режимах.");
    p.introUnload = {{3255, 4095}, {3255, 4095}};
    p.resultUnload = {{3255, 4095}, {3255, 4095}};
    p.overviewPicture = true;
    return p;
}

} // namespace twowire
