/*
 * Draws numbers from one Mersenne Twister in the current world's state. It begins with a fixed
 * seed, so draws repeat from run to run until InitState reseeds it.
 */
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct RandomState {
    std::mt19937 generator{12345u};
};
}  // namespace

std::mt19937& Random::Generator() { return World::Current().GetState<RandomState>().generator; }

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
