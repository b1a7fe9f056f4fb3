#pragma once

// The working of humpswitch's lesson window without its widgets: the circuit
// state block, the scheme renderer, the 41 steps and the two lists that pick
// them.  The window gives it its schematic, page pane, player, the 33 element
// pictures and the two lists through the platform interfaces, and binds its
// zoom buttons to VideoBig.

#include "lessons/common/PictureLoad.h"
#include "lessons/common/StageEngine.h"
#include "lessons/humpswitch/ChoiceList.h"
#include "lessons/humpswitch/Tables.h"

#include <QList>
#include <QString>
#include <array>

class PagePane;
class PictureTarget;
class VideoPlayer;

namespace humpswitch {

// The switch-position word: InPlus, InMinus or ThrowingToPlus.  Set by the
// window's load handler, the step list and the slow-motion throw; the
// renderer picks the clip by it.
extern Word SwitchState;

// The circuit state block.  Written whole by InitLessonState and by the
// steps, read only by the renderer; it lives as long as the program.
extern LessonState CircuitState;

// The two places of the player (twips), set when a redraw loads another clip.
using lessons::PlayerPlace;
inline constexpr PlayerPlace NormalPlayerPlace{10440, 5040, 3000, 2000};
inline constexpr PlayerPlace EnlargedPlayerPlace{1, 1, 9000, 6000};

// One picture load of a redraw: the box (index into Boxes) and the file
// (the program folder followed by the contact picture's literal).
using lessons::PictureLoad;

// The picture loads of one redraw, in order: element by element, first the
// base picture of each of its boxes, then the highlighted picture of each of
// its highlighted boxes that has one for the element's state.  A state word
// other than 1 draws like 2, a highlight word other than 1 like 2.
QList<PictureLoad> SchemePictures(const LessonState& state);

// The clip that belongs to a switch position: "plus to minus" in plus,
// "minus to plus" otherwise (program folder followed by the literal).
QString ClipFor(Word switchState);

// Brings the player in line with the switch position: when it holds another
// clip (names compared exactly), loads the wanted one, stops it and puts
// the player at its normal or, when the video is enlarged, its enlarged
// place.  A player that already holds the clip is left alone.
void CheckClip(VideoPlayer& MP1, Word switchState, bool videoBig);

// What the lesson draws on and reads from.
struct LessonControls {
    PictureTarget& All_pic; // the schematic: the step's background
    PagePane& WB1;          // the page of the step
    VideoPlayer& MP1;
    std::array<PictureTarget*, BoxCount> boxes; // the element pictures, in the order of Boxes
    ChoiceList& CB1;                            // the modes
    ChoiceList& CB2;                            // the steps of the chosen mode
};

class Lesson {
public:
    // Binds the Click of CB1 to SelectMode and that of CB2 to RunSelectedStep.
    explicit Lesson(const LessonControls& controls);
    ~Lesson();
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    // The window's video-enlarged flag (set by EnlargeVideo, cleared by
    // ShrinkVideo); decides where a redraw places the player.
    bool VideoBig = false;

    // Writes the start values into the block; draws nothing.
    void InitLessonState();

    // Clip check, then the 33 element pictures from the block.
    void RedrawScheme();

    // Step s of mode m (ModeStep_1_1 .. ModeStep_6_1): writes the step's
    // snapshot, loads its background, opens its page, redraws, and takes its
    // clip action.  A pair that is no step does nothing.
    void ModeStep(int mode, int step);

    // Click of CB1: fills CB2 with the chosen mode's steps, handles the
    // mode's clip and runs its first step.
    void SelectMode();

    // Click of CB2: sets SwitchState for the chosen step, runs it, and
    // rewinds the clip unless the step plays it.
    void RunSelectedStep();

private:
    LessonControls c_;
    lessons::StepTargets step_;
};

} // namespace humpswitch
