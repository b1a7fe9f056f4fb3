#include "lessons/common/LessonRuns.h"

#include "lessons/common/LessonCommands.h"

#include <QTimer>

namespace lessons {

LessonRuns::LessonRuns(std::array<QTimer*, RunCount> timers, qint16& stepNo, Word& switchState,
                       std::array<RunTable, RunCount> tables, Lesson lesson, LockGroup lockGroup)
    : timers_(timers), stepNo_(stepNo), switchState_(switchState), tables_(tables),
      lesson_(std::move(lesson)), lockGroup_(std::move(lockGroup)) {
    for (int r = 0; r < RunCount; ++r) {
        const Run run = Run(r);
        sequencers_[r] = std::make_unique<Sequencer>(
            *timers_[r], stepNo_, tables_[r].ticks,
            Sequencer::Actions{[this](int chain, int stage) { lesson_.runStage(chain, stage); },
                               [this, run] { end(run); }});
    }
}

void LessonRuns::arm(Run run) {
    for (int r = 0; r < RunCount; ++r)
        if (r != run)
            timers_[r]->stop();
    sequencers_[run]->start(FirstTickMs);
}

void LessonRuns::StartThrowToMinus() {
    if (switchState_ == InMinus)
        return;
    arm(ThrowToMinus);
    switchState_ = InPlus;
    LockLessonButtons();
}

void LessonRuns::StartThrowToPlus() {
    if (switchState_ == InPlus)
        return;
    arm(ThrowToPlus);
    switchState_ = ThrowingToPlus;
    LockLessonButtons();
}

void LessonRuns::StartMinusDemo() {
    switchState_ = InPlus;
    arm(MinusDemo);
    LockLessonButtons();
}

void LessonRuns::StartPlusDemo() {
    switchState_ = InMinus;
    arm(PlusDemo);
    LockLessonButtons();
}

void LessonRuns::tick(Run run) {
    sequencers_[run]->tick();
}

void LessonRuns::end(Run run) {
    for (const EndAction& a : tables_[run].end) {
        switch (a.what) {
        case EndStep::RunStage:
            lesson_.runStage(a.chain, a.stage);
            break;
        case EndStep::StopTimer:
            timers_[run]->stop();
            break;
        case EndStep::BasePicture:
            lesson_.showBasePicture();
            break;
        case EndStep::SwitchInPlus:
            switchState_ = InPlus;
            break;
        case EndStep::SwitchInMinus:
            switchState_ = InMinus;
            break;
        case EndStep::ClearHighlights:
            lesson_.clearHighlights();
            break;
        case EndStep::Unlock:
            UnlockLessonButtons();
            break;
        case EndStep::StartPage:
            lesson_.showStartPage();
            break;
        }
    }
}

} // namespace lessons
