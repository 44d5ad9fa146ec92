/*
 * Plays the win screen through simulated taps in the loaded game and checks what a win pays, when
 * it pays and where the flow goes next. The shared setup starts at level 10 with 1000 coins, so
 * the expected balances are that sum plus a payout. The usual path shows the screen with a win,
 * taps a claim, then lets the coin flight run out before looking at the interstitial and the home
 * screen. Where the moment of an ad's answer matters, the mediation holds it until the test gives
 * it. The last fixture swaps in the real mediation, whose ads cover the screen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/GameManager.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/MediationFactory.h"
#include "game/services/max/MaxMediation.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/HomePanel.h"
#include "sdk/common/SimulatedFullScreenAd.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;
using namespace Zelk::Service;

class CompletePanelTest : public screens_test::ScreensTest {
protected:
    // The game is loaded before any panel is looked up, because a scene load replaces the panels.
    // The level and coins set here are what the balances below count from.
    void SetUp() override {
        ScreensTest::SetUp();
        LoadGame();
        UserData::SetCurrentLevel(10);
        UserData::SetCoin(1000);
        // The level was played: the home screen has gone.
        UIManager::GetPanel<HomePanel>()->HideImmediate();
    }

    // Looked up anew on each call: a scene load destroys the panel, and a reference kept across it
    // would dangle.
    CompletePanel& Complete() { return *UIManager::GetPanel<CompletePanel>(); }
    float ArrowX() { return Complete()._rectArrow->GetAnchoredPosition().x; }

    // The half second spent here counts towards the delay of the plain claim, so tests that time
    // that button must add it in.
    void ShowWin(int coins) {
        Complete().Show(coins);
        Settle(0.5);
    }
    // Lets the arrow sweep until it stands over the multiplier wanted.
    void SweepTo(int multiplier) {
        // Steps frame by frame and stops on the first match. The limit of 600 frames turns a
        // multiplier that is never reached into a failure on the next line instead of an endless
        // loop.
        for (int i = 0; i < 600 && Complete().GetMultiBonus() != multiplier; ++i) UiDriver::RunFrames(1);
        ASSERT_EQ(Complete().GetMultiBonus(), multiplier);
    }
    // The coin flight and the interstitial that follows it.
    static void FinishFlight() { Settle(4.5); }
};

TEST_F(CompletePanelTest, TheArrowsMultiplierFollowsTheBarsZones) {
    struct Case {
        float x;
        int multiplier;
    };
    // The values at the edges settle which zone owns them: -140 still pays 2 and -139.9 pays 3,
    // while -39 and 30 both pay 5. The middle zone, -39 to 30, is not centred on 0. Positions past
    // the ends, such as -241, pay 2.
    const std::vector<Case> cases = {{-240, 2}, {-140, 2}, {-139.9f, 3}, {-39.1f, 3}, {-39, 5},
                                     {0, 5},    {30, 5},   {30.1f, 3},   {31, 3},     {131.9f, 3},
                                     {132, 2},  {240, 2},  {-241, 2},    {241, 2}};
    for (const Case& c : cases) EXPECT_EQ(CompletePanel::MultiBonusAt(c.x), c.multiplier) << "x = " << c.x;
}

TEST_F(CompletePanelTest, ThePlainClaimShowsAfterThreeSecondsAndPaysTheWinOnce) {
    ShowWin(250);
    EXPECT_EQ(UiDriver::Find("BtnNoThanks"), nullptr);
    Settle(2.3);  // 2.8 s since the screen opened
    EXPECT_EQ(UiDriver::Find("BtnNoThanks"), nullptr);
    // Brings the total to 0.5 + 2.3 + 0.3 = 3.1 s, just past the delay.
    Settle(0.3);
    ASSERT_NE(UiDriver::Find("BtnNoThanks"), nullptr);

    ASSERT_TRUE(TapIn(&Complete(), "BtnNoThanks"));
    EXPECT_EQ(UserData::Coin(), 1250);
    // The screen takes no more input: neither claim pays again.
    ASSERT_TRUE(TapIn(&Complete(), "BtnNoThanks"));
    ASSERT_TRUE(TapIn(&Complete(), "BtnClaimBonus"));
    EXPECT_EQ(UserData::Coin(), 1250);
    EXPECT_EQ(Shows("reward"), 0);

    FinishFlight();
    // The balance was right at the tap, but the label is read only after the flight.
    EXPECT_EQ(Complete()._coinUI->_tmpCoin->GetText(), "1250");
    EXPECT_EQ(Shows("interstitial", "hide_complete"), 1);
    // The next normal level waits behind the home screen.
    EXPECT_FALSE(Complete().IsShowing());
    EXPECT_TRUE(UIManager::GetPanel<HomePanel>()->IsShowing());
    EXPECT_EQ(GameManager::Instance()->CurrentState, LevelState::Prepare);
    EXPECT_EQ(UserData::Coin(), 1250);
}

TEST_F(CompletePanelTest, TheBonusPaysTheStoppedArrowsMultiplierOnlyWhenTheAdSucceeds) {
    // Set before the tap, so that the ad stays pending until Answer is called.
    Mediation().answerLate = true;
    ShowWin(250);
    SweepTo(5);
    ASSERT_TRUE(TapIn(&Complete(), "BtnClaimBonus"));
    const float stoppedAt = ArrowX();
    EXPECT_EQ(Shows("reward", "btn_claim_bonus_complete_panel"), 1);
    // While the ad runs the arrow stands still and the bonus text shows what it will pay.
    Settle(1);
    EXPECT_EQ(ArrowX(), stoppedAt);
    // This is the bonus alone, 250 * 5, and not a new balance: the coins are still 1000.
    EXPECT_EQ(Complete()._tmpBonusCoin->GetText(), "1250");
    EXPECT_EQ(UserData::Coin(), 1000);

    // A failed ad pays nothing and gives the screen back with the arrow where it stopped.
    Mediation().Answer(false);
    Settle(1);
    EXPECT_EQ(UserData::Coin(), 1000);
    EXPECT_TRUE(Complete().CanvasGroup->GetInteractable());
    EXPECT_EQ(ArrowX(), stoppedAt);

    // A second try that succeeds pays the same multiplier, once.
    ASSERT_TRUE(TapIn(&Complete(), "BtnClaimBonus"));
    Mediation().Answer(true);
    // The arrow did not sweep on after the failure, so the multiplier is still 5: 1000 + 250 * 5 =
    // 2250.
    EXPECT_EQ(UserData::Coin(), 2250);
    FinishFlight();
    EXPECT_EQ(UserData::Coin(), 2250);
    EXPECT_EQ(Shows("interstitial", "hide_complete"), 1);
}

TEST_F(CompletePanelTest, HugeWinsAreKeptWithinTheRangeOfCoins) {
    // INT_MAX / 2 * 5 does not fit an int, so the result stops at the limit instead of wrapping
    // round; the negative product stops at INT_MIN in the same way.
    EXPECT_EQ(CompletePanel::BonusCoins(INT_MAX / 2, 5), INT_MAX);
    EXPECT_EQ(CompletePanel::BonusCoins(-INT_MAX / 2, 5), INT_MIN);
    EXPECT_EQ(CompletePanel::BonusCoins(250, 3), 750);

    UserData::SetCoin(INT_MAX - 10);
    ShowWin(INT_MAX / 3);
    // The multiplier 5 is needed here: INT_MAX / 3 times 3 is 2147483646, which still fits, while
    // times 5 overflows.
    SweepTo(5);
    EXPECT_EQ(Complete()._tmpBonusCoin->GetText(), std::to_string(INT_MAX));
    ASSERT_TRUE(TapIn(&Complete(), "BtnClaimBonus"));
    // A second limit, on the balance this time: INT_MAX - 10 plus the bonus would overflow as
    // well.
    EXPECT_EQ(UserData::Coin(), INT_MAX);
}

TEST_F(CompletePanelTest, AChallengeWinLoadsGameAndTheScreensWorkEndsWithIt) {
    GameManager::Instance()->Mode = ModeBattle::Challenge;
    ShowWin(6000);
    ASSERT_TRUE(TapIn(&Complete(), "BtnClaimBonus"));
    // The test does not choose a multiplier. Reading it after the tap works because the tap has
    // stopped the arrow.
    EXPECT_EQ(UserData::Coin(), 1000 + 6000 * Complete().GetMultiBonus());
    const int paid = UserData::Coin();
    // A Ref turns false when its object is destroyed, so it can be tested after the reload, where
    // a plain pointer could not.
    engine::Ref<CompletePanel> old(&Complete());
    FinishFlight();

    // "Game" loaded anew: the old screen is gone, with its arrow, its delayed button and its flight.
    EXPECT_FALSE(old);
    ASSERT_NE(UIManager::GetPanel<CompletePanel>(), nullptr);
    EXPECT_FALSE(UIManager::GetPanel<CompletePanel>()->IsShowing());
    EXPECT_TRUE(UIManager::GetPanel<HomePanel>()->IsShowing());
    // Longer than the 4.5 s of a flight, so work left over from the old screen would have had time
    // to pay or show an ad again.
    Settle(5);
    EXPECT_EQ(UserData::Coin(), paid);
    EXPECT_EQ(Shows("interstitial", "hide_complete"), 1);
}

TEST_F(CompletePanelTest, AnAdAnswerAfterTheScreenIsGoneDoesNothing) {
    Mediation().answerLate = true;
    ShowWin(300);
    ASSERT_TRUE(TapIn(&Complete(), "BtnClaimBonus"));
    engine::SceneManager::LoadScene("Game");
    UiDriver::RunFrames(2);
    Mediation().Answer(true);
    Settle(5);
    EXPECT_EQ(UserData::Coin(), 1000);
    EXPECT_EQ(Shows("interstitial", "hide_complete"), 0);
}

}  // namespace

namespace {

// The win screen over the real main mediation, whose full-screen ads are the simulator's overlay.
class CompletePanelOverSimulatedAdsTest : public CompletePanelTest {
protected:
    // The order matters: the old service goes and its statics are reset, then MaxMediation is
    // registered, and only then is the service initialized. The ready interstitial is asserted
    // because the test below needs an ad to appear.
    void SetUp() override {
        CompletePanelTest::SetUp();
        engine::DestroyImmediate(AdsService::Instance()->GetGameObject());
        AdsService::ResetStaticsForTests();
        MediationFactory::Register(IAAMediationFlag::Max, [](engine::GameObject& owner) -> IMediation* {
            return owner.AddComponent<MaxMediation>();
        });
        AdsService::Instance()->Initialize();
        Settle(2);
        ASSERT_TRUE(AdsService::Instance()->MainMediation()->IsInterstitialReady());
    }
};

TEST_F(CompletePanelOverSimulatedAdsTest, TheExitsInterstitialTakesEveryTapUntilItIsClosed) {
    ShowWin(250);
    Settle(3);
    ASSERT_TRUE(TapIn(&Complete(), "BtnNoThanks"));
    // Taken while the button can still be found, to be tapped again once the ad covers it.
    const engine::Vector2 underneath = UiDriver::CentreOf(UiDriver::Find("BtnNoThanks"));
    FinishFlight();
    sdk::SimulatedFullScreenAd* ad = sdk::SimulatedFullScreenAd::Current();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->Format(), "Interstitial");
    EXPECT_EQ(ad->Placement(), "hide_complete");
    // The flow waits for the ad: the next level has not come.
    EXPECT_FALSE(UIManager::GetPanel<HomePanel>()->IsShowing());

    // Taps that reached a button would raise this count, so an unchanged count shows that the ad
    // took them.
    const int buttonSounds = PlaysOf(kButtonClip);
    auto hits = engine::EventSystem::Current()->RaycastAll(underneath);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, ad->GetGameObject());
    UiDriver::TapAt(underneath);
    UiDriver::TapAt({540, 960});
    EXPECT_EQ(PlaysOf(kButtonClip), buttonSounds);
    EXPECT_EQ(UserData::Coin(), 1250);

    Settle(2);
    ASSERT_TRUE(UiDriver::Tap(sdk::SimulatedFullScreenAd::kCloseButtonName));
    Settle(1);
    EXPECT_EQ(sdk::SimulatedFullScreenAd::Current(), nullptr);
    EXPECT_TRUE(UIManager::GetPanel<HomePanel>()->IsShowing());
    EXPECT_EQ(GameManager::Instance()->CurrentState, LevelState::Prepare);
    EXPECT_EQ(UserData::Coin(), 1250);
}

}  // namespace
