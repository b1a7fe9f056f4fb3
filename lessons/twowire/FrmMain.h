#pragma once

#include "lessons/common/LessonCommands.h"
#include "lessons/common/LockGroup.h"
#include "lessons/common/Sequencer.h"
#include "lessons/twowire/Lesson.h"
#include "lessons/twowire/StepButtons.h"
#include "platform/Form.h"

#include <array>
#include <memory>

class PictureBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QtPagePane;
class QtVideoPlayer;

namespace lessons {
class ClickableLabel;
}

namespace twowire {

// The lesson window of twowire: the schematic of the two-wire circuit across
// the top, below it the command buttons, the video with its size buttons at
// the right, and at the lower left the analysis panel (step buttons, demo and
// throw buttons, the page that explains the step) or the test panel.
class FrmMain : public Form, public lessons::LessonOperations {
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    // The controls, by their design names.
    PictureBox* All_pic;
    std::array<PictureBox*, BoxCount> boxes; // the element pictures, in the order of Boxes
    PictureBox* Handl1;                      // the switch handle (one of the boxes)
    QPushButton* btnPLAN;
    QPushButton* btnOBUCHEN;
    QPushButton* btnTEST;
    QPushButton* btnHELP;
    QPushButton* btnExit;
    QLabel* Метка3;
    QtVideoPlayer* player;
    QLabel* Метка7;
    QPushButton* BTN_umensh;
    QPushButton* BTN_uvelich;
    lessons::ClickableLabel* about;
    QTimer* timer_START;

    QGroupBox* Frame1;
    QLabel* Метка1;
    QLabel* Метка2;
    QLabel* Метка4;
    std::array<QPushButton*, std::size(StepButtons)> stepButtons; // in the order of StepButtons
    QPushButton* btnWARK_to_minus;
    QPushButton* btnWARK_to_plus;
    QFrame* Строка1;
    QtPagePane* WB1;
    QPushButton* btnINplus;
    QPushButton* btnINminus;
    QTimer* Timer1; // the demo from plus to minus
    QTimer* Timer2; // the demo from minus to plus
    QTimer* Timer3; // the throw to plus
    QTimer* Timer4; // the throw to minus

    QGroupBox* Frame2;
    QLabel* Метка5;
    QPushButton* btnSTARTtest;

    // The first activation has run.
    bool Activated = false;
    // The tick counter that the four runs share.
    qint16 StepNo = 0;

    // The lesson's working: steps, renderer, highlights.
    Lesson& lesson() { return *lesson_; }

    void StartLesson();
    void ShowAnalysisPanel();
    void ShowTestPanel();
    void ShrinkVideo();
    void EnlargeVideo();

    // The demo chains and the throws.
    void StartThrowToMinus() override;
    void StartThrowToPlus() override;
    void StartMinusDemo();
    void StartPlusDemo();
    void MinusDemoTick();
    void PlusDemoTick();
    void ThrowToPlusTick();
    void ThrowToMinusTick();
    void LockLessonButtons();
    void UnlockLessonButtons();

    // Click of step button `row` (an index into StepButtons).
    void StepButtonClick(std::size_t row);

    // What the shell and the shared handlers use.
    void Show() override;
    void Hide() override;
    VideoPlayer& MP1() override;
    QWidget* lessonWidget() override { return this; }
    int switchState() const override { return SwitchState; }
    FormSlotBase& AboutBox() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onResize() override;
    void onQueryUnload(bool& cancel) override;

private:
    void buildSchematic();
    void buildControls();
    void buildAnalysisPanel();
    void buildSequencers();
    void stopOtherRuns(QTimer* own);

    std::unique_ptr<Lesson> lesson_;
    std::unique_ptr<lessons::Sequencer> minusDemo_;
    std::unique_ptr<lessons::Sequencer> plusDemo_;
    std::unique_ptr<lessons::Sequencer> throwToPlus_;
    std::unique_ptr<lessons::Sequencer> throwToMinus_;
    lessons::LockGroup lessonButtons_;
};

FormSlot<FrmMain>& frmMain();

} // namespace twowire
