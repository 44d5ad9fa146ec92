// The level-reward ladder over the home screen, driven by taps: the rungs' order, fill and marker,
// the two claims of a rung, and the claims kept across runs.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/battle/UserData.h"
#include "game/content/HomeRewards.h"
#include "game/content/LevelRisePanelBuilder.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LevelRisePanel.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::extensions::ints::IntExtensions;
using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;

// Panels are looked up on every call instead of being kept, so the helpers still reach the right
// object after a scene is loaded again. They dereference the result at once, so a scene must be
// loaded before the first use.
class LevelRisePanelTest : public screens_test::ScreensTest {
protected:
    static LevelRisePanel& Panel() { return *UIManager::GetPanel<LevelRisePanel>(); }
    static HomePanel& Home() { return *UIManager::GetPanel<HomePanel>(); }

    // The next scene builds its ladder from these rungs.
    static void UseRungs(std::vector<LevelRiseData> rungs) {
        // Only the ladder is swapped. Bosses and the free plays are carried over from the shipped
        // asset, so the rest of the scene finds the data it expects.
        auto shipped = engine::Resources::LoadAsset<HomeRewards>(HomeRewards::kAssetName);
        auto data = std::make_shared<HomeRewards>();
        data->Bosses = shipped->Bosses;
        data->MaxFreePlays = shipped->MaxFreePlays;
        data->LevelRise = std::move(rungs);
        // Registering under the shipped name puts this data in the way of later loads, so the call
        // has to come before LoadGame().
        engine::Resources::RegisterAsset(HomeRewards::kAssetName, data);
    }
    // The ladder opened by the home screen's button at that level (below 4, where the button hides,
    // as the home screen would open it).
    void OpenAt(int level) {
        // The case loop comes here with the ladder still open from the case before. Hiding it
        // first makes the IsShowing() check at the end speak of this opening.
        Panel().HideImmediate();
        UserData::SetCurrentLevel(level);
        // Nothing opens by itself over the home screen.
        UserData::SetIsUnlockChallengeMode(true);
        UserData::SetThisLevelIsOpenedBossFightPanel(level - 1);
        Home().Show();
        Settle();
        // A failed tap is no error here: for the cases at levels 1 and 3 it is the normal path,
        // and the ladder is shown directly.
        if (!TapIn(&Home(), "BtnLevelRise")) Panel().Show();
        Settle();
        // A fatal assertion leaves only this helper, not the test that called it, and it compiles
        // only in a function returning void.
        ASSERT_TRUE(Panel().IsShowing());
    }
    // The stored values are set before the load so that the scene starts with them. LoadGame() has
    // to precede OpenAt(), whose first line already needs the panel.
    void LoadAndOpenAt(int level) {
        UserData::SetCurrentLevel(level);
        UserData::SetIsUnlockChallengeMode(true);
        UserData::SetThisLevelIsOpenedBossFightPanel(level - 1);
        LoadGame();
        OpenAt(level);
    }
    // Throws where the other helpers assert, because a function that returns a reference cannot
    // use ASSERT_*; the test framework reports the exception as a failure. The reference belongs
    // to the current scene's ladder, so fetch it again after a restart.
    static LevelRiseUnit& RungOf(int level) {
        for (const auto& unit : Panel().LevelRiseUnits)
            if (unit->Level == level) return *unit;
        throw std::runtime_error("no rung of level " + std::to_string(level));
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->GetGameObject()->ActiveSelf();
    }
};

TEST_F(LevelRisePanelTest, TheRungsRunFromTheLastEntryDownAndShowTheirAmounts) {
    // The entries are given in rising order and all four amounts differ, so a reversed ladder or
    // two swapped labels would show.
    UseRungs({{3, 1000, 3000}, {6, 2500, 7500}});
    LoadAndOpenAt(4);
    ASSERT_EQ(Panel().LevelRiseUnits.size(), 2u);
    LevelRiseUnit& first = *Panel().LevelRiseUnits[0];
    LevelRiseUnit& second = *Panel().LevelRiseUnits[1];
    EXPECT_EQ(first.Level, 6);
    EXPECT_EQ(first._levelTMP->GetText(), "LV.6");
    // The expected text goes through the same formatter as the label, so this checks which amount
    // is shown and not how money is written.
    EXPECT_EQ(first._coinClaimNormalTMP->GetText(), IntExtensions::ToMoneyString(2500));
    EXPECT_EQ(first._coinClaimByAdsTMP->GetText(), IntExtensions::ToMoneyString(7500));
    EXPECT_EQ(second.Level, 3);
    EXPECT_EQ(second._levelTMP->GetText(), "LV.3");
    // The first rung object stands on top.
    EXPECT_GT(UiDriver::CentreOf(first.GetGameObject()).y, UiDriver::CentreOf(second.GetGameObject()).y);
}

// The expected fill is (level - (rung - 3)) / 3, held between 0 and 1. Rung 6 at level 5 gives (5
// - 3) / 3 = 2/3; rung 7 at level 1 gives -1, held at 0. Rungs 6 and 7 are one level apart, yet
// each fills over its own three levels, so the span does not depend on the rung below.
TEST_F(LevelRisePanelTest, TheFillAndMarkerClimbOverTheThreeLevelsBelowARung) {
    UseRungs({{6, 100, 300}, {7, 200, 600}});
    // One scene serves all the cases. The level changes between openings without a reload, so
    // reopening the ladder has to bring the rungs up to date.
    UserData::SetCurrentLevel(1);
    LoadGame();
    struct Case {
        int rung;
        int level;
        float fill;
        bool marker;
    };
    const std::vector<Case> cases = {
        {6, 3, 0, false}, {6, 4, 1.0f / 3, true}, {6, 5, 2.0f / 3, true}, {6, 6, 1, false}, {6, 9, 1, false},
        {7, 4, 0, false}, {7, 5, 1.0f / 3, true}, {7, 6, 2.0f / 3, true}, {7, 7, 1, false}, {7, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rung " + std::to_string(c.rung) + " at level " + std::to_string(c.level));
        OpenAt(c.level);
        LevelRiseUnit& rung = RungOf(c.rung);
        EXPECT_NEAR(rung._progressImgFill->GetFillAmount(), c.fill, 1e-5f);
        EXPECT_EQ(rung._currentLevelTMP->GetGameObject()->ActiveSelf(), c.marker);
        // The marker shows only while the fill is strictly between 0 and 1; when it is hidden, its
        // text and place do not matter.
        if (c.marker) {
            EXPECT_EQ(rung._currentLevelTMP->GetText(), "Lv." + std::to_string(c.level));
            // The height is read from the bar, so the check survives a change of layout: on a bar
            // 300 high, a fill of 1/3 puts the marker at y = 100.
            const float height = rung._progressRect->GetRect().height;
            EXPECT_EQ(rung._currentLevelTMP->GetRectTransform()->GetAnchoredPosition(),
                      engine::Vector2(-100, c.fill * height));
        }
        // Reaching the rung's own level counts as passed, as rung 6 at level 6 shows. No claim is
        // made in this test, so the lock and both buttons depend on the level alone.
        const bool passed = c.level >= c.rung;
        EXPECT_EQ(rung._lockObj->ActiveSelf(), !passed);
        EXPECT_EQ(Shown(rung._btnClaimCoinNormal), passed);
        EXPECT_EQ(Shown(rung._btnClaimCoinByAds), passed);
    }
}

TEST_F(LevelRisePanelTest, EachClaimPaysItsLabelOnceAFailedAdPaysNothingAndClaimsOutliveTheRun) {
    // With a balance other than zero, a claim that replaced the coins instead of adding to them
    // would be noticed.
    UserData::SetCoin(100);
    LoadAndOpenAt(6);
    LevelRiseUnit& rung = RungOf(6);
    // The amounts come from the rung, so the test does not depend on the shipped numbers. The two
    // asserts below make sure they are positive and different, else a missing or swapped payment
    // could pass.
    const int free = rung._coinClaimedNormal;
    const int byAds = rung._coinClaimedByAds;
    ASSERT_GT(free, 0);
    ASSERT_GT(byAds, free);
    EXPECT_EQ(rung._coinClaimNormalTMP->GetText(), IntExtensions::ToMoneyString(free));
    EXPECT_EQ(rung._coinClaimByAdsTMP->GetText(), IntExtensions::ToMoneyString(byAds));

    // The place is noted before the tap because the button is hidden afterwards, and the second
    // tap must land on the same spot.
    const engine::Vector2 freeButton = UiDriver::CentreOf(rung._btnClaimCoinNormal->GetGameObject());
    UiDriver::TapAt(freeButton);
    EXPECT_EQ(UserData::Coin(), 100 + free);
    // The first argument tells the two claims apart, 0 for the free one and 1 for the one by ad;
    // the second is the rung's level.
    EXPECT_TRUE(UserData::IsClaimedCoin(0, 6));
    EXPECT_FALSE(Shown(rung._btnClaimCoinNormal));
    // Where the button stood, a tap pays nothing more.
    UiDriver::TapAt(freeButton);
    EXPECT_EQ(UserData::Coin(), 100 + free);

    // A failed ad is still counted as asked for, but it leaves the balance and the claim mark
    // alone and keeps the button, so the player can try again.
    Mediation().result = false;
    TapOn(*rung._btnClaimCoinByAds);
    EXPECT_EQ(Shows("reward", "btn_claim_coin_level_rise_panel"), 1);
    EXPECT_EQ(UserData::Coin(), 100 + free);
    EXPECT_FALSE(UserData::IsClaimedCoin(1, 6));
    EXPECT_TRUE(Shown(rung._btnClaimCoinByAds));

    Mediation().result = true;
    TapOn(*rung._btnClaimCoinByAds);
    EXPECT_EQ(Shows("reward", "btn_claim_coin_level_rise_panel"), 2);
    EXPECT_EQ(UserData::Coin(), 100 + free + byAds);
    EXPECT_TRUE(UserData::IsClaimedCoin(1, 6));
    EXPECT_FALSE(Shown(rung._btnClaimCoinByAds));
    // The home screen's purse counts up to the new balance.
    Settle();
    // The purse shows plain digits, unlike the rung labels with their money format.
    EXPECT_EQ(Home()._coinUI->_tmpCoin->VisibleText(), std::to_string(100 + free + byAds));

    // The rung reference taken above belongs to the scene before the restart, so the rungs are
    // looked up anew from here on.
    RestartGame();
    EXPECT_EQ(UserData::Coin(), 100 + free + byAds);
    OpenAt(6);
    EXPECT_FALSE(Shown(RungOf(6)._btnClaimCoinNormal));
    EXPECT_FALSE(Shown(RungOf(6)._btnClaimCoinByAds));
    // Claims are kept for each rung: those of rung 6 leave the free claim of rung 3 open.
    EXPECT_TRUE(Shown(RungOf(3)._btnClaimCoinNormal));
}

// Nothing is claimed in this test, yet the badge is expected to be off from level 31: unclaimed
// rungs further down do not keep it lit, and a level past the last rung counts as having nothing
// left to claim.
TEST_F(LevelRisePanelTest, TheHomeBadgeWaitsOnlyForRungsThatExist) {
    LoadGame();
    struct Case {
        int level;
        bool badge;
    };
    // The shipped rungs stop at 30.
    for (const Case& c : std::vector<Case>{{27, true}, {30, true}, {31, false}, {33, false}, {60, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        UserData::SetCurrentLevel(c.level);
        // The level is changed under a home screen that is already open, so a single frame must be
        // enough to refresh the badge.
        UiDriver::RunFrames(1);
        EXPECT_EQ(Home()._notiLevelRiseObj->ActiveSelf(), c.badge);
        EXPECT_EQ(Panel().IsClaimedAllRewardInThisState(c.level), !c.badge);
    }
}

TEST_F(LevelRisePanelTest, ALadderWhoseRungsAndDataDifferSetsNoRungUp) {
    LoadGame();
    LevelRisePanel* ladder =
        LevelRisePanelBuilder::Build(canvas_->GetTransform(), {{3, 10, 30}, {6, 20, 60}});
    // Added before the first frame runs, so that the ladder's setup meets two rungs and three
    // entries.
    ladder->_levelRiseDatas.push_back({9, 30, 90});
    UiDriver::RunFrames(1);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Info, "Errr"));
    // Zeros mean the rungs were left untouched. Even the two that have a matching entry stay
    // empty: on a mismatch the whole setup is dropped, not just the surplus.
    for (const auto& unit : ladder->LevelRiseUnits) {
        EXPECT_EQ(unit->Level, 0);
        EXPECT_EQ(unit->_coinClaimedNormal, 0);
        EXPECT_EQ(unit->_coinClaimedByAds, 0);
    }
}

TEST_F(LevelRisePanelTest, ClosingAsksForTheInterstitialAndGivesTheHomeScreenItsNativeSlot) {
    LoadAndOpenAt(5);
    // At least one request is enough here, while the interstitial on closing is counted exactly.
    EXPECT_GE(Shows("ShowMrecAd", "3"), 1);
    EXPECT_FALSE(Home()._objNativeAds->ActiveSelf());
    ASSERT_TRUE(TapIn(&Panel(), "BtnClose"));
    Settle();
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_EQ(Shows("interstitial", "level_rise"), 1);
    EXPECT_TRUE(Home()._objNativeAds->ActiveSelf());
}

}  // namespace
