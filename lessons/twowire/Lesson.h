#pragma once

// The working of twowire's lesson window without its widgets: the circuit
// state, the scheme renderer (a loaded clip is never rewound) and the
// fourteen steps.  The window gives it its schematic, page pane, player and
// the 23 element pictures through the platform interfaces.

#include "lessons/common/ContactLesson.h"
#include "lessons/twowire/Tables.h"

namespace twowire {

// The lesson's own words: the switch position, which no step sets, and the
// circuit state, all 0 until the first step writes every word (nothing is
// drawn from it before: the boxes keep the pictures the window starts with).
extern Word SwitchState;
extern LessonState CircuitState;

// The schematic, the page pane, the player and the element pictures in the
// order of Boxes.
using LessonControls = lessons::ContactControls<BoxCount>;

// RedrawScheme (a loaded clip is never rewound), ClearHighlights and
// Step(direction, step) over the tables of Tables.h.  There is no initial
// state.
class Lesson : public lessons::ContactLesson {
public:
    explicit Lesson(const LessonControls& controls);
};

} // namespace twowire
