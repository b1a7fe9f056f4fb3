#pragma once

#include "lessons/common/Word.h"
#include "shell/LessonHost.h"

class FormSlotBase;
class VideoPlayer;
class QWidget;

// The handlers that the three lesson windows run the same way.  Each is
// written once against LessonOperations: what a handler needs of its window
// (its player, its throw starts, its about box, its switch position), the
// window supplies with its own tables and values.
namespace lessons {

// The lesson window's own operations that the shared handlers call.
class LessonOperations : public LessonWindow {
public:
    // The window itself: the parent of the close confirmation, and the area
    // that the player may grow to.
    virtual QWidget* lessonWidget() = 0;
    // The lesson's switch-position word (InPlus, InMinus, ThrowingToPlus).
    virtual int switchState() const = 0;
    virtual void StartThrowToMinus() = 0;
    virtual void StartThrowToPlus() = 0;
    // The lesson's about box (frmZUN, or fivewire's frmAbout).
    virtual FormSlotBase& AboutBox() = 0;
};

// Click of the `about` hotspot: shows the about box, modeless.
void ShowAboutBox(LessonOperations& window);
// The help and plan buttons: show the help or plan window, modeless (a
// window that is open only comes to the front).
void ShowHelp();
void ShowPlan();

// "Начать тест": unloads the clip, shows the test intro screen and hides
// the lesson window, which keeps all its state until the test hands back.
void StartFinalTest(LessonWindow& window);

// The window's query-unload: asks "Вы уверены что хотите выйти из
// программы?".  Yes halts and unloads the clip and ends the program at once;
// No sets `cancel`, and the window stays as it was.
void ConfirmClose(LessonOperations& window, bool& cancel);

// "Выход" of fivewire and twowire: asks the same question itself.  Yes
// halts and unloads the clip and ends the program at once, so the close
// confirmation never asks a second time; No changes nothing.
void ConfirmExit(LessonOperations& window);

// The window's resize: the player is emptied; the next redraw that compares
// clips loads it again.
void ClearClipOnResize(LessonWindow& window);

// Click of the switch handle: the handle's sound to its end, then a throw
// to minus when the switch lies in plus, or (testing afresh) a throw to plus
// when it lies in minus.  During a throw to plus only the sound plays.
void ThrowByHandle(LessonOperations& window);

// The player's enlarge event: the player moves 10000 twips to the left and
// to Top 5000, and triples its size, but grows no larger than the window's
// client area: past that it keeps its proportions and only moves.
void EnlargeVideoOnPlayerEvent(LessonOperations& window);

// Triples the player's size (twips), but no larger than the client area of
// `window`: past that the size keeps its proportions and stops at the
// area's height or width.  It never shrinks the player, and leaves its place.
void GrowVideoWithin(VideoPlayer& mp, const QWidget& window);

} // namespace lessons
