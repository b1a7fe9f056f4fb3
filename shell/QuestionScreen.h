#pragma once

#include "platform/Form.h"
#include "shell/core/Countdown.h"

#include <QRadioButton>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class PictureBox;

namespace shell {

// One answer of the question screen.  A double-click chooses it and
// submits it in one gesture.
class AnswerButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
signals:
    void doubleClicked();

protected:
    // The whole row of the answer takes the click, not only its text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// The question screen: one question at a time with its topic, five answers,
// the OK and pause buttons and the per-question countdown.
class FullTST : public Form {
    Q_OBJECT
public:
    FullTST();

    PictureBox* picALL = nullptr; // only with the overview picture
    QGroupBox* Frame2;
    QLabel* QESTION;
    QLabel* lblTitle1;
    QGroupBox* Frame3;
    std::array<AnswerButton*, 5> OTVET;
    QGroupBox* Frame1;
    QLabel* Метка1;
    QLabel* lblTime;
    QPushButton* btnPAUSE;
    QTimer* Timer2;
    QPushButton* OKKEY;
    PictureBox* Picture1;

    // The picture base name of the question on screen.
    QString RisName;
    // The countdown fields (TimeMin, TimeTens, TimeUnits) and the display.
    Countdown countdown;

    void NEWQESTION();
    void HighlightAnswer(int index);
    void SubmitAnswer();
    void RequestPause();
    void ENDTEST();
    // One tick of Timer2.
    void Timer2_Timer();

    // The answer chosen now, 1 to 5.
    int chosenAnswer() const;
    void selectAnswer(int index);

protected:
    void onLoad() override;
    void onResize() override;
    void onUnload() override;

private:
    void showCountdown();
};

// The caption of Frame2 for question `pos` of `count`.
QString questionFrameCaption(int pos, int count);

} // namespace shell
