#include "tests/support/EngineTest.h"

#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace testing_support {

void EngineTest::SetUp() { ResetWorld(); }

void EngineTest::TearDown() {
    engine::World::Reset();
    capture_.reset();
}

void EngineTest::ResetWorld() {
    engine::World::Reset();
    // The capture of the old world goes before the new one is made, so the console stays silenced.
    capture_.reset();
    capture_ = std::make_unique<engine::ScopedLogCapture>();
    // Every test runs on the same seed and the same day.
    engine::Random::InitState(1234);
    engine::Calendar::SetFixed(kToday);
}

}  // namespace testing_support
