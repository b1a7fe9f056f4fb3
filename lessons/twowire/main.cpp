#include "lessons/common/LessonApp.h"
#include "lessons/twowire/FrmMain.h"
#include "lessons/twowire/Profile.h"

int main(int argc, char** argv) {
    return runLessonProgram(argc, argv, twowire::programProfile(),
                            [] { twowire::frmMain().show(); });
}
