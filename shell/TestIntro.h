#pragma once

#include "shell/SkinnedWindow.h"

class QLabel;
class PictureButton;

namespace shell {

// The intro screen of the final test.  Loading it starts a new run (the
// counters reset, the bank read, a new question order).  Its start face
// offers start and exit; its unfinished face, shown when the question
// screen is closed early, only the way back to the lesson.
class FrmFullTest : public SkinnedWindow {
    Q_OBJECT
public:
    FrmFullTest();

    QLabel* LAB11;
    QLabel* LABEL1;
    QLabel* LABEL2;
    PictureButton* cmdEXIT;
    PictureButton* cmdRETurn;
    PictureButton* cmdSTART;

    // Loads the activation pictures into the three buttons.
    void InitTestScreen();
    // The face after the question screen was closed early.
    void ShowUnfinishedFace();

    void cmdSTART_Click();
    void cmdEXIT_Click();
    void cmdRETurn_Click();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
};

} // namespace shell
