/*
 * Walks a table of engine modules and checks that World::Reset brings each one back to its start
 * state. A case pairs a change with a test for the default, and the loop runs reset, change,
 * check, reset, check. The default tests read through the modules' own accessors, so a case covers
 * just the state its lambda looks at.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Calendar.h"
#include "engine/core/Culture.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/ScreenCapture.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using WorldResetTest = testing_support::EngineTest;

// Every piece of module state the engine keeps: changed, then World::Reset, then back at its start.
TEST_F(WorldResetTest, ResetStartsEveryModuleStateOver) {
    // To cover another module, add a row whose isDefault is false after change and true after a
    // reset. The name only labels failures.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> isDefault;
    };
    // Shared by both lambdas of the log case and held outside the world, so its entries survive a
    // reset and can show whether the sink is still attached.
    auto sink = std::make_shared<CapturingLogSink>();
    // The value a freshly reset generator yields first. The random case draws again after its own
    // reset and expects the same number, which also requires the reset to seed the generator the
    // same way each time.
    const uint32_t firstDraw = [] {
        World::Reset();
        return Random::Generator()();
    }();
    const Case cases[] = {
        {"screen", [] { Screen::SetSize(10, 20); },
         [] { return Screen::Width() == 1080 && Screen::Height() == 1920; }},
        {"layers", [] { LayerMask::AddLayer("Extra"); }, [] { return LayerMask::NameToLayer("Extra") < 0; }},
        {"scenes", [] { SceneManager::RegisterScene("S", [] {}); },
         [] { return !SceneManager::HasScene("S"); }},
        {"resources", [] { Resources::RegisterTemplate("T", [](Transform*) { return nullptr; }); },
         [] { return !Resources::FindTemplate("T"); }},
        {"clips", [] { AudioClips::Register("c", 1); }, [] { return !AudioClips::Find("c"); }},
        {"preferences", [] { PlayerPrefs::SetInt("k", 3); }, [] { return !PlayerPrefs::HasKey("k"); }},
        {"culture", [] { Culture::SetCurrent(Culture("xx", ",", ".", "-")); },
         [] { return Culture::Current().DecimalSeparator() == "."; }},
        {"calendar",
         [] {
             // The check asks only that the year is no longer 2001, so it ties the start state to
             // no particular date.
             Calendar::SetFixed({2001, 1, 1});
         },
         [] { return Calendar::Today().year != 2001; }},
        {"log sinks", [sink] { Log::AddSink(sink); },
         [sink] {
             // The first check leaves an entry behind while the sink is attached. Without
             // clearing, that entry would make the check after the reset fail.
             sink->Clear();
             Log::Info("heard?");
             return sink->Entries().empty();
         }},
        {"asset folder", [] { AssetFiles::SetRoot("/elsewhere"); },
         [] { return AssetFiles::Root() == "assets"; }},
        {"application", [] { Application::SetTargetFrameRate(30); },
         [] { return Application::TargetFrameRate() == -1; }},
        {"quit request", [] { Application::Quit(); }, [] { return !Application::QuitRequested(); }},
        {"main-thread queue", [] { MainThreadQueue::Post([] {}); },
         [] { return MainThreadQueue::Pending() == 0; }},
        {"screen captures", [] { ScreenCapture::RequestPng("x.png"); },
         [] { return ScreenCapture::PendingCount() == 0; }},
        {"audio backend", [] { AudioSystem::SetBackend(std::make_shared<RecordingAudioBackend>()); },
         [] { return dynamic_cast<RecordingAudioBackend*>(&AudioSystem::Backend()) == nullptr; }},
        {"random", [] { Random::InitState(99); }, [firstDraw] { return Random::Generator()() == firstDraw; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from defaults again, because a previous isDefault may have altered state itself,
        // as drawing a random number does.
        World::Reset();
        c.change();
        // Guards the case itself: a test for the default that is true even after the change would
        // prove nothing about the reset.
        EXPECT_FALSE(c.isDefault()) << "the change did not take";
        World::Reset();
        EXPECT_TRUE(c.isDefault());
    }
}

}  // namespace
