#include "lessons/common/LessonCommands.h"

#include "platform/Form.h"
#include "platform/Twips.h"
#include "platform/YesNoBox.h"
#include "platform/core/ProgramEnd.h"
#include "platform/core/VideoPlayer.h"
#include "shell/PageWindows.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/Startup.h"

#include <algorithm>
#include <cmath>

namespace lessons {

void ShowAboutBox(LessonOperations& window) {
    window.AboutBox().show();
}

void ShowHelp() {
    shell::frmHelp().show();
}

void ShowPlan() {
    shell::frmPlan().show();
}

void StartFinalTest(LessonWindow& window) {
    window.MP1().setClipFile(QString());
    shell::frmFullTest().show();
    window.Hide();
}

namespace {

// The question of both exits; Yes halts and unloads the clip and ends the
// program.  Returns only on No (or when a test stands in for the end).
bool askAndEnd(LessonOperations& window) {
    if (!yesnobox::ask(window.lessonWidget(),
                       QStringLiteral("Вы уверены что хотите выйти из программы?"),
                       QStringLiteral("Подтвердите")))
        return false;
    window.MP1().HaltClip();
    window.MP1().setClipFile(QString());
    programend::EndProgram();
    return true;
}

} // namespace

void ConfirmClose(LessonOperations& window, bool& cancel) {
    if (!askAndEnd(window))
        cancel = true;
}

void ConfirmExit(LessonOperations& window) {
    askAndEnd(window);
}

void ClearClipOnResize(LessonWindow& window) {
    window.MP1().setClipFile(QString());
}

void ThrowByHandle(LessonOperations& window) {
    shell::SoundMove();
    if (window.switchState() == InPlus)
        window.StartThrowToMinus();
    if (window.switchState() == InMinus)
        window.StartThrowToPlus();
}

void EnlargeVideoOnPlayerEvent(LessonOperations& window) {
    VideoPlayer& mp = window.MP1();
    mp.setLeft(mp.Left() - 10000);
    mp.setTop(5000);
    GrowVideoWithin(mp, *window.lessonWidget());
}

void GrowVideoWithin(VideoPlayer& mp, const QWidget& window) {
    // Tripling without end soon leaves the window and then the toolkit's
    // numbers; the player grows three times or as far as the window allows.
    const QSize client = window.size();
    const double maxHeight = twips::fromPx(client.height());
    const double maxWidth = twips::fromPx(client.width());
    const double height = mp.Height();
    const double width = mp.Width();
    double factor = 3.0;
    if (height > 0)
        factor = std::min(factor, maxHeight / height);
    if (width > 0)
        factor = std::min(factor, maxWidth / width);
    if (factor >= 3.0) {
        mp.setHeight(height * 3);
        mp.setWidth(width * 3);
        return;
    }
    factor = std::max(factor, 1.0);
    mp.setHeight(std::round(height * factor));
    mp.setWidth(std::round(width * factor));
}

} // namespace lessons
