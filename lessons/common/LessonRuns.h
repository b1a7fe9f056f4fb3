#pragma once

#include "lessons/common/LockGroup.h"
#include "lessons/common/Sequencer.h"
#include "lessons/common/Word.h"

#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <span>

class QTimer;

namespace lessons {

// The four runs of the chain lessons (fivewire, twowire), in the order of
// their timers Timer1 to Timer4.
enum Run { MinusDemo, PlusDemo, ThrowToPlus, ThrowToMinus, RunCount };

// One action of a run's end.  The lessons end their runs with these actions
// in orders of their own, so the order is data.
enum class EndStep {
    RunStage,        // the stage chain.stage once more
    StopTimer,       // the run's own timer off
    BasePicture,     // the base schematic into the schematic box
    SwitchInPlus,    // SwitchState := InPlus
    SwitchInMinus,   // SwitchState := InMinus
    ClearHighlights, // every highlight plain, redrawn
    Unlock,          // UnlockLessonButtons
    StartPage,       // the start page in the explanation pane
};

struct EndAction {
    EndStep what;
    int chain = 0;
    int stage = 0;
};

// A run as data: its ticks (the last one ends it) and its end actions.
struct RunTable {
    std::span<const SequenceTick> ticks;
    std::span<const EndAction> end;
};

// The demo chains and throw sequencers of a chain lesson on one shared tick
// counter StepNo: the starts with their guards, the ticks, the end actions
// and the lock group of the lesson controls.
//
// Only one run goes at a time: a start switches the other three timers off
// before it arms its own.  The counter is shared, so a second timer left
// running would advance the first run's stages out of order.  A start of the
// run that is going (the handle during a throw to minus) begins it again.
class LessonRuns {
public:
    // What the runs ask of the lesson window.
    struct Lesson {
        std::function<void(int chain, int stage)> runStage;
        std::function<void()> showBasePicture;
        std::function<void()> clearHighlights;
        std::function<void()> showStartPage;
    };

    // timers: Timer1 to Timer4; tables: in the order of Run.
    LessonRuns(std::array<QTimer*, RunCount> timers, qint16& stepNo, Word& switchState,
               std::array<RunTable, RunCount> tables, Lesson lesson, LockGroup lockGroup);

    // "перевести в минус": refused while the switch lies in minus.
    void StartThrowToMinus();
    // "перевести в плюс": refused while the switch lies in plus.
    void StartThrowToPlus();
    // "Работа схемы": the demo to minus starts from plus, the demo to plus
    // from minus, whatever the switch holds.
    void StartMinusDemo();
    void StartPlusDemo();

    // The timers' tick handlers (MinusDemoTick is tick(MinusDemo), ...);
    // tests call them directly.
    void tick(Run run);

    void LockLessonButtons() { lockGroup_.lock(); }
    void UnlockLessonButtons() { lockGroup_.unlock(); }

    QTimer& timer(Run run) const { return *timers_[run]; }

    // The interval of every start: the first tick comes a second later.
    static constexpr int FirstTickMs = 1000;

private:
    void arm(Run run);
    void end(Run run);

    std::array<QTimer*, RunCount> timers_;
    qint16& stepNo_;
    Word& switchState_;
    std::array<RunTable, RunCount> tables_;
    Lesson lesson_;
    LockGroup lockGroup_;
    std::array<std::unique_ptr<Sequencer>, RunCount> sequencers_;
};

// A run's end actions hold what the lessons need of them: each run stops its
// timer and unlocks exactly once, and a throw ends with the switch in its
// new position.
consteval bool endActionsAgree(std::span<const EndAction> end, Run run) {
    int stops = 0, unlocks = 0, inPlus = 0, inMinus = 0;
    for (const EndAction& a : end) {
        stops += a.what == EndStep::StopTimer;
        unlocks += a.what == EndStep::Unlock;
        inPlus += a.what == EndStep::SwitchInPlus;
        inMinus += a.what == EndStep::SwitchInMinus;
    }
    if (stops != 1 || unlocks != 1)
        return false;
    if (run == ThrowToPlus)
        return inPlus == 1 && inMinus == 0;
    if (run == ThrowToMinus)
        return inMinus == 1 && inPlus == 0;
    return true;
}

// A tick table ends with its last row and only there.
consteval bool ticksAgree(std::span<const SequenceTick> ticks) {
    if (ticks.empty())
        return false;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        if (ticks[i].ends != (i + 1 == ticks.size()))
            return false;
    return true;
}

// The ends of the runs, the same in both chain lessons, in their order.  The
// throw to plus sets the new position before the highlights are cleared, so
// the last redraw already loads the clip of the next throw; the throw to
// minus shows its last stage once more first and sets the position last, so
// the player keeps the clip just shown.  The demos end on the start page and
// keep the switch position of their start.
// clang-format off
inline constexpr EndAction ThrowToPlusEnd[] = {
    {EndStep::StopTimer},
    {EndStep::BasePicture},
    {EndStep::SwitchInPlus},
    {EndStep::ClearHighlights},
    {EndStep::Unlock},
};

inline constexpr EndAction ThrowToMinusEnd[] = {
    {EndStep::RunStage, 1, 7},
    {EndStep::BasePicture},
    {EndStep::ClearHighlights},
    {EndStep::StopTimer},
    {EndStep::SwitchInMinus},
    {EndStep::Unlock},
};

inline constexpr EndAction DemoEnd[] = {
    {EndStep::StopTimer},
    {EndStep::BasePicture},
    {EndStep::ClearHighlights},
    {EndStep::Unlock},
    {EndStep::StartPage},
};
// clang-format on

static_assert(endActionsAgree(ThrowToPlusEnd, ThrowToPlus) &&
              endActionsAgree(ThrowToMinusEnd, ThrowToMinus) &&
              endActionsAgree(DemoEnd, MinusDemo));

} // namespace lessons
