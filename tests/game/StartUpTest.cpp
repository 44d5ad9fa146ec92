// The start-up from the services object to the scene "Game": the held time, the consent form, the
// second network's start and the loading screen, on a stepped clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/content/LoadingScene.h"
#include "game/services/gma/GoogleMobileAdsController.h"
#include "game/ui/Loading.h"
#include "sdk/adnetwork/AdNetworkSdk.h"
#include "sdk/consent/ConsentFormScreen.h"
#include "sdk/consent/ConsentSdk.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/UiDriver.h"

using Oxle::GoogleMobileAds::GoogleMobileAdsController;
using sdk::consent::ConsentFormScreen;
using testing_support::UiDriver;

namespace {

// Runs each case against a consent file in the fixture's own temporary directory. Because dir_
// lives as long as the fixture, the answer tapped in one run is still on disk when Restart begins
// the next.
class StartUpTest : public flow_test::FlowSceneTest {
protected:
    // Set in the constructor because the framework calls SetUp later, so the flag already holds
    // when the base's part of SetUp runs.
    StartUpTest() { bootstrap_ = true; }
    void SetUp() override {
        FlowSceneTest::SetUp();
        UseKeptConsent();
    }
    // The consent platform of a new run, reading what the last run kept.
    void UseKeptConsent() {
        // A new object over the same path stands for a new process: nothing passes between runs
        // except what the file holds.
        consent_ = std::make_shared<sdk::consent::LocalConsent>(
            (dir_.Path() / sdk::consent::LocalConsent::kStateFileName).string());
        consent_->SetFormRequired(true);
        consent_->SetFormPresenter(ConsentFormScreen::Presenter());
        sdk::consent::ConsentSdk::Install(consent_);
    }
    // A new run of the program on the same device.
    void Restart() {
        // The journal is cleared and the network replaced so that FacadeStarted and
        // InitializeCalls count this run alone. The consent platform goes in last, but still
        // before a test loads the first scene.
        ServicesTest::Restart();
        services_test::ScriptedMediation::journal.clear();
        adNetwork_ = std::make_shared<sdk::adnetwork::LocalAdNetwork>();
        sdk::adnetwork::AdNetworkSdk::Install(adNetwork_);
        StartRun();
        UseKeptConsent();
    }
    void LoadFirstScene() { engine::SceneManager::LoadScene(LoadingScene::kName); }
    // Gives -1 when there is no loading screen, which keeps that case apart from a screen whose
    // bar is still at 0.
    static float Bar() { return Loading::Instance() ? Loading::Instance()->_slider->GetValue() : -1; }
    static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
    // Exactly one start passes; a second "ads:Initialize" in the same run makes this false as
    // well.
    static bool FacadeStarted() {
        const auto& j = services_test::ScriptedMediation::journal;
        return std::count(j.begin(), j.end(), "ads:Initialize") == 1;
    }

    test::TempDirectory dir_;
};

TEST_F(StartUpTest, AFreshStoreWaitsForTheAnswerThenLoadsGameOnGameTime) {
    LoadFirstScene();
    // Five seconds of frames pass while game time is held, so a bar still at 0 and an empty Async
    // show that loading waits for the answer.
    UiDriver::RunSeconds(5);
    ASSERT_NE(ConsentFormScreen::Current(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(Loading::Instance()->Async(), nullptr);
    EXPECT_EQ(adNetwork_->InitializeCalls(), 0);

    ASSERT_TRUE(UiDriver::Tap(ConsentFormScreen::kAcceptButtonName));
    UiDriver::RunFrames(3);
    EXPECT_EQ(ConsentFormScreen::Current(), nullptr);
    EXPECT_EQ(consent_->GetConsentAnswer(), sdk::consent::ConsentAnswer::Accepted);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(adNetwork_->InitializeCalls(), 1);
    EXPECT_EQ(GoogleMobileAdsController::IsInitialized(), std::optional<bool>(true));
    EXPECT_TRUE(FacadeStarted());

    // Game time is measured from the release, not from the scene's load. The bound of 12 ends the
    // loop if the bar never fills, and the check below then fails.
    const double released = engine::Time::GameTime();
    while (Bar() < Loading::kLoadedBarValue && engine::Time::GameTime() - released < 12)
        UiDriver::RunFrames(1);
    EXPECT_NEAR(engine::Time::GameTime() - released, 10.1, 0.1);
    // The scene changes about a second after the bar is full: not yet at 0.9 s, but done at 0.9 +
    // 0.2 = 1.1 s.
    UiDriver::RunSeconds(0.9);
    EXPECT_EQ(Scene(), LoadingScene::kName);
    UiDriver::RunSeconds(0.2);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(adNetwork_->InitializeCalls(), 1);
}

TEST_F(StartUpTest, AKeptAnswerShowsNoFormAndStartsAtOnce) {
    LoadFirstScene();
    UiDriver::RunSeconds(1);
    // Declining is an answer too, and it is kept like an acceptance, so the second run has nothing
    // to ask.
    ASSERT_TRUE(UiDriver::Tap(ConsentFormScreen::kDeclineButtonName));
    UiDriver::RunSeconds(1);

    Restart();
    LoadFirstScene();
    UiDriver::RunFrames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "time runs from the first frame";
    EXPECT_EQ(adNetwork_->InitializeCalls(), 1);
    UiDriver::RunSeconds(2);
    EXPECT_EQ(ConsentFormScreen::Current(), nullptr);
    EXPECT_EQ(adNetwork_->InitializeCalls(), 1) << "the request after the consent step does nothing";
    EXPECT_EQ(consent_->GetConsentAnswer(), sdk::consent::ConsentAnswer::Declined);
    // The status logged says that an answer was obtained, not which one: here it was a refusal.
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Info, "Google Mobile Ads consent updated: Obtained"));
    UiDriver::RunSeconds(10);
    EXPECT_EQ(Scene(), "Game");
}

TEST_F(StartUpTest, WithoutAnAnswerTimeRunsAfterThirtySecondsButNothingStarts) {
    LoadFirstScene();
    // The hold ends between 29.9 s and 29.9 + 0.2 = 30.1 s, with the form still open.
    UiDriver::RunSeconds(29.9);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    UiDriver::RunSeconds(0.2);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_NE(ConsentFormScreen::Current(), nullptr);
    // Enough for the full bar at about 10.1 s and the scene change about a second later.
    UiDriver::RunSeconds(12);
    EXPECT_EQ(Scene(), "Game") << "the form stays up over the game";
    EXPECT_NE(ConsentFormScreen::Current(), nullptr);
    EXPECT_EQ(adNetwork_->InitializeCalls(), 0);
    // The empty optional means that no start has succeeded, which differs from holding false.
    EXPECT_FALSE(GoogleMobileAdsController::IsInitialized().has_value());
    EXPECT_FALSE(FacadeStarted());
}

TEST_F(StartUpTest, AnUpdateErrorIsLoggedAndTheStartFollows) {
    // Queued before the scene loads, so the start-up's own update takes it. One second of frames
    // then covers the 0.5 s delay and the start that follows.
    consent_->Updates.Push({sdk::consent::UpdateOutcome::Error, 0.5});
    LoadFirstScene();
    UiDriver::RunSeconds(1);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "Failed to gather consent with error: "));
    EXPECT_EQ(ConsentFormScreen::Current(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(adNetwork_->InitializeCalls(), 1);
    EXPECT_TRUE(FacadeStarted());
}

TEST_F(StartUpTest, AFailedStartIsRetriedByTheNextRequest) {
    // The first run serves to leave a kept acceptance, so that the second one starts the network
    // without a form.
    LoadFirstScene();
    UiDriver::RunSeconds(0.5);
    ASSERT_TRUE(UiDriver::Tap(ConsentFormScreen::kAcceptButtonName));
    UiDriver::RunSeconds(1);

    Restart();
    // Must follow Restart, which installs a new network object; set earlier, the flag would stay
    // on the old one.
    adNetwork_->SetInitializeFails(true);
    consent_->Updates.Push({sdk::consent::UpdateOutcome::Success, 0.5});  // answers after the failure
    LoadFirstScene();
    // At 0.2 s the update due at 0.5 s is still open, so the single call is the early request made
    // on the kept answer.
    UiDriver::RunSeconds(0.2);
    EXPECT_EQ(adNetwork_->InitializeCalls(), 1);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "Google Mobile Ads initialization failed."));
    EXPECT_FALSE(GoogleMobileAdsController::IsInitialized().has_value());
    // Cleared before the update answers. The next second carries the run to 1.2 s, past 0.5 s, and
    // the request after the consent step makes the second call.
    adNetwork_->SetInitializeFails(false);
    UiDriver::RunSeconds(1);
    EXPECT_EQ(adNetwork_->InitializeCalls(), 2);
    EXPECT_EQ(GoogleMobileAdsController::IsInitialized(), std::optional<bool>(true));
    EXPECT_TRUE(FacadeStarted());
}

}  // namespace
