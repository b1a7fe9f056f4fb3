#include "lessons/fivewire/Profile.h"

namespace fivewire {

shell::ProgramProfile Profile() {
    shell::ProgramProfile p;
    p.name = QStringLiteral("fivewire");
    p.introText = QStringLiteral("Тест содержит вопросы по элементам 5-проводной схемы "
                                 "управления стрелкой, по ее работе в различных режимах.");
    // The size that "-" and the analysis panel also give the player.
    const shell::PlayerSize normal{3000, 3705};
    p.introUnload = {normal, normal};
    p.resultUnload = {normal, normal};
    return p;
}

} // namespace fivewire
