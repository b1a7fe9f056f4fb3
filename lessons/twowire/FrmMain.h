#pragma once

#include "lessons/common/ChainLessonWindow.h"
#include "lessons/twowire/Lesson.h"

#include <array>
#include <memory>

class PictureBox;

namespace twowire {

// The lesson window of twowire: the schematic of the two-wire circuit across
// the top, below it the command buttons, the video with its size buttons at
// the right, and at the lower left the analysis panel (step buttons, demo and
// throw buttons, the page that explains the step) or the test panel.  Until
// the first step the schematic shows the base picture with the circuit at
// rest, the switch in plus.
class FrmMain : public lessons::ChainLessonWindow {
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    // The element pictures on the schematic, in the order of Boxes.
    std::array<PictureBox*, BoxCount> boxes;
    PictureBox* Handl1; // the switch handle (one of the boxes)

    // The lesson's working: steps, renderer, highlights.
    Lesson& lesson() { return *lesson_; }

    FormSlotBase& AboutBox() override;

protected:
    void runStage(int chain, int stage) override;
    void clearHighlights() override;

private:
    std::unique_ptr<Lesson> lesson_;
};

FormSlot<FrmMain>& frmMain();

} // namespace twowire
