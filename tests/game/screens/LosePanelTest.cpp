/*
 * Taps the retry button of the lose screen at level 4 and checks where it leads. The fixture loads
 * the game, removes the home screen and shows the lose screen, so each test starts as if a level
 * had just been lost. A normal retry waits for the ad's answer and then replaces the level object;
 * a retry in boss mode also replaces the panel and sets the mode back to normal. Both end on the
 * home screen.
 */
#include <gtest/gtest.h>

#include "game/battle/GameManager.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LosePanel.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;

class LosePanelTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        UserData::SetCurrentLevel(4);
        LoadGame();
        // The level was played: the home screen has gone.
        UIManager::GetPanel<HomePanel>()->HideImmediate();
        Lose().Show();
        Settle();
    }
    LosePanel& Lose() { return *UIManager::GetPanel<LosePanel>(); }
};

TEST_F(LosePanelTest, RetryAsksForOneInterstitialAndPlaysTheSameLevelAgain) {
    Mediation().answerLate = true;
    // This reference turns false once the level object is destroyed, which is how the test later
    // tells a new level from a reused one.
    engine::Ref<LevelController> played(GameManager::Instance()->CurrentLevelController());
    ASSERT_TRUE(played);
    ASSERT_TRUE(TapIn(&Lose(), "BtnTryAgain"));
    // Pressed again while the ad is still unanswered; the count must stay at one.
    ASSERT_TRUE(TapIn(&Lose(), "BtnTryAgain"));
    EXPECT_EQ(Shows("interstitial", "hide_lose"), 1);
    EXPECT_TRUE(Lose().IsShowing());

    Mediation().Answer(false);  // whatever the ad did, the game moves on
    Settle();
    EXPECT_FALSE(Lose().IsShowing());
    EXPECT_TRUE(UIManager::GetPanel<HomePanel>()->IsShowing());
    // The same level, made anew.
    EXPECT_EQ(UserData::CurrentLevel(), 4);
    EXPECT_EQ(GameManager::Instance()->CurrentState, LevelState::Prepare);
    EXPECT_FALSE(played);
    EXPECT_NE(GameManager::Instance()->CurrentLevelController(), nullptr);

    // The next loss's screen takes a retry again.
    UIManager::GetPanel<HomePanel>()->HideImmediate();
    Lose().Show();
    Settle();
    ASSERT_TRUE(TapIn(&Lose(), "BtnTryAgain"));
    EXPECT_EQ(Shows("interstitial", "hide_lose"), 2);
}

TEST_F(LosePanelTest, RetryAfterABossLossLoadsGame) {
    GameManager::Instance()->Mode = ModeBattle::Boss;
    // Watches the panel itself: its end shows that the scene was loaded again.
    engine::Ref<LosePanel> old(&Lose());
    ASSERT_TRUE(TapIn(&Lose(), "BtnTryAgain"));
    Settle();
    EXPECT_FALSE(old);
    EXPECT_EQ(GameManager::Instance()->Mode, ModeBattle::Normal);
    EXPECT_TRUE(UIManager::GetPanel<HomePanel>()->IsShowing());
}

}  // namespace
