#pragma once

// twowire's four runs as tick tables: the demo chains show the seven steps
// of a chain 5000 ms apart; the throws 1000 ms apart, holding the step that
// starts the clip for 5000 ms.  Every start arms its timer at 1000 ms, so
// the first step comes a second after the start.  Tick 8 ends the run: the
// throw to minus shows its last step once more first.

#include "lessons/common/Sequencer.h"

#include <cstddef>
#include <iterator>
#include <span>

namespace twowire {

inline constexpr int FirstTickMs = 1000;
inline constexpr int DemoStepMs = 5000;
inline constexpr int ThrowStepMs = 1000;
inline constexpr int ClipHoldMs = 5000;

using lessons::KeepInterval;
using lessons::NoStage;
using lessons::SequenceTick;

// clang-format off
// Timer1: the demo from plus to minus.
inline constexpr SequenceTick MinusDemoTicks[] = {
    // chain step interval
    {1, 1, DemoStepMs},
    {1, 2, DemoStepMs},
    {1, 3, DemoStepMs},
    {1, 4, DemoStepMs},
    {1, 5, DemoStepMs}, // "plus to minus.avi" plays
    {1, 6, DemoStepMs},
    {1, 7, DemoStepMs},
    {NoStage, 0, KeepInterval, true},
};

// Timer2: the demo from minus to plus.
inline constexpr SequenceTick PlusDemoTicks[] = {
    {2, 1, DemoStepMs},
    {2, 2, DemoStepMs},
    {2, 3, DemoStepMs},
    {2, 4, DemoStepMs},
    {2, 5, DemoStepMs}, // "minus to plus.avi" plays
    {2, 6, DemoStepMs},
    {2, 7, DemoStepMs},
    {NoStage, 0, KeepInterval, true},
};

// Timer3: the throw to plus.
inline constexpr SequenceTick ThrowToPlusTicks[] = {
    {2, 1, ThrowStepMs},
    {2, 2, ThrowStepMs},
    {2, 3, ThrowStepMs},
    {2, 4, ThrowStepMs},
    {2, 5, ClipHoldMs},
    {2, 6, ThrowStepMs},
    {2, 7, ThrowStepMs},
    {NoStage, 0, KeepInterval, true},
};

// Timer4: the throw to minus; its end shows step 1_7 again.
inline constexpr SequenceTick ThrowToMinusTicks[] = {
    {1, 1, ThrowStepMs},
    {1, 2, ThrowStepMs},
    {1, 3, ThrowStepMs},
    {1, 4, ThrowStepMs},
    {1, 5, ClipHoldMs},
    {1, 6, ThrowStepMs},
    {1, 7, ThrowStepMs},
    {1, 7, KeepInterval, true},
};
// clang-format on

namespace detail {
// Ticks 1 to 7 show the chain's steps in order, the eighth alone ends the
// run; the time from the start to the end is given in milliseconds.
constexpr bool wellFormed(std::span<const SequenceTick> ticks, int chain, int endMs) {
    if (ticks.size() != 8)
        return false;
    int ms = FirstTickMs;
    for (std::size_t i = 0; i < 7; ++i) {
        if (ticks[i].chain != chain || ticks[i].step != int(i) + 1 || ticks[i].ends)
            return false;
        ms += ticks[i].intervalMs;
    }
    return ticks[7].ends && ms == endMs;
}
} // namespace detail
static_assert(detail::wellFormed(MinusDemoTicks, 1, 36000));
static_assert(detail::wellFormed(PlusDemoTicks, 2, 36000));
static_assert(detail::wellFormed(ThrowToPlusTicks, 2, 12000));
static_assert(detail::wellFormed(ThrowToMinusTicks, 1, 12000));
static_assert(ThrowToMinusTicks[7].chain == 1 && ThrowToMinusTicks[7].step == 7);
static_assert(ThrowToPlusTicks[7].chain == NoStage && MinusDemoTicks[7].chain == NoStage &&
              PlusDemoTicks[7].chain == NoStage);

} // namespace twowire
