#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/battle/GameManager.h"
#include "game/battle/TimeManager.h"
#include "game/battle/UserData.h"
#include "game/content/ScreensContent.h"
#include "game/content/UiKit.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/BossFightPanel.h"
#include "game/ui/DailyChallengePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LevelRisePanel.h"
#include "game/ui/LuckyBoxPanel.h"
#include "game/ui/RatingPanel.h"
#include "game/ui/SettingsPanel.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::PanelBase;
using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;
using Key = Zelk::Service::RCParameterKey;

// A point of the screen with no interface on it (the world shows there).
constexpr engine::Vector2 kOpenGround{540, 1000};

class HomePanelTest : public screens_test::ScreensTest {
protected:
    HomePanel& Home() { return *UIManager::GetPanel<HomePanel>(); }
    GameManager& Game() { return *GameManager::Instance(); }

    // The lucky box and the rating prompt, bare: the home screen only opens them. The boss and
    // challenge popups are the scene's own.
    template <typename T>
    T* AddPopup(const char* name) {
        T* panel = UiKit::Panel<T>(name, canvas_->GetTransform(), nullptr);
        engine::FindFirstObjectByType<UIManager>()->AddPanel(panel);
        return panel;
    }
    void AddPopups() {
        box_ = AddPopup<LuckyBoxPanel>("LuckyBoxPanel");
        rating_ = AddPopup<RatingPanel>("RatingPanel");
        boss_ = UIManager::GetPanel<BossFightPanel>();
        challenge_ = UIManager::GetPanel<DailyChallengePanel>();
        ASSERT_TRUE(boss_ && challenge_);
    }
    // One more arrival on the home screen, the popups of the last one closed.
    std::vector<std::string> Arrive() {
        for (PanelBase* p : std::vector<PanelBase*>{box_, rating_, boss_, challenge_}) p->HideImmediate();
        Home().Show();
        Settle(0.5);
        std::vector<std::string> shown;
        for (PanelBase* p : std::vector<PanelBase*>{box_, rating_, boss_, challenge_})
            if (p->IsShowing()) shown.push_back(p->GetName());
        return shown;
    }
    static bool Active(const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& component) {
        return component->GetGameObject()->ActiveSelf();
    }

    LuckyBoxPanel* box_ = nullptr;
    RatingPanel* rating_ = nullptr;
    BossFightPanel* boss_ = nullptr;
    DailyChallengePanel* challenge_ = nullptr;
};

TEST_F(HomePanelTest, ATouchOffTheInterfaceStartsTheLevelOncePerShowing) {
    LoadGame();
    Settle();
    ASSERT_TRUE(Home().IsShowing());

    // A button takes its touch: the settings open and play does not start.
    ASSERT_TRUE(TapIn(&Home(), "BtnSettings"));
    Settle();
    EXPECT_TRUE(UIManager::GetPanel<SettingsPanel>()->IsShowing());
    EXPECT_EQ(Game().CurrentState, LevelState::Prepare);
    // Neither does a touch on the settings' veil.
    UiDriver::TapAt(kOpenGround);
    EXPECT_EQ(Game().CurrentState, LevelState::Prepare);
    UIManager::GetPanel<SettingsPanel>()->HideImmediate();
    UiDriver::RunFrames(1);

    UiDriver::TapAt(kOpenGround);
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
    // A second touch while the screen hides starts nothing, even for a flow that would start again.
    Game().CurrentState = LevelState::Prepare;
    UiDriver::TapAt(kOpenGround);
    EXPECT_EQ(Game().CurrentState, LevelState::Prepare);
    Settle();
    EXPECT_FALSE(Home().IsShowing());

    // The next arrival takes a touch again, also from a finger.
    Home().Show();
    Settle();
    UiDriver::TouchTapAt(0, kOpenGround);
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
}

TEST_F(HomePanelTest, ButtonsAndBadgesFollowTheLevel) {
    struct Case {
        int level;
        bool merged;
        bool boss, bossBadge, levelRise, levelRiseBadge, challenge;
    };
    const std::vector<Case> cases = {
        {1, false, false, false, false, false, false}, {3, true, false, false, false, false, true},
        {4, true, false, false, true, false, true},    {6, true, true, true, true, true, true},
        {7, true, true, false, true, false, true},     {9, false, true, false, true, true, false},
        {11, true, true, true, true, false, true},
    };
    LoadGame();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        UserData::SetCurrentLevel(c.level);
        UserData::SetIsFirstMergeUnit(!c.merged);
        Home().Show();
        UiDriver::RunFrames(2);
        EXPECT_EQ(Shown(Home()._btnBossFight), c.boss);
        EXPECT_EQ(Active(Home()._notiBossFightObj), c.bossBadge);
        EXPECT_EQ(Shown(Home()._btnLevelRise), c.levelRise);
        EXPECT_EQ(Active(Home()._notiLevelRiseObj), c.levelRiseBadge);
        EXPECT_EQ(Shown(Home()._btnChallange), c.challenge);
        EXPECT_TRUE(Shown(Home()._btnSettings));
        EXPECT_TRUE(Shown(Home()._btnSpin));
        EXPECT_EQ(Home()._currentLevelTMP->VisibleText(), "Level " + std::to_string(c.level));
    }
    // The ladder's badge goes once both claims of the rung are taken.
    UserData::SetCurrentLevel(9);
    UserData::SetIsClaimedCoinInLevelRise(0, 9);
    UiDriver::RunFrames(1);
    EXPECT_TRUE(Active(Home()._notiLevelRiseObj));
    UserData::SetIsClaimedCoinInLevelRise(1, 9);
    UiDriver::RunFrames(1);
    EXPECT_FALSE(Active(Home()._notiLevelRiseObj));
}

TEST_F(HomePanelTest, ThePopupsOfAnArrivalOpenByTheirOwnRules) {
    LoadGame();
    AddPopups();
    using Names = std::vector<std::string>;

    UserData::SetCurrentLevel(1);
    EXPECT_EQ(Arrive(), Names{});

    // The rating once ever, held back while the lucky box opens.
    UserData::SetCurrentLevel(4);
    UserData::SetKeyClaimedNum(3);
    EXPECT_EQ(Arrive(), Names{"LuckyBoxPanel"});
    EXPECT_EQ(Arrive(), Names{"LuckyBoxPanel"});
    UserData::SetKeyClaimedNum(1);
    EXPECT_EQ(Arrive(), Names{"RatingPanel"});
    EXPECT_EQ(Arrive(), Names{});
    EXPECT_TRUE(UserData::IsOpenedRating());

    // Level 6: the boss that unlocked at 5 is announced once.
    UserData::SetCurrentLevel(6);
    EXPECT_EQ(Arrive(), Names{"BossFightPanel"});
    EXPECT_EQ(Arrive(), Names{});

    // Level 11: the boss unlocked at 10 is announced, so the daily challenge, open from level 7,
    // waits for the next arrival.
    UserData::SetCurrentLevel(11);
    UserData::SetKeyClaimedNum(3);
    EXPECT_EQ(Arrive(), (Names{"LuckyBoxPanel", "BossFightPanel"}));
    UserData::SetKeyClaimedNum(0);
    EXPECT_EQ(Arrive(), Names{"DailyChallengePanel"});
    EXPECT_EQ(Arrive(), Names{});
    EXPECT_TRUE(UserData::IsUnlockChallengeMode());

    // The challenge badge: free starts left.
    EXPECT_TRUE(Active(Home()._notiChallangeObj));
    UserData::SetPlayChallangeCount(2);
    Arrive();
    EXPECT_FALSE(Active(Home()._notiChallangeObj));
}

TEST_F(HomePanelTest, TheRatingPromptStaysOffWhenSwitchedOffRemotely) {
    LoadGame();
    AddPopups();
    SetRemote(Key::rate_on_off, "False");
    UserData::SetCurrentLevel(5);
    EXPECT_TRUE(Arrive().empty());
    EXPECT_FALSE(UserData::IsOpenedRating());
}

TEST_F(HomePanelTest, TheNativeSlotShowsOnlyOutsideDebugModeAndWhileSwitchedOn) {
    LoadGame();
    Settle();
    EXPECT_TRUE(Active(Home()._objNativeAds));
    Home().SetActiveNativeObj(false);
    EXPECT_FALSE(Active(Home()._objNativeAds));

    SetRemote(Key::native_ad_on_off, "False");
    Home().SetActiveNativeObj(true);
    EXPECT_FALSE(Active(Home()._objNativeAds));

    SetRemote(Key::native_ad_on_off, "True");
    Settings().IsDebugMode = true;
    Home().SetActiveNativeObj(true);
    EXPECT_FALSE(Active(Home()._objNativeAds));
    Settings().IsDebugMode = false;
    Home().SetActiveNativeObj(true);
    EXPECT_TRUE(Active(Home()._objNativeAds));

    // Play hides the slot with the screen.
    UiDriver::TapAt(kOpenGround);
    EXPECT_FALSE(Active(Home()._objNativeAds));
}

TEST_F(HomePanelTest, TheBackdropScrollsOnlyWhileTheScreenShows) {
    LoadGame();
    Settle();
    ASSERT_FALSE(Home()._scrollRawImages.empty());
    ScrollRawImage& scroll = *Home()._scrollRawImages[0];
    const float start = scroll.rawImage->GetUvRect().x;
    Settle(1);
    EXPECT_NEAR(scroll.rawImage->GetUvRect().x - start, scroll.scrollSpeed.x * 1.0f, 0.02f);
    EXPECT_EQ(scroll.rawImage->GetUvRect().width, 8);

    UiDriver::TapAt(kOpenGround);
    const float stopped = scroll.rawImage->GetUvRect().x;
    Settle(1);
    EXPECT_EQ(scroll.rawImage->GetUvRect().x, stopped);
}

TEST_F(HomePanelTest, TheSpinCaptionFollowsTheFreeSpinTimer) {
    LoadGame();
    auto* timer = engine::GameObject::Create("[TimeManager]")->AddComponent<TimeManager>();
    UiDriver::RunFrames(1);
    EXPECT_TRUE(Active(Home()._notiSpinObj));
    EXPECT_TRUE(Active(Home()._freeTitleObj));
    EXPECT_FALSE(Active(Home()._timeCounterTitleObj));

    timer->CanSpinFree = false;
    UiDriver::RunFrames(1);
    EXPECT_FALSE(Active(Home()._notiSpinObj));
    EXPECT_FALSE(Active(Home()._freeTitleObj));
    EXPECT_TRUE(Active(Home()._timeCounterTitleObj));
    EXPECT_EQ(Home()._timeCounterTmp->VisibleText(), "00:00");
}

TEST_F(HomePanelTest, TheLevelFieldTakesOnlyAWholeLevelOfOneOrMore) {
    // The field of development builds, here in every build.
    const bool shown = ScreensContent::WithLevelField();
    ScreensContent::SetWithLevelField(true);
    struct Restore {
        bool value;
        ~Restore() { ScreensContent::SetWithLevelField(value); }
    } restore{shown};
    LoadGame();
    UserData::SetCurrentLevel(3);
    const std::vector<std::string> refused = {"",    "0",   "-3",         "abc",         "5x",  "1.5",
                                              "+-3", "- 4", "2147483648", "99999999999", "0x10"};
    for (const std::string& input : refused) {
        SCOPED_TRACE("'" + input + "'");
        LogSink().Clear();
        Home().SetLevelFromInput(input);
        EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, HomePanel::kInvalidLevelWarning));
        EXPECT_EQ(UserData::CurrentLevel(), 3);
    }
    // Level 5: no popup opens by itself over the field on the arrival that follows.
    Home().SetLevelFromInput(" +5 ");
    EXPECT_EQ(UserData::CurrentLevel(), 5);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Info, "Level đã được gán: 5"));

    // Typed into the field: the scene starts again on the home screen of that level.
    Settle();
    engine::Ref<HomePanel> before(&Home());
    ASSERT_TRUE(TapIn(&Home(), "LevelInputField"));
    UiDriver::TypeText("12");
    UiDriver::PressKey(engine::KeyCode::Return);
    UiDriver::RunFrames(2);
    EXPECT_EQ(UserData::CurrentLevel(), 12);
    EXPECT_FALSE(before);
    Settle();
    EXPECT_EQ(Home()._currentLevelTMP->VisibleText(), "Level 12");
    EXPECT_EQ(Game().CurrentState, LevelState::Prepare);

    // Past level 6 the challenge mode unlocks and its popup opens once over the home screen.
    auto* challenge = UIManager::GetPanel<DailyChallengePanel>();
    ASSERT_NE(challenge, nullptr);
    ASSERT_TRUE(challenge->IsShowing());
    ASSERT_TRUE(TapIn(challenge, "BtnClose"));
    Settle();
    ASSERT_FALSE(challenge->IsShowing());

    // Longer than the field takes: refused whole, not cut to the nine digits that fit.
    ASSERT_TRUE(TapIn(&Home(), "LevelInputField"));
    LogSink().Clear();
    UiDriver::TypeText("99999999999");
    UiDriver::PressKey(engine::KeyCode::Return);
    UiDriver::RunFrames(2);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, HomePanel::kInvalidLevelWarning));
    EXPECT_EQ(UserData::CurrentLevel(), 12);
}

}  // namespace
