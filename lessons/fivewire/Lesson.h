#pragma once

// The working of fivewire's lesson window without its widgets: the circuit
// state, the scheme renderer (every redraw rewinds the clip), the stages and
// the initial state.  The window gives it its schematic, page pane, player
// and the 22 element pictures through the platform interfaces.

#include "lessons/common/ContactLesson.h"
#include "lessons/fivewire/Tables.h"

namespace fivewire {

// The schematic, the page pane, the player and the element pictures in the
// order of Boxes.
using LessonControls = lessons::ContactControls<BoxCount>;

// RedrawScheme (every redraw rewinds the clip), ClearHighlights and
// Step(direction, stage) over the tables of Tables.h (Step(2, 3) does
// nothing), and the initial state.
class Lesson : public lessons::ContactLesson {
public:
    explicit Lesson(const LessonControls& controls);

    // Writes the initial state into the block; draws nothing.
    void InitLessonState();
};

// The switch-position word: InPlus, InMinus or ThrowingToPlus.  Set by the
// window's load handler, the throw starts, the step buttons and the last
// stage of each throw; the renderer picks the clip by it.
extern Word SwitchState;

// The circuit state.  Zero at program start; written whole by
// InitLessonState and by the stages, its highlights cleared by
// ClearHighlights, read only by the renderer.  It lives as long as the
// program.
extern LessonState CircuitState;

} // namespace fivewire
