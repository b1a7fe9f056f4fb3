#pragma once

#include "shell/SkinnedWindow.h"

class QLabel;
class PictureButton;

namespace shell {

// The pause screen: says how many pauses are left and plays a looping tune
// until the student presses its button.  Shown modally between two
// questions; loaded afresh for every pause.
class FrmPAUSE : public SkinnedWindow {
    Q_OBJECT
public:
    FrmPAUSE();

    QLabel* Метка1;
    QLabel* Метка2;
    QLabel* Метка3;
    PictureButton* Комманда1;

    void Комманда1_Click();

    // The text of Метка2 for the pause being taken (1 to 3); empty for any
    // other count.
    static QString pausesLeftText(int pauseCount);

protected:
    void onLoad() override;
    void onUnload() override;
};

} // namespace shell
