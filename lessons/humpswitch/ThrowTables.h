#pragma once

// The slow-motion throws of humpswitch as tick tables: the ten steps of
// mode 1 for the throw to minus and of mode 2 for the throw to plus, one step
// per tick.  The start arms the timer at 1000 ms; every tick then sets
// 5000 ms, so the steps come 1, 6, 11, ... 46 seconds after the start.  The
// tenth tick ends the throw.

#include "lessons/common/Sequencer.h"

namespace humpswitch {

inline constexpr int ThrowFirstTickMs = 1000;
inline constexpr int ThrowTickMs = 5000;

// clang-format off
inline constexpr lessons::SequenceTick ThrowToMinusTicks[] = {
    // mode step  interval next
    {1,  1, ThrowTickMs},
    {1,  2, ThrowTickMs},
    {1,  3, ThrowTickMs},
    {1,  4, ThrowTickMs},
    {1,  5, ThrowTickMs}, // loads and plays "plus to minus.avi"
    {1,  6, ThrowTickMs},
    {1,  7, ThrowTickMs},
    {1,  8, ThrowTickMs},
    {1,  9, ThrowTickMs},
    {1, 10, ThrowTickMs, true},
};

inline constexpr lessons::SequenceTick ThrowToPlusTicks[] = {
    {2,  1, ThrowTickMs},
    {2,  2, ThrowTickMs},
    {2,  3, ThrowTickMs},
    {2,  4, ThrowTickMs},
    {2,  5, ThrowTickMs}, // loads and plays "minus to plus.avi"
    {2,  6, ThrowTickMs},
    {2,  7, ThrowTickMs},
    {2,  8, ThrowTickMs},
    {2,  9, ThrowTickMs},
    {2, 10, ThrowTickMs, true},
};
// clang-format on

} // namespace humpswitch
