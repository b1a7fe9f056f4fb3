#include "lessons/common/LessonApp.h"
#include "lessons/humpswitch/FrmMain.h"

int main(int argc, char** argv) {
    shell::ProgramProfile profile;
    profile.name = QStringLiteral("humpswitch");
    profile.introText =
        QStringLiteral("Тест содержит вопросы по элементам схемы управления горочной "
                       "стрелкой, по ее работе в различных режимах.");
    return runLessonProgram(argc, argv, profile, [] { humpswitch::frmMain().show(); });
}
