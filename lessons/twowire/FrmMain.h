#pragma once

#include "lessons/common/ContactLessonWindow.h"
#include "lessons/twowire/Lesson.h"

class PictureBox;

namespace twowire {

// The lesson window of twowire: the schematic of the two-wire circuit across
// the top, below it the command buttons, the video with its size buttons at
// the right, and at the lower left the analysis panel (step buttons, demo and
// throw buttons, the page that explains the step) or the test panel.  Until
// the first step the schematic shows the base picture with the circuit at
// rest, the switch in plus.
class FrmMain : public lessons::ContactLessonWindow<twowire::Lesson, twowire::BoxCount> {
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    FormSlotBase& AboutBox() override;
};

FormSlot<FrmMain>& frmMain();

} // namespace twowire
