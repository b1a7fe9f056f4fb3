#include "lessons/common/LessonCommands.h"

#include "platform/core/VideoPlayer.h"
#include "shell/LessonHost.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"

namespace lessons {

void StartFinalTest(LessonWindow& window) {
    window.MP1().setClipFile(QString());
    shell::frmFullTest().show();
    window.Hide();
}

} // namespace lessons
