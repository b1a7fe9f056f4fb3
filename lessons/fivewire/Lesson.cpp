#include "lessons/fivewire/Lesson.h"

#include "lessons/common/ClipCheck.h"

#include <algorithm>

namespace fivewire {

Word SwitchState = InPlus;
LessonState CircuitState{};

lessons::PictureLoads SchemePictures(const LessonState& state) {
    return lessons::contactPictureLoads(state, Boxes);
}

Lesson::Lesson(const LessonControls& controls)
    : c_(controls), step_{c_.All_pic, c_.WB1, c_.MP1, SwitchState, [this] { RedrawScheme(); }} {
    Q_ASSERT(std::find(c_.boxes.begin(), c_.boxes.end(), nullptr) == c_.boxes.end());
}

void Lesson::InitLessonState() {
    InitialState.writeTo(CircuitState);
}

void Lesson::RedrawScheme() {
    lessons::checkClip(c_.MP1, Clips, SwitchState);
    lessons::drawPictures(SchemePictures(CircuitState), c_.boxes);
}

void Lesson::ClearHighlights() {
    lessons::ClearHighlights(CircuitState, [this] { RedrawScheme(); });
}

void Lesson::Step(int direction, int stage) {
    if (const StageRow* row = findStage(direction, stage))
        lessons::applyStage(*row, CircuitState, step_);
}

} // namespace fivewire
