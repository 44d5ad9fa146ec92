/*
 * Opens the settings panel from the home screen and taps its switches and its exit button. After a
 * tap the tests compare the stored setting in GlobalData, the on and off objects of the switch,
 * the music source and the recorded button clicks. The closing tests hold back the ad's answer to
 * see what the panel waits for.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/battle/GlobalData.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/SettingsPanel.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;
using Key = Zelk::Service::RCParameterKey;

class SettingsPanelTest : public screens_test::ScreensTest {
protected:
    // Level 10 keeps the level gate of the closing interstitial open. The music is started here so
    // that the music switch has something to stop, and the recorded calls are cleared last, so the
    // click that opened the panel is not counted.
    void SetUp() override {
        ScreensTest::SetUp();
        LoadGame();
        UserData::SetCurrentLevel(10);
        SoundManager::Instance()->PlayMusic(true);
        Settle();
        ASSERT_TRUE(TapIn(&Home(), "BtnSettings"));
        Settle();
        audio_->ClearCalls();
    }
    HomePanel& Home() { return *UIManager::GetPanel<HomePanel>(); }
    SettingsPanel& Panel() { return *UIManager::GetPanel<SettingsPanel>(); }
    static bool MusicPlays() { return SoundManager::Instance()->audioSourceMusic->IsPlaying(); }
    // Besides reading the switch, this checks that exactly one of its two objects is active.
    static bool On(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off) {
        EXPECT_NE(on->ActiveSelf(), off->ActiveSelf());
        return on->ActiveSelf();
    }
};

TEST_F(SettingsPanelTest, OpeningShowsTheStoredSettingsAndTakesTheHomesNativeSlot) {
    EXPECT_TRUE(Panel().IsShowing());
    EXPECT_FALSE(Home()._objNativeAds->ActiveSelf());
    EXPECT_TRUE(On(Panel()._musicOn, Panel()._musicOff));
    EXPECT_TRUE(On(Panel()._soundOn, Panel()._soundOff));
    EXPECT_TRUE(On(Panel()._vibOn, Panel()._vibOff));
}

TEST_F(SettingsPanelTest, TheMusicSwitchStoresTheSettingAndStopsOrStartsTheMusic) {
    ASSERT_TRUE(MusicPlays());
    ASSERT_TRUE(TapIn(&Panel(), "BtnMusic"));
    EXPECT_FALSE(GlobalData::IsMusicOn());
    EXPECT_FALSE(On(Panel()._musicOn, Panel()._musicOff));
    Settle(1.5);  // the fade out
    EXPECT_FALSE(MusicPlays());

    ASSERT_TRUE(TapIn(&Panel(), "BtnMusic"));
    EXPECT_TRUE(GlobalData::IsMusicOn());
    EXPECT_TRUE(On(Panel()._musicOn, Panel()._musicOff));
    EXPECT_TRUE(MusicPlays());
    EXPECT_EQ(SoundManager::Instance()->audioSourceMusic->GetClip(), SoundManager::Instance()->bgMusic[0]);
    EXPECT_EQ(PlaysOf(kButtonClip), 2);
}

// The new setting already holds when the click would sound: switching off gives 0 plays, switching
// on gives 1.
TEST_F(SettingsPanelTest, TurningSoundOffIsSilentAndTurningItOnClicks) {
    ASSERT_TRUE(TapIn(&Panel(), "BtnSound"));
    EXPECT_FALSE(GlobalData::IsSoundOn());
    EXPECT_FALSE(On(Panel()._soundOn, Panel()._soundOff));
    EXPECT_EQ(PlaysOf(kButtonClip), 0);
    // With sound off, the other switches are silent too.
    ASSERT_TRUE(TapIn(&Panel(), "BtnVibration"));
    EXPECT_EQ(PlaysOf(kButtonClip), 0);

    ASSERT_TRUE(TapIn(&Panel(), "BtnSound"));
    EXPECT_TRUE(GlobalData::IsSoundOn());
    EXPECT_EQ(PlaysOf(kButtonClip), 1);
}

TEST_F(SettingsPanelTest, TheVibrationSwitchIsOnlyStored) {
    ASSERT_TRUE(TapIn(&Panel(), "BtnVibration"));
    EXPECT_FALSE(GlobalData::IsVibrateOn());
    EXPECT_FALSE(On(Panel()._vibOn, Panel()._vibOff));
    EXPECT_TRUE(GlobalData::IsMusicOn());
    EXPECT_TRUE(GlobalData::IsSoundOn());
    EXPECT_TRUE(MusicPlays());
    ASSERT_TRUE(TapIn(&Panel(), "BtnVibration"));
    EXPECT_TRUE(GlobalData::IsVibrateOn());
    EXPECT_EQ(PlaysOf(kButtonClip), 2);
}

TEST_F(SettingsPanelTest, ClosingWaitsForItsInterstitialThenGivesTheHomeItsNativeSlotBack) {
    // The ad stays unanswered until Answer is called, so the panel must still be showing after a
    // full second.
    Mediation().answerLate = true;
    ASSERT_TRUE(TapIn(&Panel(), "BtnExit"));
    EXPECT_EQ(Shows("interstitial", "btn_close_settings_panel"), 1);
    Settle();
    EXPECT_TRUE(Panel().IsShowing());
    // Even the answer false lets the panel close, so a failed ad cannot trap the player.
    Mediation().Answer(false);
    Settle();
    EXPECT_FALSE(Panel().IsShowing());
    EXPECT_TRUE(Home()._objNativeAds->ActiveSelf());
}

TEST_F(SettingsPanelTest, WithInterstitialsSwitchedOffClosingIsImmediate) {
    SetRemote(Key::inter_ad_on_off, "False");
    // Should a request be sent after all, it would stay unanswered and the panel would not close.
    Mediation().answerLate = true;
    ASSERT_TRUE(TapIn(&Panel(), "BtnExit"));
    EXPECT_EQ(Shows("interstitial"), 0);
    // Checked before Settle: the slot returns with the tap, not with the end of the hide.
    EXPECT_TRUE(Home()._objNativeAds->ActiveSelf());
    Settle();
    EXPECT_FALSE(Panel().IsShowing());
}

}  // namespace
