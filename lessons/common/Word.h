#pragma once

// The word every lesson's circuit state is made of, and the values of the
// switch-position word.  Header only, no Qt: the tables and the sample-data
// generator read it too.

#include <cstdint>

namespace lessons {

// Circuit state words are 16-bit signed integers.  A position word selects a
// drawing (1 the first, 2 the second, 3 the third where an element has one);
// a highlight word is 1 when its element lies on the current path and 2 when
// it is drawn plain.  Readers test for 1 (or 1, 2, 3), so any other value,
// 0 included, reads as "not 1".
using Word = std::int16_t;

// The values of the switch-position word `SwitchState` that each lesson
// window keeps as a Word of its own.  Plain ints, so that they compare with
// and stream into any integer without casts.
inline constexpr int InPlus = 1;         // the switch lies in plus; the next throw goes to minus
inline constexpr int InMinus = 2;        // the switch lies in minus
inline constexpr int ThrowingToPlus = 3; // a throw to plus runs; the handle ignores clicks

} // namespace lessons
