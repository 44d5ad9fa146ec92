// The boss screen over the home screen, driven by taps: locks by level, the day's free fight, the
// rewarded fights after it and the day turning.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/SceneManager.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/GameConfig.h"
#include "game/battle/UserData.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/BossFightPanel.h"
#include "game/ui/HomePanel.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::extensions::ints::IntExtensions;
using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;

class BossFightPanelTest : public screens_test::ScreensTest {
protected:
    static BossFightPanel& Panel() { return *UIManager::GetPanel<BossFightPanel>(); }
    static HomePanel& Home() { return *UIManager::GetPanel<HomePanel>(); }
    static ButtonBossFight& Button(int i) { return *Panel()._bossFightBtns.at(static_cast<size_t>(i)); }

    // The scene "Game" at that level with the boss screen open: by itself when a boss has just
    // unlocked, else by the home screen's button (or, below level 6 where that button hides, as the
    // home screen would open it).
    void OpenAt(int level) {
        UserData::SetCurrentLevel(level);
        // The daily challenge has opened by itself before.
        UserData::SetIsUnlockChallengeMode(true);
        LoadGame();
        Settle();
        if (!Panel().IsShowing() && !TapIn(&Home(), "BtnBossFight")) Panel().Show();
        Settle();
        ASSERT_TRUE(Panel().IsShowing());
    }
    static void TapBoss(int i) { TapOn(*Button(i)._btnBossFight); }
    static const std::string& Scene() { return engine::SceneManager::GetActiveSceneName(); }

    // The enemies the boss scene put up, and those of boss i's layout.
    static std::vector<CharacterID> EnemiesUp() {
        std::vector<CharacterID> out;
        for (const auto& bot : ArenaManager::Instance()->Bots())
            if (bot) out.push_back(bot->DataSO()->ID);
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<CharacterID> LayoutOf(int i) {
        std::vector<CharacterID> out;
        for (const auto& enemy : GameConfig::Instance()->BossLevel(i)->Enemies) out.push_back(enemy.ID);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(BossFightPanelTest, ABossUnlockingAtFiveIsLockedAtFiveOpenAndAnnouncedAtSixAndQuietAtSeven) {
    struct Case {
        int level;
        bool open;
        bool announced;
    };
    for (const Case& c : std::vector<Case>{{5, false, false}, {6, true, true}, {7, true, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        OpenAt(c.level);
        ASSERT_EQ(Panel()._bossDatas.at(0).LevelUnlock, 5);
        ButtonBossFight& boss = Button(0);
        EXPECT_EQ(Panel().IsPassLevelCanFightNewBoss(), c.announced);
        EXPECT_EQ(boss._btnBossFight->GetInteractable(), c.open);
        EXPECT_EQ(boss._unlockObj->ActiveSelf(), c.open);
        EXPECT_EQ(boss._lockObj->ActiveSelf(), !c.open);
        EXPECT_EQ(boss._skeletonGraphic->GetColor(),
                  c.open ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
        EXPECT_EQ(boss._contentOff->GetText(), "Pass level 5");
        EXPECT_FALSE(boss._objAds->ActiveSelf());
        // The reward shown is what a win pays.
        EXPECT_EQ(boss._coinReward->GetText(),
                  IntExtensions::ToMoneyString(GameConfig::Instance()->CoinWinBoss(0)));
        EXPECT_EQ(Panel().currentCoin_tmp->GetText(), std::to_string(UserData::Coin()));
        EXPECT_TRUE(boss._skeletonGraphic->GetSkeletonDataAsset());
        // Every boss has its button, the later ones still locked.
        ASSERT_EQ(Panel()._bossFightBtns.size(), 6u);
        EXPECT_FALSE(Button(1)._btnBossFight->GetInteractable());
        EXPECT_EQ(Button(5)._contentOff->GetText(), "Pass level 30");
    }

    // A locked boss takes no tap.
    OpenAt(5);
    TapBoss(0);
    UiDriver::RunFrames(2);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_FALSE(UserData::IsAttackBossToday(0));
}

TEST_F(BossFightPanelTest, TheDaysFirstFightIsFreeAndEveryFurtherOneThatDayCostsARewardedAd) {
    const engine::Date day{2026, 5, 20};
    engine::Calendar::SetFixed(day);
    UserData::SetCoin(700);
    OpenAt(16);
    EXPECT_FALSE(Button(2)._objAds->ActiveSelf());
    TapBoss(2);
    UiDriver::RunFrames(2);
    EXPECT_EQ(Scene(), "Boss");
    EXPECT_EQ(Shows("reward"), 0);
    EXPECT_TRUE(UserData::IsAttackBossToday(2));
    EXPECT_EQ(UserData::CurrentBoss(), 2);
    Settle();
    EXPECT_EQ(EnemiesUp(), LayoutOf(2));

    // Back home: the mark of a paid fight shows on that boss only.
    OpenAt(16);
    EXPECT_TRUE(Button(2)._objAds->ActiveSelf());
    EXPECT_FALSE(Button(1)._objAds->ActiveSelf());
    EXPECT_TRUE(Button(2)._btnBossFight->GetInteractable());

    // A failed ad changes nothing.
    Mediation().result = false;
    LogSink().Clear();
    TapBoss(2);
    UiDriver::RunFrames(2);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "Show ads reward boss"));
    EXPECT_EQ(Shows("reward", "btn_boss_fight2"), 1);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_TRUE(Panel().IsShowing());

    Mediation().result = true;
    UserData::SetCurrentBoss(0);
    TapBoss(2);
    UiDriver::RunFrames(2);
    EXPECT_EQ(Shows("reward", "btn_boss_fight2"), 2);
    EXPECT_EQ(Scene(), "Boss");
    EXPECT_EQ(UserData::CurrentBoss(), 2);

    // The next day, and the same day a year on, the first fight is free again.
    for (const engine::Date& later : {day.AddDays(1), engine::Date{2027, 5, 21}}) {
        SCOPED_TRACE(later.ToCompactString());
        engine::Calendar::SetFixed(later);
        OpenAt(16);
        EXPECT_FALSE(Button(2)._objAds->ActiveSelf());
        TapBoss(2);
        UiDriver::RunFrames(2);
        EXPECT_EQ(Scene(), "Boss");
        EXPECT_EQ(Shows("reward"), 2);
    }
}

TEST_F(BossFightPanelTest, TheBackButtonClosesTheScreenAndGivesTheHomeScreenItsNativeSlot) {
    OpenAt(7);
    EXPECT_FALSE(Home()._objNativeAds->ActiveSelf());
    ASSERT_TRUE(TapIn(&Panel(), "BtnBack"));
    Settle();
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_TRUE(Home()._objNativeAds->ActiveSelf());
    EXPECT_GE(PlaysOf(kButtonClip), 1);
}

}  // namespace
