#pragma once

// The one way every lesson applies a step: write the snapshot, load the
// background into All_pic, open the page in WB1, RedrawScheme, then the
// action after the redraw.  The order matters: the redraw reads the snapshot
// just written and picks the clip by the switch position that held before
// the step, and a clip the step starts is assigned after the redraw's check.

#include "lessons/common/ClipAction.h"
#include "lessons/common/StageTable.h"

#include <QString>

#include <functional>

class PagePane;
class PictureTarget;
class VideoPlayer;

namespace lessons {

// What a step draws on and writes, bound once by the lesson.
struct StepTargets {
    PictureTarget& All_pic; // the schematic: the step's background
    PagePane& WB1;          // the step's page
    VideoPlayer& MP1;
    Word& switchState;                  // the lesson's SwitchState
    std::function<void()> redrawScheme; // the lesson's own RedrawScheme
};

// The steps after the snapshot is written: background, page (both literals
// that follow the program folder), redraw, action after the redraw.  A
// missing picture, page or clip leaves its box, pane or player empty and the
// step goes on.
void showStep(const StepTargets& t, const QString& background, const QString& page,
              const AfterRedraw& after);

// A contact-layout stage: writes the row's snapshot into `layout`, then
// showStep with the row's files and action.
void applyStage(const StageRow& row, ContactLayout& layout, const StepTargets& t);

} // namespace lessons
