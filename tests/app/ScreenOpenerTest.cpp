/*
 * Starts the whole game with one screen name asked for in advance and checks which panel ends up
 * showing. The fixture puts simulated ad networks in place and clears static state that outlives a
 * test. Each test goes through Start, which creates the opener, starts the ads, loads the Game
 * scene and runs 60 frames. The checks then look panels up through UIManager and tell from the
 * opener's game object whether it is done or still waiting.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScreenOpener.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/content/GameContent.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/MediationFactory.h"
#include "game/services/max/MaxMediation.h"
#include "game/ui/BossFightPanel.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/DailyChallengePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/NewCharacterPanel.h"
#include "game/ui/LevelRisePanel.h"
#include "game/ui/PanelListCharacter.h"
#include "sdk/admediation/AdMediationSdk.h"
#include "sdk/admediation/LocalAdMediation.h"
#include "sdk/adnetwork/AdNetworkSdk.h"
#include "sdk/adnetwork/LocalAdNetwork.h"
#include "sdk/common/SimulatedFullScreenAd.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::UIManager;

class ScreenOpenerTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<sdk::admediation::LocalAdMediation> adMediation_;
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::AssetFiles::SetRoot(MB_ASSET_DIR);
        // These classes keep their state in statics, so without the resets a test would start with
        // whatever the one before it left behind.
        GameConfig::ResetStaticsForTests();
        SoundManager::ResetStaticsForTests();
        CameraFollow::ResetStaticsForTests();
        Zelk::Service::AdsService::ResetStaticsForTests();
        adMediation_ = std::make_shared<sdk::admediation::LocalAdMediation>();
        sdk::admediation::AdMediationSdk::Install(adMediation_);
        // The second network (the backfill) fills nothing here: these screens wait for the main one.
        auto adNetwork = std::make_shared<sdk::adnetwork::LocalAdNetwork>();
        // The cast relies on the formats being numbered from 0 without gaps up to
        // kAdNetworkFormatCount.
        for (int i = 0; i < sdk::adnetwork::kAdNetworkFormatCount; ++i)
            adNetwork->Script(static_cast<sdk::adnetwork::AdNetworkFormat>(i))
                .Ads.Loads.SetDefault({sdk::LoadOutcome::Silent, 0});
        // Installed only after the loop has scripted it, so no load can meet its unscripted
        // answers.
        sdk::adnetwork::AdNetworkSdk::Install(adNetwork);
        app::RegisterGameData();
    }
    // Undoes what SetUp and Start left in process-wide places: both mediation flags are
    // unregistered and both SDKs go back to null, so these simulated networks do not reach the
    // next test.
    void TearDown() override {
        EngineTest::TearDown();
        Zelk::Service::AdsService::ResetStaticsForTests();
        Zelk::Service::MediationFactory::Unregister(Zelk::Service::IAAMediationFlag::Max);
        Zelk::Service::MediationFactory::Unregister(Zelk::Service::IAAMediationFlag::GMA);
        sdk::admediation::AdMediationSdk::Install(nullptr);
        sdk::adnetwork::AdNetworkSdk::Install(nullptr);
    }
    // The game started as the command line asks, then run for about a second.
    static void Start(const std::string& screen) {
        // Comes before LoadScene, so the opener already exists while the first frames of the scene
        // run.
        app::ScreenOpener::Create(screen);
        Zelk::Service::AdsService::Instance()->Initialize();
        engine::SceneManager::LoadScene("Game");
        testing_support::UiDriver::RunFrames(60);
    }
};

TEST_F(ScreenOpenerTest, OpensTheScreenOnceTheHomeScreenStandsAndGoes) {
    Start("collection");
    ASSERT_NE(UIManager::GetPanel<PanelListCharacter>(), nullptr);
    EXPECT_TRUE(UIManager::GetPanel<PanelListCharacter>()->IsShowing());
    EXPECT_TRUE(UIManager::GetPanel<HomePanel>()->IsShowing());
    // The opener is looked up by the name of its game object; null means it has left the scene
    // within the 60 frames of Start.
    EXPECT_EQ(testing_support::UiDriver::Find("[ScreenOpener]"), nullptr);
}

TEST_F(ScreenOpenerTest, TheWinScreenComesWithoutTheHomeScreen) {
    Start("complete");
    EXPECT_TRUE(UIManager::GetPanel<CompletePanel>()->IsShowing());
    // The expected coins are asked from GameConfig, so this check follows a change of the
    // configured reward.
    EXPECT_EQ(UIManager::GetPanel<CompletePanel>()->CoinWin(), GameConfig::Instance()->CoinWinNormal(1));
    EXPECT_FALSE(UIManager::GetPanel<HomePanel>()->IsShowing());
}

// The highest fighter reached, edited up to the largest int: the card shows the highest kind.
TEST_F(ScreenOpenerTest, TheNewFighterCardOfAnEditedStoreShowsAKindThatExists) {
    // Written before Start, so the edited value is already stored when the game comes up.
    engine::PlayerPrefs::SetInt("playerpref_player_melee_unlock_lastest", INT_MAX);
    Start("new-fighter");
    ASSERT_NE(UIManager::GetPanel<NewCharacterPanel>(), nullptr);
    EXPECT_TRUE(UIManager::GetPanel<NewCharacterPanel>()->IsShowing());
    EXPECT_EQ(UIManager::GetPanel<NewCharacterPanel>()->ShownID(), CharacterID::M10);
}

TEST_F(ScreenOpenerTest, OpensTheHomeScreensPopupsOverIt) {
    // The panel is fetched through a function because it must be looked up after Start has run for
    // its case, not while the table is being built.
    struct Case {
        const char* screen;
        std::function<com::zelk::ui::runtime::PanelBase*()> panel;
    };
    const std::vector<Case> cases = {
        {"boss", [] { return UIManager::GetPanel<BossFightPanel>(); }},
        {"daily-challenge", [] { return UIManager::GetPanel<DailyChallengePanel>(); }},
        {"level-rewards", [] { return UIManager::GetPanel<LevelRisePanel>(); }},
    };
    // The cases share one fixture: SetUp does not run between them, so each Start loads the Game
    // scene again over what the earlier case left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_TRUE(app::ScreenOpener::IsKnown(c.screen));
        Start(c.screen);
        ASSERT_NE(c.panel(), nullptr);
        EXPECT_TRUE(c.panel()->IsShowing());
        EXPECT_TRUE(UIManager::GetPanel<HomePanel>()->IsShowing());
    }
}

TEST_F(ScreenOpenerTest, TheInterstitialWaitsForTheMainMediationsAdAndComesAsTheSimulatedOverlay) {
    UserData::SetCurrentLevel(9);
    Start("interstitial");
    // After the 60 frames of Start the opener is still there and no ad is up, so it is waiting.
    // Another 90 frames, 150 in all, are enough for the ad to load and show.
    EXPECT_NE(testing_support::UiDriver::Find("[ScreenOpener]"), nullptr);
    EXPECT_EQ(sdk::SimulatedFullScreenAd::Current(), nullptr);
    testing_support::UiDriver::RunFrames(90);
    ASSERT_NE(sdk::SimulatedFullScreenAd::Current(), nullptr);
    EXPECT_EQ(sdk::SimulatedFullScreenAd::Current()->Placement(), "hide_complete");
    EXPECT_TRUE(UIManager::GetPanel<HomePanel>()->IsShowing());
}

}  // namespace
