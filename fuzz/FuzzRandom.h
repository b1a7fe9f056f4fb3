#pragma once

#include "platform/core/Random.h"

#include <cstdint>

// A small deterministic generator (splitmix64), so that a finding replays
// with the same draws.
struct FuzzRandom final : RandomSource {
    std::uint64_t state;
    explicit FuzzRandom(std::uint64_t seed) : state(seed) {}
    double nextUnit() override {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
};
