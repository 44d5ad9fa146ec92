// The real game from a fresh install, driven by a seeded stream of random presses, drags and releases
// (most of them on the buttons a player can reach and on the board's slots, so that it gets somewhere),
// with the stepped clock. It fails on an exception, on a stretch of 10 seconds with nothing
// that takes input (a dead end), and on a stored value outside its range; the sanitizer builds add
// their reports. MB_SOAK_FRAMES (10,000 unless set) and MB_SOAK_SEED (24) set its length and stream;
// a failure prints the seed to replay.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/battle/BossSaveData.h"
#include "game/battle/UserData.h"
#include "game/battle/VariablesDefine.h"
#include "game/content/GameScene.h"
#include "game/framework/ui/PanelBase.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePanel.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

using testing_support::UiDriver;

namespace {

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::strtol(text, nullptr, 10);
}

// The centres of the buttons a press would reach now.
std::vector<engine::Vector2> ReachableButtons() {
    std::vector<engine::Vector2> points;
    for (engine::GameObject* button : UiDriver::ReachableButtons())
        points.push_back(UiDriver::CentreOf(button));
    return points;
}

// Each stored number within the range the game gives it; a problem names the key and its value.
std::string StoredValueOutOfRange() {
    struct Range {
        const char* key;
        int min;
        int max;
    };
    const Range ranges[] = {
        {VariablesDefine::playerpref_player_level, 1, INT_MAX},
        {VariablesDefine::playerpref_player_level_challenge, 1, INT_MAX},
        {VariablesDefine::playerpref_player_current_boss, 0, BossSaveData::kBossCount - 1},
        {VariablesDefine::playerpref_player_melee_unlock_lastest, 0, UserData::kLastUnitIndex},
        {VariablesDefine::playerpref_player_range_unlock_lastest, 0, UserData::kLastUnitIndex},
        {VariablesDefine::playerpref_player_coin, 0, INT_MAX},
        {VariablesDefine::playerpref_player_key_claimed_num, 0, UserData::kMaxKeys},
        {VariablesDefine::playerpref_player_buy_melee, 0, INT_MAX},
        {VariablesDefine::playerpref_player_buy_range, 0, INT_MAX},
        {VariablesDefine::playerpref_player_free_melee, 0, UserData::kMaxFreeCards},
        {VariablesDefine::playerpref_player_free_range, 0, UserData::kMaxFreeCards},
        {VariablesDefine::PlayChallangeCount, 0, INT_MAX},
    };
    for (const Range& range : ranges) {
        if (!engine::PlayerPrefs::HasKey(range.key)) continue;
        const int value = engine::PlayerPrefs::GetInt(range.key);
        if (value < range.min || value > range.max)
            return std::string(range.key) + " = " + std::to_string(value);
    }
    return {};
}

class RandomTouchSoakTest : public flow_test::FlowSceneTest {
protected:
    // A point to press: a reachable button, a board slot or anywhere on the screen.
    engine::Vector2 PickPoint(std::mt19937& random, float buttonShare = 0.55f) {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const float choice = unit(random);
        if (choice < buttonShare) {
            const std::vector<engine::Vector2> buttons = ReachableButtons();
            if (!buttons.empty())
                return buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random)];
        } else if (choice < 0.85f && Arena() && engine::Camera::Main()) {
            const int slot = std::uniform_int_distribution<int>(0, ArenaManager::kSlotCount - 1)(random);
            if (Arena()->Slot(slot))
                return engine::Camera::Main()->WorldToScreenPoint(StandPosition(slot)).XY();
        }
        return {unit(random) * static_cast<float>(engine::Screen::Width()),
                unit(random) * static_cast<float>(engine::Screen::Height())};
    }

    // A callback or routine that threw: the engine logs it and plays on.
    std::string FirstException() {
        for (const std::string& error : LogSink().Messages(engine::LogLevel::Error))
            if (error.find("' failed") != std::string::npos || error.rfind("Routine failed", 0) == 0)
                return error;
        return {};
    }

    // Something takes input: a reachable button, the home screen's touch to play, or the runner's drag.
    bool SomethingTakesInput() const {
        if (!ReachableButtons().empty()) return true;
        if (Showing<HomePanel>()) return true;
        return GameManager::Instance() && Game().CurrentState == LevelState::Playing && !Arena();
    }

    void Soak(uint32_t seed, long frames) {
        engine::Random::InitState(seed);
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        Load(GameScene::kName);

        std::set<std::string> scenes;
        std::set<std::string> screens;
        bool pressed = false;
        int holdFrames = 0;
        engine::Vector2 at{};
        engine::Vector2 dragTo{};
        double lastInputTaker = engine::Time::RealTime();
        double longestWait = 0;
        for (long frame = 0; frame < frames; ++frame) {
            if (!pressed && unit(random) < 0.15f) {
                at = PickPoint(random);
                // A third of the presses drag, mostly to a slot: a fighter onto another one.
                dragTo = unit(random) < 0.33f ? PickPoint(random, 0.1f) : at;
                holdFrames = std::uniform_int_distribution<int>(1, 12)(random);
                engine::Input::PointerMove(at);
                engine::Input::PointerDown(at);
                pressed = true;
            } else if (pressed && --holdFrames <= 0) {
                engine::Input::PointerUp(dragTo);
                pressed = false;
            } else if (pressed) {
                at = at + (dragTo - at) * 0.3f;
                engine::Input::PointerMove(at);
            }
            UiDriver::RunFrames(1);

            scenes.insert(engine::SceneManager::GetActiveSceneName());
            if (frame % 15 != 0) continue;
            for (com::zelk::ui::runtime::PanelBase* panel :
                 com::zelk::ui::runtime::UIManager::RegisteredPanels())
                if (panel && panel->IsShowing()) screens.insert(panel->GetGameObject()->GetName());
            const double now = engine::Time::RealTime();
            if (SomethingTakesInput()) lastInputTaker = now;
            longestWait = std::max(longestWait, now - lastInputTaker);
            ASSERT_LT(now - lastInputTaker, 10.0)
                << "frame " << frame << ": nothing has taken input for 10 s";
            const std::string outOfRange = StoredValueOutOfRange();
            ASSERT_TRUE(outOfRange.empty()) << "frame " << frame << ": stored " << outOfRange;
            const std::string thrown = FirstException();
            ASSERT_TRUE(thrown.empty()) << "frame " << frame << ": " << thrown;
        }
        std::string reached;
        for (const std::string& s : scenes) reached += " " + s;
        reached += ";";
        for (const std::string& s : screens) reached += " " + s;
        std::printf("[ soak ] seed %u, %ld frames, level %d, longest wait for input %.1f s, reached:%s\n",
                    seed, frames, UserData::CurrentLevel(), longestWait, reached.c_str());
    }
};

TEST_F(RandomTouchSoakTest, RandomTouchesFromAFreshInstallNeverCrashStallOrStoreABadValue) {
    const auto seed = static_cast<uint32_t>(EnvNumber("MB_SOAK_SEED", 24));
    const long frames = EnvNumber("MB_SOAK_FRAMES", 10000);
    SCOPED_TRACE("replay with MB_SOAK_SEED=" + std::to_string(seed) +
                 " MB_SOAK_FRAMES=" + std::to_string(frames));
    Soak(seed, frames);
}

}  // namespace
