#pragma once

// The working of a contact-layout lesson window (fivewire, twowire) without
// its widgets: the renderer, ClearHighlights and the stages over the
// lesson's own tables.  Each lesson gives its render table, its stage table,
// its clip rule, its circuit state and its switch-position word; what one
// lesson does beyond that (fivewire's initial state) it adds on its own.

#include "lessons/common/ClipAction.h"
#include "lessons/common/ContactPictures.h"
#include "lessons/common/PictureLoad.h"
#include "lessons/common/StageEngine.h"
#include "lessons/common/StageTable.h"

#include <array>
#include <span>
#include <vector>

class PagePane;
class PictureTarget;
class VideoPlayer;

namespace lessons {

// What a lesson draws on and reads from: the schematic, the page pane, the
// player and the element pictures in the order of the lesson's render table.
template <int BoxCount> struct ContactControls {
    PictureTarget& All_pic; // the schematic: the stage's background
    PagePane& WB1;          // the page of the stage
    VideoPlayer& MP1;
    std::array<PictureTarget*, BoxCount> boxes;
};

// A lesson's tables and the process-wide words they drive.
struct ContactTables {
    std::span<const RenderRow> boxes;
    std::span<const StageRow> stages; // a stage without a row does nothing
    ClipRule clips;
    ContactLayout& circuitState;
    Word& switchState;
};

class ContactLesson {
public:
    template <int BoxCount>
    ContactLesson(const ContactControls<BoxCount>& controls, const ContactTables& tables)
        : ContactLesson(controls.All_pic, controls.WB1, controls.MP1, controls.boxes, tables) {}
    ContactLesson(const ContactLesson&) = delete;
    ContactLesson& operator=(const ContactLesson&) = delete;

    // The clip check under the lesson's rule, then every element picture
    // from the circuit state.
    void RedrawScheme();

    // Every highlight word to 2, positions kept, then RedrawScheme.
    void ClearHighlights();

    // Stage `stage` of the throw `direction` (Step_2_1 as Step(2, 1)):
    // writes the stage's snapshot, loads its background, opens its page,
    // redraws and takes the stage's action.  A pair without a row in the
    // stage table does nothing.
    void Step(int direction, int stage);

protected:
    const ContactTables& tables() const { return tables_; }

private:
    ContactLesson(PictureTarget& All_pic, PagePane& WB1, VideoPlayer& MP1,
                  std::span<PictureTarget* const> boxes, const ContactTables& tables);

    VideoPlayer& MP1_;
    std::vector<PictureTarget*> boxes_;
    ContactTables tables_;
    StepTargets step_;
};

} // namespace lessons
