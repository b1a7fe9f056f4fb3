#pragma once

#include "lessons/common/LessonCommands.h"
#include "lessons/common/LessonRuns.h"
#include "platform/Form.h"

#include <QColor>
#include <array>
#include <memory>
#include <span>
#include <vector>

class PictureBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QtPagePane;
class QtVideoPlayer;

namespace lessons {

class ClickableLabel;

// A place of the window designs: Left, Top, Width x Height in twips, inside
// the control's parent.  Width 0: the control sizes itself to its text.
struct Place {
    double left, top, width = 0, height = 0;
};

struct ButtonDesign {
    const char* name;
    const char* caption;
    Place place;
};

// A label of the window.  pointSize 0 and an invalid colour keep the
// window's font and text colour.
struct LabelDesign {
    const char* name;
    const char* text;
    Place place;
    double pointSize = 0;
    bool bold = false;
    QRgb colour = 0;
    bool coloured = false;
    bool centred = false;
    bool transparent = false;
};

// The title over the video, "Стрелочный электропривод": the same label in
// both chain lessons but for its place.
constexpr LabelDesign driveTitleAt(Place place) {
    return {.name = "Метка3",
            .text = "Стрелочный электропривод",
            .place = place,
            .pointSize = 9.75,
            .bold = true,
            .colour = 0x000040,
            .coloured = true,
            .centred = true,
            .transparent = true};
}

// A step button: writes the switch position of its stage, shows the stage,
// and rewinds the clip where marked.
struct StepButtonRow {
    const char* name;
    const char* caption;
    Place place;
    Word switchState;
    int chain;
    int stage;
    bool rewind;
};

// How "+" moves the player before it triples its size: to the window's
// top-left corner, or by a distance from where it stands.
struct EnlargeMove {
    bool toCorner;
    double byLeft = 0, byTop = 0;
};

// The design of a chain lesson's window (fivewire, twowire): what the two
// windows share in shape, with their own places and texts.
struct ChainWindowDesign {
    const char* caption;
    double clientWidth, clientHeight;

    const char* basePicture; // the base schematic, after every run
    const char* startPage;   // "1.htm", after the analysis panel and the demos
    const char* plusClip;    // the clip of the throw to minus (switch in plus)
    const char* minusClip;   // the clip of the throw to plus
    // All_pic, which sizes itself to every picture it loads; until one does
    // it keeps this size, so that the element pictures on it show even when
    // the base picture is missing.
    Place schematic;
    Place page;               // WB1
    bool pageInAnalysisPanel; // WB1 lies in Frame1, not on the window
    Place player;             // MP1's design place, also its normal place
    EnlargeMove enlarge;
    bool analysisPanelSetsPlayerSize; // ShowAnalysisPanel gives MP1 its normal size

    double panelLeft;    // Left of the panel that is shown
    Place analysisPanel; // Frame1 at design
    Place testPanel;     // Frame2 at design
    double testPanelTop; // Frame2's Top once the load has parked it
    ButtonDesign plan, study, test, help, exit, shrink, enlarge_;
    LabelDesign sizeLabel, driveTitle;
    Place about;

    // The analysis panel's shared controls.
    ButtonDesign throwToPlus, throwToMinus, plusDemo, minusDemo;
    LabelDesign throwHeading, plusToMinusHeading, minusToPlusHeading;
    double dividerX1, dividerY1, dividerX2, dividerY2; // the line Строка1
    std::span<const StepButtonRow> stepButtons;

    // The test panel.
    ButtonDesign startTest;
    double startTestPointSize; // 0: the window's font
    LabelDesign testText;

    // The four runs, in the order of Run.
    std::array<RunTable, RunCount> runs;
};

// The lessons' controls that a run locks, in the order they are disabled
// and enabled: the fourteen step buttons, the two demo and the two throw
// buttons.  Not the highlight-clear button, not the handle, nothing outside
// the analysis panel.
inline constexpr const char* LockGroupNames[] = {
    "Комманда8",  "Комманда7",        "Комманда9",  "Комманда3",       "Комманда10", "Комманда5",
    "Комманда11", "btnWARK_to_minus", "Комманда2",  "Комманда4",       "Комманда6",  "Комманда1",
    "Комманда12", "Комманда13",       "Комманда14", "btnWARK_to_plus", "btnINplus",  "btnINminus"};

// The lesson window of fivewire and twowire built from its design: the
// schematic box, the explanation pane, the player with its size buttons,
// the analysis and test panels that take turns at one place, the command
// buttons, the throw and demo buttons with their four timers, the step
// buttons and the start timer; the load, first activation and StartLesson,
// and the window's events bound to the shared commands.  The lesson adds its
// element pictures and its own controls, and supplies its stages.
class ChainLessonWindow : public Form, public LessonOperations {
    Q_OBJECT
public:
    ChainLessonWindow(const ChainWindowDesign& design, Word& switchState);
    ~ChainLessonWindow() override;

    PictureBox* All_pic;
    QtPagePane* WB1;
    QtVideoPlayer* player; // MP1
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QPushButton* btnPLAN; // fivewire names it btnPlan
    QPushButton* btnOBUCHEN;
    QPushButton* btnTEST;
    QPushButton* btnHELP; // fivewire names it btnHelp
    QPushButton* btnExit;
    QPushButton* BTN_umensh;
    QPushButton* BTN_uvelich;
    ClickableLabel* about;
    QTimer* timer_START;
    QPushButton* btnINplus;
    QPushButton* btnINminus;
    QPushButton* btnWARK_to_plus;
    QPushButton* btnWARK_to_minus;
    QTimer* Timer1; // the demo to minus
    QTimer* Timer2; // the demo to plus
    QTimer* Timer3; // the throw to plus
    QTimer* Timer4; // the throw to minus
    QPushButton* btnSTARTtest;
    QLabel* lblTestText; // Метка5
    // The step buttons, in the order of the design's table.
    std::vector<QPushButton*> stepButtons;

    bool Activated = false;
    // The tick counter the four runs share.
    qint16 StepNo = 0;

    void StartLesson();
    void ShowAnalysisPanel();
    void ShowTestPanel();
    void ShrinkVideo();
    void EnlargeVideo();

    void StartThrowToMinus() override { runs_->StartThrowToMinus(); }
    void StartThrowToPlus() override { runs_->StartThrowToPlus(); }
    void StartMinusDemo() { runs_->StartMinusDemo(); }
    void StartPlusDemo() { runs_->StartPlusDemo(); }
    void MinusDemoTick() { runs_->tick(MinusDemo); }
    void PlusDemoTick() { runs_->tick(PlusDemo); }
    void ThrowToPlusTick() { runs_->tick(ThrowToPlus); }
    void ThrowToMinusTick() { runs_->tick(ThrowToMinus); }
    void LockLessonButtons() { runs_->LockLessonButtons(); }
    void UnlockLessonButtons() { runs_->UnlockLessonButtons(); }

    // Click of a step button: the row's switch position, its stage, then
    // the rewind where marked.
    void StepButton(const StepButtonRow& row);

    // What the shell and the shared handlers use.
    void Show() override;
    void Hide() override;
    VideoPlayer& MP1() override;
    QWidget* lessonWidget() override { return this; }
    int switchState() const override { return switchState_; }

    const ChainWindowDesign& design() const { return design_; }

protected:
    // The lesson's stages and highlights.
    virtual void runStage(int chain, int stage) = 0;
    virtual void clearHighlights() = 0;
    // The lesson's part of the load (after the shared steps), of the first
    // activation (before the plan window opens) and of StartLesson (last).
    virtual void prepareLesson() {}
    virtual void firstActivation() {}
    virtual void lessonStarted() {}

    // The handle picture: its tooltip and names, and its click throws.
    void bindHandle(PictureBox* handle);
    // A label of the design on `parent`.
    QLabel* addLabel(QWidget* parent, const LabelDesign& d);

    void onLoad() override;
    void onActivate() override;
    void onResize() override;
    void onQueryUnload(bool& cancel) override;

    QString literal(const char* path) const;

private:
    void buildPanels();
    void buildCommands();
    void buildRuns();
    void parkPanel(QWidget* panel);
    QPushButton* addButton(QWidget* parent, const ButtonDesign& d);

    const ChainWindowDesign& design_;
    Word& switchState_;
    std::unique_ptr<LessonRuns> runs_;
};

} // namespace lessons
