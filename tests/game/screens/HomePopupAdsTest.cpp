// What the three rewarded buttons of the home screen's popups share: one ad per press while it is
// pending, payouts that are on disk at once, answers that come after their screen died, and the press
// feedback of every button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/BossFightPanel.h"
#include "game/ui/ButtonScaleEffect.h"
#include "game/ui/DailyChallengePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LevelRisePanel.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::PanelBase;
using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;

constexpr int kCoins = 500;

// Cases() describes each rewarded button by closures, so that one test body can run over three
// different popups. Each open sets its own data and loads the scene anew, which keeps the cases
// from leaning on one another.
class HomePopupAdsTest : public screens_test::ScreensTest {
protected:
    static HomePanel& Home() { return *UIManager::GetPanel<HomePanel>(); }
    static const std::string& Scene() { return engine::SceneManager::GetActiveSceneName(); }

    // One rewarded button of a popup: how to bring it up (returns the button), its placement, and
    // whether what it pays has been paid (exactly once).
    struct Rewarded {
        const char* name;
        std::string placement;
        // The button belongs to the popup, so the pointer is good only until the next scene load.
        std::function<engine::Button*()> open;
        // The checks compare exact values, so a payout made twice fails them just as a missing one
        // does.
        std::function<bool()> paid;
    };

    // The scene "Game" at that level with nothing opening by itself over the home screen, and the
    // popup opened by the home screen's button.
    template <typename T>
    T& OpenAt(int level, const char* homeButton) {
        UserData::SetCurrentLevel(level);
        UserData::SetIsFirstMergeUnit(false);
        UserData::SetIsUnlockChallengeMode(true);
        UserData::SetThisLevelIsOpenedBossFightPanel(level - 1);
        LoadGame();
        Settle();
        // EXPECT is used here because ASSERT needs a function that returns void.
        EXPECT_TRUE(TapIn(&Home(), homeButton));
        Settle();
        T& panel = *UIManager::GetPanel<T>();
        EXPECT_TRUE(panel.IsShowing());
        return panel;
    }

    std::vector<Rewarded> Cases() {
        return {
            {"boss fought today", "btn_boss_fight2",
             [this] {
                 // Boss 2 counts as already fought today, which is what puts an ad before the next
                 // fight. The current boss starts at 0, so finding 2 later can only come from the
                 // payout.
                 UserData::SetAttackBossToday(2);
                 UserData::SetCurrentBoss(0);
                 return OpenAt<BossFightPanel>(16, "BtnBossFight")._bossFightBtns.at(2)->_btnBossFight.Get();
             },
             [] { return UserData::CurrentBoss() == 2 && Scene() == "Boss"; }},
            {"challenge past the free starts", "btn_start_daily_challenge_panel",
             [this] {
                 // Today's date with a count of 2 means that both free starts are used. A start
                 // paid by an ad makes it 3, the number the check below looks for.
                 UserData::SetLastPlayDate(engine::Calendar::Today().ToCompactString());
                 UserData::SetPlayChallangeCount(2);
                 return OpenAt<DailyChallengePanel>(8, "BtnChallange")._btnStart.Get();
             },
             [] { return UserData::PlayChallangeCount() == 3 && Scene() == "Challenge"; }},
            {"ladder's rewarded claim", "btn_claim_coin_level_rise_panel",
             [this] {
                 UserData::SetCoin(kCoins);
                 LevelRisePanel& ladder = OpenAt<LevelRisePanel>(6, "BtnLevelRise");
                 for (const auto& unit : ladder.LevelRiseUnits)
                     if (unit->Level == 6) {
                         // Kept in the fixture because the check runs later, without the unit at
                         // hand. Reading the amount from the unit keeps the test independent of
                         // the sum the ladder pays.
                         byAds_ = unit->_coinClaimedByAds;
                         return unit->_btnClaimCoinByAds.Get();
                     }
                 // The cast gives both returns the same type, which the lambda needs. A missing
                 // rung comes out as null.
                 return static_cast<engine::Button*>(nullptr);
             },
             [this] { return UserData::Coin() == kCoins + byAds_ && UserData::IsClaimedCoin(1, 6); }},
        };
    }

    int byAds_ = 0;
};

TEST_F(HomePopupAdsTest, ASecondPressWhileTheAdIsPendingAsksForNoSecondAdAndTheAnswerPaysOnce) {
    for (const Rewarded& c : Cases()) {
        SCOPED_TRACE(c.name);
        Mediation().answerLate = true;
        engine::Button* button = c.open();
        ASSERT_TRUE(button);
        const int before = Shows("reward", c.placement);
        TapOn(*button);
        TapOn(*button);
        EXPECT_EQ(Shows("reward", c.placement) - before, 1);
        // One pending request also shows that opening the popup left no other ad waiting, so the
        // answer below goes to the button's ad.
        ASSERT_EQ(Mediation().pending.size(), 1u);
        EXPECT_FALSE(c.paid());
        Mediation().Answer(true);
        // Two of the payouts change the scene, which has to load before the check can see it.
        UiDriver::RunFrames(2);
        EXPECT_TRUE(c.paid());
        Mediation().answerLate = false;
    }
}

TEST_F(HomePopupAdsTest, AnAnswerAfterItsScreenDiedTouchesNothing) {
    for (const Rewarded& c : Cases()) {
        SCOPED_TRACE(c.name);
        Mediation().answerLate = true;
        TapOn(*c.open());
        ASSERT_EQ(Mediation().pending.size(), 1u);
        // Read after the press and before the answer, so that any later change must come from the
        // answer.
        const int coins = UserData::Coin();
        const int count = UserData::PlayChallangeCount();
        const int boss = UserData::CurrentBoss();
        // The scene goes, and the popup with it.
        LoadGame();
        Mediation().Answer(true);
        UiDriver::RunFrames(2);
        // An answer still acted on would have moved the boss or challenge case to its own scene.
        EXPECT_EQ(Scene(), "Game");
        EXPECT_EQ(UserData::Coin(), coins);
        EXPECT_EQ(UserData::PlayChallangeCount(), count);
        EXPECT_EQ(UserData::CurrentBoss(), boss);
        EXPECT_FALSE(UserData::IsClaimedCoin(1, 6));
        Mediation().answerLate = false;
    }

    // The interstitials of the closing buttons as well.
    Mediation().answerLate = true;
    // Both closing ads are left unanswered while their popups are destroyed by the loads. The loop
    // then answers whatever is pending, and nothing may leave the home scene.
    ASSERT_TRUE(TapIn(&OpenAt<DailyChallengePanel>(8, "BtnChallange"), "BtnClose"));
    LoadGame();
    ASSERT_TRUE(TapIn(&OpenAt<LevelRisePanel>(6, "BtnLevelRise"), "BtnClose"));
    LoadGame();
    while (!Mediation().pending.empty()) Mediation().Answer(true);
    UiDriver::RunFrames(2);
    EXPECT_EQ(Scene(), "Game");
}

TEST_F(HomePopupAdsTest, AStoreOpenedOnTheFileRightAfterAPayoutReadsIt) {
    test::TempDirectory dir;
    const std::string path = (dir.Path() / "prefs.sqlite3").string();
    engine::PlayerPrefs::SetStore(engine::SqlitePrefsStore::Open(path));
    // The new store is opened before SetStore replaces the old one, so it opens on what the payout
    // had already written and does not depend on a write made when the old store closes.
    auto reopen = [&] { engine::PlayerPrefs::SetStore(engine::SqlitePrefsStore::Open(path)); };

    UserData::SetCoin(kCoins);
    LevelRisePanel& ladder = OpenAt<LevelRisePanel>(6, "BtnLevelRise");
    LevelRiseUnit* rung = nullptr;
    for (const auto& unit : ladder.LevelRiseUnits)
        if (unit->Level == 6) rung = unit.Get();
    ASSERT_TRUE(rung);
    TapOn(*rung->_btnClaimCoinNormal);
    reopen();
    // The scene has not been reloaded, so the rung is still alive and can give its own amount.
    EXPECT_EQ(UserData::Coin(), kCoins + rung->_coinClaimedNormal);
    EXPECT_TRUE(UserData::IsClaimedCoin(0, 6));

    // Starts from 0 so that the 2 read back must have been written by the press. Boss 2 has not
    // been fought in this test, and the press has to store both today's mark and the current boss.
    UserData::SetCurrentBoss(0);
    BossFightPanel& boss = OpenAt<BossFightPanel>(16, "BtnBossFight");
    TapOn(*boss._bossFightBtns.at(2)->_btnBossFight);
    reopen();
    EXPECT_TRUE(UserData::IsAttackBossToday(2));
    EXPECT_EQ(UserData::CurrentBoss(), 2);

    // With no start counted at level 8 this one is free, and the count must be on disk as 1
    // straight after it.
    UserData::SetPlayChallangeCount(0);
    TapIn(&OpenAt<DailyChallengePanel>(8, "BtnChallange"), "BtnStart");
    reopen();
    EXPECT_EQ(UserData::PlayChallangeCount(), 1);
    // Turns back to memory before the temporary directory is removed at the end of the scope, so
    // that later tests do not use a file that is gone.
    engine::PlayerPrefs::UseMemoryStore();
}

TEST_F(HomePopupAdsTest, EveryButtonOfThePopupsShrinksWhenPressed) {
    UserData::SetCurrentLevel(16);
    LoadGame();
    // A std::function and not auto, because the lambda calls itself by name to walk down the
    // children.
    std::function<void(engine::Transform*, int&)> check = [&](engine::Transform* t, int& buttons) {
        if (t->GetGameObject()->GetComponent<engine::Button>()) {
            ++buttons;
            // EXPECT lets the walk go on, so one run names each button that lacks the effect.
            EXPECT_TRUE(t->GetGameObject()->GetComponent<ButtonScaleEffect>())
                << t->GetGameObject()->GetName();
        }
        for (engine::Transform* child : t->Children()) check(child, buttons);
    };
    // The popups are not opened in this test, so the boss buttons are reset by a direct call
    // before the walk.
    UIManager::GetPanel<BossFightPanel>()->ResetDataBtnBossFight();
    for (PanelBase* panel : std::vector<PanelBase*>{UIManager::GetPanel<BossFightPanel>(),
                                                    UIManager::GetPanel<DailyChallengePanel>(),
                                                    UIManager::GetPanel<LevelRisePanel>()}) {
        SCOPED_TRACE(panel->GetGameObject()->GetName());
        int buttons = 0;
        check(panel->GetTransform(), buttons);
        // Without a lower bound, a popup in which the walk found no button would pass with nothing
        // checked.
        EXPECT_GE(buttons, 2);
    }
}

}  // namespace
