#pragma once

// twowire's four runs as tick tables: the demo chains show the seven steps
// of a chain 5000 ms apart; the throws 1000 ms apart, holding the step that
// starts the clip for 5000 ms.  Every start arms its timer at 1000 ms, so
// the first step comes a second after the start; there is no pause tick.
// Tick 8 ends the run with the chain lessons' end actions.

#include "lessons/common/LessonRuns.h"

#include <cstddef>
#include <span>

namespace twowire {

using lessons::KeepInterval;
using lessons::NoStage;
using lessons::SequenceTick;

inline constexpr int Demo = 5000;  // a demo's step
inline constexpr int Quick = 1000; // a throw's step
inline constexpr int Hold = 5000;  // the clip step of a throw

// clang-format off
// Timer1: the demo from plus to minus.
inline constexpr SequenceTick MinusDemoTicks[] = {
    // chain    step  interval until the next tick
    {1,         1,    Demo},
    {1,         2,    Demo},
    {1,         3,    Demo},
    {1,         4,    Demo},
    {1,         5,    Demo}, // starts "plus to minus.avi"
    {1,         6,    Demo},
    {1,         7,    Demo},
    {NoStage,   0,    KeepInterval, true},
};

// Timer2: the demo from minus to plus.
inline constexpr SequenceTick PlusDemoTicks[] = {
    {2,         1,    Demo},
    {2,         2,    Demo},
    {2,         3,    Demo},
    {2,         4,    Demo},
    {2,         5,    Demo}, // starts "minus to plus.avi"
    {2,         6,    Demo},
    {2,         7,    Demo},
    {NoStage,   0,    KeepInterval, true},
};

// Timer3: the throw to plus.
inline constexpr SequenceTick ThrowToPlusTicks[] = {
    {2,         1,    Quick},
    {2,         2,    Quick},
    {2,         3,    Quick},
    {2,         4,    Quick},
    {2,         5,    Hold},
    {2,         6,    Quick},
    {2,         7,    Quick},
    {NoStage,   0,    KeepInterval, true},
};

// Timer4: the throw to minus.
inline constexpr SequenceTick ThrowToMinusTicks[] = {
    {1,         1,    Quick},
    {1,         2,    Quick},
    {1,         3,    Quick},
    {1,         4,    Quick},
    {1,         5,    Hold},
    {1,         6,    Quick},
    {1,         7,    Quick},
    {NoStage,   0,    KeepInterval, true},
};
// clang-format on

// Ticks 1 to 7 show the chain's steps in order; the run ends endMs after
// its start.
consteval bool runAgrees(std::span<const SequenceTick> ticks, int chain, int endMs) {
    if (ticks.size() != 8 || !lessons::ticksAgree(ticks))
        return false;
    int ms = lessons::LessonRuns::FirstTickMs;
    for (std::size_t i = 0; i < 7; ++i) {
        if (ticks[i].chain != chain || ticks[i].step != int(i) + 1)
            return false;
        ms += ticks[i].intervalMs;
    }
    return ticks[7].chain == NoStage && ms == endMs;
}
static_assert(runAgrees(MinusDemoTicks, 1, 36000) && runAgrees(PlusDemoTicks, 2, 36000));
static_assert(runAgrees(ThrowToPlusTicks, 2, 12000) && runAgrees(ThrowToMinusTicks, 1, 12000));

} // namespace twowire
