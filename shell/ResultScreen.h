#pragma once

#include "shell/SkinnedWindow.h"

class QLabel;
class PictureButton;

namespace shell {

// The result screen: the mark as a word in a colour of its own, the share
// of right answers, the time spent, a summary and a sound chosen by the
// mark.  Its button leaves the test.
class FrmFULLtestEND : public SkinnedWindow {
    Q_OBJECT
public:
    FrmFULLtestEND();

    QLabel* LABEL1;
    QLabel* Label4;
    QLabel* pecent_LAB;
    QLabel* LABEL2;
    QLabel* LABEL5;
    QLabel* LABEL3;
    PictureButton* cmdEXIT;

    void cmdEXIT_Click();

    // The percentage as the screen writes it: at most seven significant
    // digits, no trailing zeros, "." as the separator.
    static QString percentText(float percent);

protected:
    void onLoad() override;
    void onUnload() override;
};

} // namespace shell
