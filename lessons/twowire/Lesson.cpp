#include "lessons/twowire/Lesson.h"

namespace twowire {

Word SwitchState = InPlus;
LessonState CircuitState{};

Lesson::Lesson(const LessonControls& controls)
    : ContactLesson(controls, {Boxes, Steps, Clips, CircuitState, SwitchState}) {}

} // namespace twowire
