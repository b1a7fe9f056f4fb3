#pragma once

#include "lessons/common/LessonCommands.h"
#include "lessons/common/LockGroup.h"
#include "lessons/common/Sequencer.h"
#include "lessons/humpswitch/ComboChoiceList.h"
#include "lessons/humpswitch/Lesson.h"
#include "platform/Form.h"

#include <array>
#include <memory>

class PictureBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QtPagePane;
class QtVideoPlayer;

namespace lessons {
class ClickableLabel;
}

namespace humpswitch {

// The lesson window of humpswitch: the schematic of the hump-yard switch
// with the SG-76M unit on the left, on the right the analysis panel (the
// analysis page, the mode and step lists, the slow-motion throw) or the test
// panel, and below them the command buttons, the video with its zoom
// buttons and the page that explains the current step.
class FrmMain : public Form, public lessons::LessonOperations {
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    // The controls, by their design names.
    PictureBox* All_pic;
    std::array<PictureBox*, BoxCount> boxes; // the element pictures, in the order of Boxes
    PictureBox* HANDL1;                      // the switch handle (one of the boxes)
    lessons::ClickableLabel* SG_PIC;
    lessons::ClickableLabel* lblML = nullptr; // the schematic label "МЛ"
    QGroupBox* Frame1;
    QtPagePane* WB_analiz;
    QComboBox* CB1;
    QComboBox* CB2;
    QPushButton* btnINplus;
    QPushButton* btnINminus;
    QTimer* Timer3; // the throw to plus
    QTimer* Timer4; // the throw to minus
    QGroupBox* Frame2;
    QLabel* lblTestText;
    QPushButton* btnSTARTtest;
    QPushButton* btnPLAN;
    QPushButton* btnOBUCHEN;
    QPushButton* btnTEST;
    QPushButton* btnHELP;
    lessons::ClickableLabel* about;
    QPushButton* btnExit;
    QPushButton* BTN_umensh;
    QPushButton* BTN_uvelich;
    QtVideoPlayer* player;
    QtPagePane* WB1;

    // The first activation has run.
    bool Activated = false;
    // The tick counter of the slow-motion throw.
    qint16 StepNo = 0;
    // The video is enlarged (read by the renderer).
    bool VideoBig() const { return lesson_->VideoBig; }

    // The lesson's working: circuit state, renderer, steps, lists.
    Lesson& lesson() { return *lesson_; }

    void ShowAnalysisPanel();
    void ShowTestPanel();
    void ShrinkVideo();
    void EnlargeVideo();

    // The slow-motion throw.
    void StartThrowToMinus() override;
    void StartThrowToPlus() override;
    void ThrowToMinusTick();
    void ThrowToPlusTick();
    void LockLessonButtons();
    void UnlockLessonButtons();

    // Click of "СГ-76М" or "МЛ": the photo window.
    void ShowPhotoWindow();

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
    void buildAnalysisPanel();
    void buildTestPanel();
    void buildCommands();

    std::unique_ptr<ComboChoiceList> cb1_;
    std::unique_ptr<ComboChoiceList> cb2_;
    std::unique_ptr<Lesson> lesson_;
    std::unique_ptr<lessons::Sequencer> throwToMinus_;
    std::unique_ptr<lessons::Sequencer> throwToPlus_;
    lessons::LockGroup lessonButtons_;
};

FormSlot<FrmMain>& frmMain();

} // namespace humpswitch
