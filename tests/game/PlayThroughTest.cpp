// A first session played from the services' start-up and the loading screen to the first win, by pointer input and stepped time only:
// the home screen's touch, the run to the arena, a bought fighter, a merge, the fight, the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/math/Vector2.h"
#include "game/battle/UserData.h"
#include "game/content/GameScene.h"
#include "game/content/GameUi.h"
#include "game/content/LoadingScene.h"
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

// The program's start: the services object from its template, then the loading screen.
class PlayThroughTest : public flow_test::FlowSceneTest {
protected:
    PlayThroughTest() { bootstrap_ = true; }
};

TEST_F(PlayThroughTest, AFreshInstallPlaysTheFirstLevelToAWin) {
    ASSERT_EQ(UserData::CurrentLevel(), 1) << "a fresh store starts on the first level";
    Load(LoadingScene::kName);
    for (int frame = 0; frame < 15 * 60 && engine::SceneManager::GetActiveSceneName() != GameScene::kName; ++frame)
        UiDriver::RunFrames(1);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), GameScene::kName);
    UiDriver::RunFrames(2);
    ASSERT_TRUE(Showing<HomePanel>());
    EXPECT_EQ(Game().CurrentState, LevelState::Prepare);
    EXPECT_TRUE(Events().empty());

    // The home screen's touch starts the run; the runner reaches the arena with its allies.
    UiDriver::TapAt(kOpenGround);
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
    UiDriver::RunSeconds(1);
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
}

}  // namespace
