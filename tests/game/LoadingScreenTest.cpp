// The loading screen of the first scene: the held background load of "Game", the bar, the start-up
// count and its app-open ad, and the resume overlay.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/content/LoadingScene.h"
#include "game/services/ads/AdsService.h"
#include "game/services/core/VariableDefineService.h"
#include "game/ui/Loading.h"
#include "game/ui/LoadingResumeAppPanel.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

using testing_support::UiDriver;
using Zelk::Service::AdsService;
using Zelk::Service::RCParameterKey;
using Zelk::Service::VariableDefineService;

namespace {

// The tests measure the loading screen against the clock: the bar takes about 10 s to reach
// kLoadedBarValue, then a short last stretch of at most 1.2 s leads into "Game". Most run times
// below follow from these two figures.
class LoadingScreenTest : public flow_test::FlowSceneTest {
protected:
    void SetUp() override {
        FlowSceneTest::SetUp();
        // Both screens keep static state that outlives a scene, so it is cleared before each test.
        Loading::ResetStaticsForTests();
        LoadingResumeAppPanel::ResetStaticsForTests();
    }
    static float Bar() { return Loading::Instance()->_slider->GetValue(); }
    static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
    // One start-up of the program on the kept store.
    void StartUp() {
        // Restart keeps the stored values, which is what lets the start-up count grow from call to
        // call. Clearing the statics afterwards makes the screen behave as in a fresh process.
        Restart();
        StartRun();
        Loading::ResetStaticsForTests();
        // The setting is handed to the mediation before Load, so that it is in force when the
        // start-up ad is asked for.
        ads_->answerLate = answerLate_;
        Load(LoadingScene::kName);
    }
    bool answerLate_ = false;
};

TEST_F(LoadingScreenTest, FrozenTimeHoldsTheBarAndTheLoadThenTheBarFillsAndGameActivates) {
    engine::Time::SetTimeScale(0);
    Load(LoadingScene::kName);
    UiDriver::RunSeconds(5);
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(Loading::Instance()->Async(), nullptr) << "no load while time stands still";
    EXPECT_EQ(Scene(), LoadingScene::kName);

    engine::Time::SetTimeScale(1);
    UiDriver::RunSeconds(0.2);
    auto async = Loading::Instance()->Async();
    ASSERT_NE(async, nullptr);
    // The load runs in the background but may not switch scenes by itself; the screen gives that
    // permission later.
    EXPECT_FALSE(async->AllowSceneActivation());
    // Together with the 0.2 s above this is 9.9 s, just short of a full load bar. The next step
    // goes to 10.2 s, just past it.
    UiDriver::RunSeconds(9.7);
    EXPECT_LT(Bar(), Loading::kLoadedBarValue);
    // A load whose activation is held back stops at 0.9 and reaches the end only once it is
    // allowed to activate.
    EXPECT_FLOAT_EQ(async->Progress(), 0.9f) << "held back";
    UiDriver::RunSeconds(0.3);
    EXPECT_GE(Bar(), Loading::kLoadedBarValue);
    // The bar has reached its loaded mark but the scene has not changed: the last stretch still
    // has to run.
    EXPECT_EQ(Scene(), LoadingScene::kName);
    UiDriver::RunSeconds(1.2);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_TRUE(async->IsDone());
}

TEST_F(LoadingScreenTest, EveryStartUpCountsAndTheAdComesFromItsCountOn) {
    struct Case {
        const char* name;
        const char* switchOn;
        const char* count;
        bool debug;
        int counter;
        int adShows;  // the mediation's start-up ad shows so far
        bool resumeAllowed;
    };
    // The rows are one continuous story on the same store, so their order matters. The counter
    // rises by one per row, even with the ad switched off, and adShows is a running total. At
    // count 3 the third start-up shows the first ad; at count 1 the fourth shows the second. Debug
    // mode shows none but still allows the resume ad.
    const Case cases[] = {
        {"switched off", "false", "1", false, 1, 0, false},
        {"count 3, second start-up", "true", "3", false, 2, 0, false},
        {"count 3, third start-up", "true", "3", false, 3, 1, true},
        {"count 1", "true", "1", false, 4, 2, true},
        {"debug mode answers at once", "true", "1", true, 5, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUp();
        // The flag is static and would carry over from the row before, so it is cleared to show
        // what this start-up sets.
        AdsService::CanShowAoaResume = false;
        // The switches are set after StartUp, which begins a new run, but before any time passes.
        SetRemote(RCParameterKey::open_ad_startup_on_off, c.switchOn);
        SetRemote(RCParameterKey::open_ad_startup_count, c.count);
        Settings().IsDebugMode = c.debug;
        UiDriver::RunSeconds(11.5);
        EXPECT_EQ(VariableDefineService::OpenAdsStartUpCount(), c.counter);
        EXPECT_EQ(ads_->Shows("aoa"), c.adShows);
        EXPECT_EQ(AdsService::CanShowAoaResume, c.resumeAllowed);
        EXPECT_EQ(Scene(), "Game");
    }
}

TEST_F(LoadingScreenTest, APendingAdHoldsTheBarUntilItsCallback) {
    answerLate_ = true;
    StartUp();
    // A count of 1 makes the very first start-up due for an ad.
    SetRemote(RCParameterKey::open_ad_startup_count, "1");
    // Without an ad, 11.5 s are enough to reach "Game". At 13 s the bar still sits at its loaded
    // mark, so only the open callback can be holding it.
    UiDriver::RunSeconds(13);
    ASSERT_EQ(ads_->pending.size(), 1u);
    EXPECT_FLOAT_EQ(Bar(), Loading::kLoadedBarValue);
    EXPECT_EQ(Scene(), LoadingScene::kName);
    EXPECT_FALSE(AdsService::CanShowAoaResume);
    ads_->Answer(false);  // whatever the result
    // The flag is set inside the callback itself, with no frame in between.
    EXPECT_TRUE(AdsService::CanShowAoaResume);
    UiDriver::RunSeconds(1.2);
    EXPECT_EQ(Scene(), "Game");
}

TEST_F(LoadingScreenTest, AMissingCountParameterStillLetsTheBarEnd) {
    Restart();
    // The parameter has to go between Restart and StartRun, so the steps of StartUp are written
    // out here instead of calling it.
    auto& parameters = Parameters().Parameters;
    parameters.erase(std::remove_if(parameters.begin(), parameters.end(),
                                    [](const auto& p) { return p && p->Key == "open_ad_startup_count"; }),
                     parameters.end());
    StartRun();
    Loading::ResetStaticsForTests();
    Load(LoadingScene::kName);
    UiDriver::RunSeconds(11.5);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "open_ad_startup_count"));
}

TEST_F(LoadingScreenTest, TheMarkerTravelsWithTheBar) {
    Load(LoadingScene::kName);
    Loading* loading = Loading::Instance();
    // The marker moves linearly from -345 to 345, so x is 690 * value - 345: 0.5 lands on 0. A
    // value of 1.5 must stop at the right end, and y never changes.
    for (auto [value, x] : {std::pair{0.0f, -345.0f}, {0.5f, 0.0f}, {1.0f, 345.0f}, {1.5f, 345.0f}}) {
        loading->_slider->SetValue(value);
        loading->UpdateImgPosition();
        EXPECT_FLOAT_EQ(loading->img->GetAnchoredPosition().x, x) << value;
        EXPECT_FLOAT_EQ(loading->img->GetAnchoredPosition().y, 100) << value;
    }
}

TEST_F(LoadingScreenTest, TheResumeOverlayReportsOnceOnRealTime) {
    struct Case {
        const char* name;
        const char* resumeSwitch;
        bool condition;
        double reportAt;
        bool result;
    };
    // A condition that holds is reported at 3 s, not at once. One that never holds is given up at
    // 6 s. With the remote switch off the answer is false at 3 s, although the condition would
    // have held.
    for (const Case& c :
         {Case{"condition holds", "true", true, 3, true}, Case{"never holds", "true", false, 6, false},
          Case{"switched off: never asked", "false", true, 3, false}}) {
        SCOPED_TRACE(c.name);
        SetRemote(RCParameterKey::open_ad_resume_on_off, c.resumeSwitch);
        // The overlay belongs to the "Game" scene, so each row loads it anew and starts with a
        // hidden one.
        Load("Game");
        engine::Time::SetTimeScale(0);  // real time: it runs while the game's time stands still
        LoadingResumeAppPanel* overlay = LoadingResumeAppPanel::Instance();
        ASSERT_NE(overlay, nullptr);
        ASSERT_FALSE(overlay->_objLoading->ActiveSelf());
        // Every report is kept, so a second call would show up in the size check.
        std::vector<std::pair<bool, double>> reports;
        bool upWhenReported = true;
        const double start = engine::Time::RealTime();
        overlay->Show([&] { return c.condition; },
                      [&](bool ok) {
                          reports.emplace_back(ok, engine::Time::RealTime() - start);
                          // The overlay's state is taken inside the callback, because the order of
                          // hiding and reporting is what the row checks.
                          upWhenReported = overlay->_objLoading->ActiveSelf();
                      });
        EXPECT_TRUE(overlay->_objLoading->ActiveSelf());
        // Eight seconds run past the longest wait of 6 s and leave room for an unwanted second
        // report.
        UiDriver::RunSeconds(8);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, c.result);
        EXPECT_NEAR(reports[0].second, c.reportAt, 0.05);
        EXPECT_EQ(upWhenReported, c.result) << "a failure hides first; a success stays up";
        // Time has to run again before the next row loads its scene.
        engine::Time::SetTimeScale(1);
    }
}

}  // namespace
