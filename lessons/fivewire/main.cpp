#include "lessons/common/LessonApp.h"
#include "lessons/fivewire/FrmMain.h"
#include "lessons/fivewire/Profile.h"

int main(int argc, char** argv) {
    return runLessonProgram(argc, argv, fivewire::Profile(), [] { fivewire::frmMain().show(); });
}
