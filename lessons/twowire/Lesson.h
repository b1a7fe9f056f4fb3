#pragma once

// The working of twowire's lesson window without its widgets: the circuit
// state, the scheme renderer (a loaded clip is never rewound) and the
// fourteen steps.  The window gives it its schematic, page pane, player and
// the 23 element pictures through the platform interfaces.

#include "lessons/common/ContactLesson.h"
#include "lessons/twowire/Tables.h"

namespace twowire {

// The switch-position word: InPlus, InMinus or ThrowingToPlus.  Set by the
// window's load handler, the throw and demo starts and ends and the step
// buttons, never by a step; the renderer picks the clip by it.
extern Word SwitchState;

// The circuit state.  Every word is 0 until the first step writes them all;
// until then nothing draws from it and the boxes keep the pictures the
// window starts with.  Written whole by the steps, its highlights cleared by
// ClearHighlights, read only by the renderer.
extern LessonState CircuitState;

// The schematic, the page pane, the player and the element pictures in the
// order of Boxes.
using LessonControls = lessons::ContactControls<BoxCount>;

// RedrawScheme, ClearHighlights and Step(direction, step) over the tables of
// Tables.h.  There is no initial state.
class Lesson : public lessons::ContactLesson {
public:
    explicit Lesson(const LessonControls& controls);
};

} // namespace twowire
