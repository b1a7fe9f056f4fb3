#pragma once

#include <memory>

// One random generator for the whole program, seeded once from the clock.
// Drawing a fresh seed from the time of day before every draw (as the old
// programs did) repeats the same number within one clock tick; one seeded
// generator does not.  Tests put a generator of their own in its place.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1).
    virtual double nextUnit() = 0;
};

namespace randomness {

// The generator in use: the clock-seeded one unless a test replaced it.
RandomSource& source();

// Replaces the generator; nullptr restores the clock-seeded one.  The
// caller keeps ownership.
void setSource(RandomSource* replacement);

} // namespace randomness
