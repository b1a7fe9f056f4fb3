#pragma once

// The lesson window of a contact-layout lesson (fivewire, twowire): the chain
// lesson window with the element pictures of the lesson's render table on
// its schematic, the switch handle among them bound to its click, and the
// lesson working on them.

#include "lessons/common/ChainLessonWindow.h"
#include "lessons/common/ContactLesson.h"
#include "lessons/common/ElementPictures.h"
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/QtVideoPlayer.h"

#include <algorithm>
#include <array>
#include <memory>

namespace lessons {

// `Lesson` is the lesson's working, made from the window's controls; the
// render table has `BoxCount` rows.  Each row's picture box has its design
// size from `designSize(row)` (by default none: pictures size it).
template <class Lesson, int BoxCount> class ContactLessonWindow : public ChainLessonWindow {
public:
    template <class DesignSize = NoDesignSize>
    ContactLessonWindow(const ChainWindowDesign& design, Word& switchState,
                        const RenderRow (&rows)[BoxCount], DesignSize designSize = {})
        : ChainLessonWindow(design, switchState),
          boxes(addElementPictures(All_pic, rows, designSize)),
          Handl1(All_pic->findChild<PictureBox*>(QStringLiteral("Handl1"))) {
        Q_ASSERT(Handl1);
        bindHandle(Handl1);
        lesson_ =
            std::make_unique<Lesson>(ContactControls<BoxCount>{*All_pic, *WB1, *player, targets()});
    }

    // The element pictures, in the order of the render table.
    const std::array<PictureBox*, BoxCount> boxes;
    PictureBox* const Handl1; // the switch handle (one of the boxes)

    // The lesson's working: steps, renderer, highlights.
    Lesson& lesson() { return *lesson_; }

protected:
    // The element pictures as what the lesson draws on.
    std::array<PictureTarget*, BoxCount> targets() const {
        std::array<PictureTarget*, BoxCount> out{};
        std::copy(boxes.begin(), boxes.end(), out.begin());
        return out;
    }

    void runStage(int chain, int stage) override { lesson_->Step(chain, stage); }
    void clearHighlights() override { lesson_->ClearHighlights(); }

private:
    std::unique_ptr<Lesson> lesson_;
};

} // namespace lessons
