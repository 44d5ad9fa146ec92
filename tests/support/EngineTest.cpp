#include "tests/support/EngineTest.h"

#include "engine/core/Application.h"
#include "engine/core/Calendar.h"
#include "engine/core/Culture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"

namespace testing_support {

void EngineTest::SetUp() {
    capture_ = std::make_unique<engine::ScopedLogCapture>();
    engine::World::Reset();
    engine::Screen::ResetToDefaults();
    engine::LayerMask::ResetToDefaults();
    engine::PlayerPrefs::UseMemoryStore();
    engine::Random::InitState(1234);
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    engine::Calendar::SetFixed({2026, 3, 14});
    engine::Application::ClearQuitRequest();
    engine::MainThreadQueue::Drain();
}

void EngineTest::TearDown() {
    engine::World::Reset();
    engine::Calendar::SetSource(nullptr);
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    capture_.reset();
}

}  // namespace testing_support
