// The daily challenge popup over the home screen, driven by taps: free starts by level and count,
// rewarded starts, and the date that starts the count again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/SceneManager.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/DailyChallengePanel.h"
#include "game/ui/HomePanel.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;

constexpr const char* kStartPlacement = "btn_start_daily_challenge_panel";

// The helpers are static and look the panel up on each call, since OpenAt loads the scene anew and
// a start leaves it; no test may hold a panel across either.
class DailyChallengePanelTest : public screens_test::ScreensTest {
protected:
    static DailyChallengePanel& Panel() { return *UIManager::GetPanel<DailyChallengePanel>(); }
    static HomePanel& Home() { return *UIManager::GetPanel<HomePanel>(); }
    static const std::string& Scene() { return engine::SceneManager::GetActiveSceneName(); }
    // The form in which the last play date is stored, such as "20260901".
    static std::string Today() { return engine::Calendar::Today().ToCompactString(); }

    // The scene "Game" at that level, the challenge popup opened by the home screen's button.
    void OpenAt(int level) {
        // All of this is set before LoadGame, so that the first arrival on the home screen already
        // sees it. The challenge button is hidden until a first merge has been made, hence the
        // false on the next line.
        UserData::SetCurrentLevel(level);
        UserData::SetIsFirstMergeUnit(false);
        // With the mode already unlocked the popup does not open by itself on arrival, and the tap
        // below is what opens it.
        UserData::SetIsUnlockChallengeMode(true);
        // No boss announced over the home screen.
        UserData::SetThisLevelIsOpenedBossFightPanel(level - 1);
        LoadGame();
        Settle();
        ASSERT_TRUE(TapIn(&Home(), "BtnChallange"));
        Settle();
        ASSERT_TRUE(Panel().IsShowing());
    }
    static bool FreeTextShown() { return Panel()._freeContent->GetGameObject()->ActiveSelf(); }
    static bool AdMarkShown() { return Panel()._iconAds->ActiveSelf(); }
    static engine::Vector2 StartContent() { return Panel()._startRect->GetAnchoredPosition(); }
};

TEST_F(DailyChallengePanelTest, TheLevelAndTodaysCountDecideTheStartsLookAndPath) {
    struct Case {
        int level;
        int count;
        bool free;
    };
    // A start is free from level 7 on while fewer than two have been counted today. Level 6 with
    // count 0 therefore still needs an ad, and so does level 7 with count 2.
    const std::vector<Case> cases = {{7, 0, true},  {7, 1, true},  {7, 2, false}, {7, 3, false},
                                     {12, 1, true}, {6, 0, false}, {3, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", count " + std::to_string(c.count));
        // Dated today, because an older date would start the count again and undo the next line.
        UserData::SetLastPlayDate(Today());
        UserData::SetPlayChallangeCount(c.count);
        // The ads shown add up over the cases, so each case compares against its own starting
        // number.
        const int rewardsBefore = Shows("reward", kStartPlacement);
        OpenAt(c.level);
        // The text is written even while the label is hidden: with count 3 it reads "Free Chance
        // Left: -1" and only the ad mark is seen.
        EXPECT_EQ(Panel()._freeContent->GetText(), "Free Chance Left: " + std::to_string(2 - c.count));
        EXPECT_EQ(FreeTextShown(), c.free);
        EXPECT_EQ(AdMarkShown(), !c.free);
        // The content moves 37.5 to the right when the ad mark shows beside it, and sits at 0
        // without it.
        EXPECT_EQ(StartContent(), c.free ? engine::Vector2(0, 0) : engine::Vector2(37.5f, 0));
        EXPECT_EQ(Panel()._objUnlock->ActiveSelf(), c.level > 6);
        EXPECT_EQ(Panel()._objLock->ActiveSelf(), c.level < 7);
        EXPECT_EQ(Panel().IsFreeToStartChallange(), c.free);

        ASSERT_TRUE(TapIn(&Panel(), "BtnStart"));
        UiDriver::RunFrames(2);
        EXPECT_EQ(Shows("reward", kStartPlacement) - rewardsBefore, c.free ? 0 : 1);
        EXPECT_EQ(Scene(), "Challenge");
        // A rewarded start counts too.
        EXPECT_EQ(UserData::PlayChallangeCount(), c.count + 1);
    }
}

TEST_F(DailyChallengePanelTest, TwoStartsUseTheFreeOnesAndAFailedAdLeavesTheCount) {
    OpenAt(7);
    EXPECT_EQ(Panel()._freeContent->GetText(), "Free Chance Left: 2");
    // The medium rectangle at its custom place.
    EXPECT_GE(Shows("ShowMrecAd", "3"), 1);
    ASSERT_TRUE(TapIn(&Panel(), "BtnStart"));
    UiDriver::RunFrames(2);
    EXPECT_EQ(Scene(), "Challenge");
    EXPECT_EQ(UserData::PlayChallangeCount(), 1);
    // A start stores the date together with the count; the date is what later tells whether the
    // count still holds.
    EXPECT_EQ(UserData::LastPlayDate(), Today());

    OpenAt(7);
    EXPECT_EQ(Panel()._freeContent->GetText(), "Free Chance Left: 1");
    ASSERT_TRUE(TapIn(&Panel(), "BtnStart"));
    UiDriver::RunFrames(2);
    EXPECT_EQ(Scene(), "Challenge");
    EXPECT_EQ(UserData::PlayChallangeCount(), 2);
    EXPECT_EQ(Shows("reward"), 0);

    OpenAt(7);
    EXPECT_TRUE(AdMarkShown());
    // The ad now fails: the scene must stay, the popup must stay open and the count must stay at
    // 2.
    Mediation().result = false;
    ASSERT_TRUE(TapIn(&Panel(), "BtnStart"));
    UiDriver::RunFrames(2);
    EXPECT_EQ(Shows("reward", kStartPlacement), 1);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(UserData::PlayChallangeCount(), 2);
    EXPECT_TRUE(Panel().IsShowing());
}

TEST_F(DailyChallengePanelTest, ANewDateStartsTheCountAgainEvenWithTheGameOpen) {
    const engine::Date day{2026, 8, 31};
    // The calendar is fixed so that the test decides when the day turns. Starting on 31 August
    // makes the next day cross into a new month.
    engine::Calendar::SetFixed(day);
    UserData::SetLastPlayDate(day.ToCompactString());
    UserData::SetPlayChallangeCount(2);
    OpenAt(9);
    EXPECT_TRUE(AdMarkShown());

    // The day turns while the popup stands open: the start is free.
    engine::Calendar::SetFixed(day.AddDays(1));
    // The popup was opened with the ad mark, yet this start is free: the date is checked again at
    // the press and not only on opening. The count ends at 1, not 3, because it is reset before
    // the start is added.
    ASSERT_TRUE(TapIn(&Panel(), "BtnStart"));
    UiDriver::RunFrames(2);
    EXPECT_EQ(Shows("reward"), 0);
    EXPECT_EQ(Scene(), "Challenge");
    EXPECT_EQ(UserData::LastPlayDate(), "20260901");
    EXPECT_EQ(UserData::PlayChallangeCount(), 1);

    // The day turns while the home screen shows: its badge and the popup count anew.
    UserData::SetPlayChallangeCount(2);
    OpenAt(9);
    // Hidden first, so that the Show below is a fresh arrival with no popup over it.
    Panel().HideImmediate();
    engine::Calendar::SetFixed(engine::Date{2026, 9, 2});
    Home().Show();
    UiDriver::RunFrames(2);
    EXPECT_TRUE(Home()._notiChallangeObj->ActiveSelf());
    ASSERT_TRUE(TapIn(&Home(), "BtnChallange"));
    Settle();
    EXPECT_EQ(Panel()._freeContent->GetText(), "Free Chance Left: 2");
    EXPECT_FALSE(AdMarkShown());
    // Opening the popup on a new date resets the stored count itself, not just the text.
    EXPECT_EQ(UserData::PlayChallangeCount(), 0);
}

TEST_F(DailyChallengePanelTest, ClosingAsksForTheInterstitialAndGivesTheHomeScreenItsNativeSlot) {
    OpenAt(8);
    EXPECT_FALSE(Home()._objNativeAds->ActiveSelf());
    // The journal keeps earlier calls too, so the hides are counted before and after the close and
    // only an increase is asked for.
    const auto hides = [] {
        return std::count(services_test::ScriptedMediation::journal.begin(),
                          services_test::ScriptedMediation::journal.end(), "mediation:HideMrec");
    };
    const auto hidesBefore = hides();
    ASSERT_TRUE(TapIn(&Panel(), "BtnClose"));
    Settle();
    EXPECT_GT(hides(), hidesBefore);
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_EQ(Shows("interstitial", "btn_close_daily_challenge_panel"), 1);
    // The slot was off while the popup stood open and comes back with the close.
    EXPECT_TRUE(Home()._objNativeAds->ActiveSelf());
}

}  // namespace
