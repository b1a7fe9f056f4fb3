#include "lessons/fivewire/Lesson.h"

namespace fivewire {

Word SwitchState = InPlus;
LessonState CircuitState{};

Lesson::Lesson(const LessonControls& controls)
    : ContactLesson(controls, {Boxes, Stages, Clips, CircuitState, SwitchState}) {}

void Lesson::InitLessonState() {
    InitialState.writeTo(CircuitState);
}

} // namespace fivewire
