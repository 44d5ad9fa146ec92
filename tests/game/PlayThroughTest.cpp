// A first session played from start-up to the first win, by pointer input and stepped time only:
// the home screen's touch, the run to the arena, a bought fighter, a merge, the fight, the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/battle/UserData.h"
#include "game/content/GameScene.h"
#include "game/content/GameUi.h"
#include "game/content/TrackDataLoader.h"
#include "game/runner/Player.h"
#include "game/ui/ArenaPanel.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/NewCharacterPanel.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

using testing_support::UiDriver;
using CID = CharacterID;
using Strings = std::vector<std::string>;

namespace {

// A point of the screen with no interface on it: the world shows there.
constexpr engine::Vector2 kOpenGround{540, 1000};

class PlayThroughTest : public flow_test::FlowSceneTest {
protected:
    // Holds the finger down and steers: each step a sideways offset in pixels held for a while, until
    // the arena's screen shows; false when the track ends without it.
    bool RunTrack(const std::vector<std::pair<float, double>>& steps) {
        UiDriver::PressAt(kOpenGround);
        for (const auto& [offset, seconds] : steps) {
            const engine::Vector2 at{kOpenGround.x + offset, kOpenGround.y};
            for (double t = 0; t < seconds && !Showing<ArenaPanel>(); t += 0.25) UiDriver::HoldAt(at, 0.25);
            if (Showing<ArenaPanel>()) break;
        }
        UiDriver::ReleaseAt(kOpenGround);
        UiDriver::RunSeconds(0.6);
        return Showing<ArenaPanel>();
    }
};

TEST_F(PlayThroughTest, AFreshInstallPlaysTheFirstLevelToAWin) {
    ASSERT_EQ(UserData::CurrentLevel(), 1) << "a fresh store starts on the first level";
    Load(GameScene::kName);
    ASSERT_TRUE(Showing<HomePanel>());
    EXPECT_EQ(Game().CurrentState, LevelState::Prepare);
    EXPECT_TRUE(Events().empty());

    // The home screen's touch starts the run; a held drag steers a little to one side and back
    // through the gates, and the runner reaches the arena with its allies.
    UiDriver::TapAt(kOpenGround);
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
    ASSERT_TRUE(RunTrack({{-60, 2}, {60, 2}, {0, 20}}));
    ASSERT_TRUE(Showing<ArenaPanel>());
    EXPECT_FALSE(Showing<HomePanel>());
    ASSERT_NE(Arena(), nullptr);
    const int arrived = FightersOnBoard();
    ASSERT_GE(arrived, 1);

    // The arena's buy button puts a fighter of the first melee kind next to the arrivals.
    ASSERT_TRUE(UiDriver::Tap(GameUi::kBtnBuyMelee));
    UiDriver::RunFrames(1);
    ASSERT_EQ(FightersOnBoard(), arrived + 1);
    ASSERT_EQ(KindAt(0), CID::M1);
    ASSERT_EQ(KindAt(arrived), CID::M1);

    // One fighter dragged onto its twin merges into the next kind in the target slot.
    UiDriver::DragWorld(StandPosition(0), StandPosition(arrived));
    EXPECT_EQ(KindAt(arrived), CID::M2);
    EXPECT_EQ(KindAt(0), CID::None);
    EXPECT_EQ(FightersOnBoard(), arrived);

    // The first M2 ever shows its new-fighter card over the arena; once it is in, its button closes it.
    UiDriver::RunSeconds(1.5);
    ASSERT_TRUE(Showing<NewCharacterPanel>());
    EXPECT_EQ(Panel<NewCharacterPanel>()->ShownID(), CID::M2);
    ASSERT_TRUE(UiDriver::Tap("BtnContinue"));
    UiDriver::RunSeconds(0.6);
    ASSERT_FALSE(Showing<NewCharacterPanel>());

    ASSERT_TRUE(UiDriver::Tap(GameUi::kBtnFight));
    EXPECT_TRUE(Arena()->IsStartBattle());
    ASSERT_TRUE(RunUntil(LevelState::Complete, 60));
    EXPECT_EQ(UserData::CurrentLevel(), 2);
    EXPECT_EQ(Events(), (Strings{"level_start_Normal 1", "level_completed_Normal 1"}));

    // The complete screen follows 3 s of real time after the win.
    UiDriver::RunSeconds(2.9);
    EXPECT_FALSE(Showing<CompletePanel>());
    UiDriver::RunSeconds(0.2);
    EXPECT_TRUE(Showing<CompletePanel>());

    // The plain claim; once the coins have flown the next level's track waits behind the home screen.
    UiDriver::RunSeconds(3);
    ASSERT_TRUE(UiDriver::Tap("BtnNoThanks"));
    for (int i = 0; i < 40 && !Showing<HomePanel>(); ++i) UiDriver::RunSeconds(0.25);
    ASSERT_TRUE(Showing<HomePanel>());
    ASSERT_EQ(Game().CurrentLevelController()->GetGameObject()->GetName(), "Level_02");
    EXPECT_EQ(Game()._player->GetTransform()->GetPosition().z, TrackDataLoader::Load()[1].Start);
    UiDriver::RunSeconds(0.6);
    EXPECT_EQ(Game()._player->AmountUnit(), 1);

    // A run lost on the track: through the weaker gate of the first pair (+2, the world's -x) and the
    // removing gate of the second (-9, the world's +x), the crowd is gone before the arena.
    UiDriver::TapAt(kOpenGround);
    ASSERT_EQ(Game().CurrentState, LevelState::Playing);
    UiDriver::PressAt(kOpenGround);
    for (int frame = 0; frame < 60 * 15 && Game().CurrentState == LevelState::Playing; ++frame) {
        const engine::Vector3 at = Game()._player->GetTransform()->GetPosition();
        const float target = at.z > 18 ? -1.25f : 1.25f;
        UiDriver::HoldAt(
            {kOpenGround.x + std::clamp((at.x - target) * 300.0f, -400.0f, 400.0f), kOpenGround.y},
            UiDriver::kFrame);
    }
    UiDriver::ReleaseAt(kOpenGround);
    EXPECT_EQ(Game().CurrentState, LevelState::Fail);
    EXPECT_EQ(Events(), (Strings{"level_start_Normal 1", "level_completed_Normal 1", "level_start_Normal 2",
                                 "level_failed_Normal 2", "level_failed_run_stage 2"}));
    UiDriver::RunSeconds(1);
    EXPECT_FALSE(Showing<ArenaPanel>());
}

}  // namespace
