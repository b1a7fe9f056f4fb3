#pragma once

// The working of fivewire's lesson window without its widgets: the circuit
// state, the scheme renderer and the stages.  The window gives it its
// schematic, page pane, player and the 22 element pictures through the
// platform interfaces.

#include "lessons/common/PictureLoad.h"
#include "lessons/common/StageEngine.h"
#include "lessons/fivewire/Tables.h"

#include <array>

class PagePane;
class PictureTarget;
class VideoPlayer;

namespace fivewire {

// The switch-position word: InPlus, InMinus or ThrowingToPlus.  Set by the
// window's load handler, the throw starts, the step buttons and the last
// stage of each throw; the renderer picks the clip by it.
extern Word SwitchState;

// The circuit state.  Zero at program start; written whole by
// InitLessonState and by the stages, its highlights cleared by
// ClearHighlights, read only by the renderer.  It lives as long as the
// program.
extern LessonState CircuitState;

// The picture loads of one redraw from a circuit state, in order: the
// contacts, Ap1..Ap4 and the handle, each plain then (highlight word 1) red;
// the lamps plain; then the highlighted lamps.  An Ap or handle position
// other than 1, 2, 3 loads nothing for that box.
lessons::PictureLoads SchemePictures(const LessonState& state);

// What the lesson draws on and reads from.
struct LessonControls {
    PictureTarget& All_pic; // the schematic: the stage's background
    PagePane& WB1;          // the page of the stage
    VideoPlayer& MP1;
    std::array<PictureTarget*, BoxCount> boxes; // the element pictures, in the order of Boxes
};

class Lesson {
public:
    explicit Lesson(const LessonControls& controls);
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    // Writes the initial state into the block; draws nothing.
    void InitLessonState();

    // Brings the player to the clip of SwitchState (loaded and stopped when
    // another one was loaded) and rewinds it, then draws the 22 element
    // pictures from the block.
    void RedrawScheme();

    // Every highlight word to 2, positions kept, then RedrawScheme.
    void ClearHighlights();

    // Stage `stage` of the throw `direction` (Step_2_1 .. Step_2_7 as
    // Step(2, 1) .. Step(2, 7), Step_1_1 .. Step_1_7 as Step(1, 1) ..):
    // writes the stage's snapshot, loads its background, opens its page,
    // redraws and takes the stage's action.  Step(2, 3), and any pair that
    // is no stage, does nothing.
    void Step(int direction, int stage);

private:
    LessonControls c_;
    lessons::StepTargets step_;
};

} // namespace fivewire
