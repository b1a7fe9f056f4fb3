#pragma once

// fivewire's four runs as tick tables and end actions.  Every run shows
// stages 1, 2, 4, 5, 6 and 7 of its chain (chain 1: from plus to minus,
// chain 2: from minus to plus); tick 3 shows nothing and follows tick 2
// after 100 ms, so the second stage stays on screen a little longer.  The
// throws go at about a second per stage and hold the clip stage for five;
// the demos give every stage five seconds.  Tick 8 ends the run.

#include "lessons/common/LessonRuns.h"

namespace fivewire {

// The ends of the runs are those of both chain lessons.
using lessons::DemoEnd;
using lessons::KeepInterval;
using lessons::NoStage;
using lessons::SequenceTick;
using lessons::ThrowToMinusEnd;
using lessons::ThrowToPlusEnd;

inline constexpr int Quick = 1000; // a throw's stage
inline constexpr int Slow = 5000;  // a demo's stage, and the clip stage of a throw
inline constexpr int Pause = 100;  // after the second stage

// clang-format off
inline constexpr SequenceTick ThrowToPlusTicks[] = {
    // chain stage  interval until the next tick
    {2,       1,    Quick},
    {2,       2,    Pause},
    {NoStage, 0,    Quick},
    {2,       4,    Quick},
    {2,       5,    Slow},  // starts "minus to plus.avi"
    {2,       6,    Quick},
    {2,       7,    Quick},
    {NoStage, 0,    KeepInterval, true},
};

inline constexpr SequenceTick ThrowToMinusTicks[] = {
    {1,       1,    Quick},
    {1,       2,    Pause},
    {NoStage, 0,    Quick},
    {1,       4,    Quick},
    {1,       5,    Slow},  // starts "plus to minus.avi"
    {1,       6,    Quick},
    {1,       7,    Quick},
    {NoStage, 0,    KeepInterval, true},
};

inline constexpr SequenceTick PlusDemoTicks[] = {
    {2,       1,    Slow},
    {2,       2,    Pause},
    {NoStage, 0,    Slow},
    {2,       4,    Slow},
    {2,       5,    Slow},
    {2,       6,    Slow},
    {2,       7,    Slow},
    {NoStage, 0,    KeepInterval, true},
};

inline constexpr SequenceTick MinusDemoTicks[] = {
    {1,       1,    Slow},
    {1,       2,    Pause},
    {NoStage, 0,    Slow},
    {1,       4,    Slow},
    {1,       5,    Slow},
    {1,       6,    Slow},
    {1,       7,    Slow},
    {NoStage, 0,    KeepInterval, true},
};

// clang-format on

static_assert(lessons::ticksAgree(ThrowToPlusTicks) && lessons::ticksAgree(ThrowToMinusTicks) &&
              lessons::ticksAgree(PlusDemoTicks) && lessons::ticksAgree(MinusDemoTicks));
// Each throw and its demo show the same stages of the same chain.
consteval bool sameStages(std::span<const SequenceTick> a, std::span<const SequenceTick> b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].chain != b[i].chain || a[i].step != b[i].step)
            return false;
    return true;
}
static_assert(sameStages(ThrowToPlusTicks, PlusDemoTicks) &&
              sameStages(ThrowToMinusTicks, MinusDemoTicks));

} // namespace fivewire
