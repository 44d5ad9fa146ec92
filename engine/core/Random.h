#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random generator of the game; seed it for repeatable runs.
class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static std::mt19937& Generator();
};

}  // namespace engine
