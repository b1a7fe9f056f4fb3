#include "lessons/common/ContactLesson.h"

#include "lessons/common/ClipCheck.h"

#include <algorithm>

namespace lessons {

ContactLesson::ContactLesson(PictureTarget& All_pic, PagePane& WB1, VideoPlayer& MP1,
                             std::span<PictureTarget* const> boxes, const ContactTables& tables)
    : MP1_(MP1), boxes_(boxes.begin(), boxes.end()),
      tables_(tables), step_{All_pic, WB1, MP1, tables_.switchState, [this] { RedrawScheme(); }} {
    Q_ASSERT(boxes_.size() == tables_.boxes.size());
    Q_ASSERT(std::find(boxes_.begin(), boxes_.end(), nullptr) == boxes_.end());
}

void ContactLesson::RedrawScheme() {
    checkClip(MP1_, tables_.clips, tables_.switchState);
    drawPictures(contactPictureLoads(tables_.circuitState, tables_.boxes), boxes_);
}

void ContactLesson::ClearHighlights() {
    lessons::ClearHighlights(tables_.circuitState, [this] { RedrawScheme(); });
}

void ContactLesson::Step(int direction, int stage) {
    if (const StageRow* row = findStage(tables_.stages, direction, stage))
        applyStage(*row, tables_.circuitState, step_);
}

} // namespace lessons
