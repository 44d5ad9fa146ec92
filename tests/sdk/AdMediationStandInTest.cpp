/*
 * Checks the simulated ad mediation SDK that other tests and local runs rely on: its load and show
 * answers, its script file, the overlay of a full-screen ad and the placing of banner views. A
 * test scripts answers, makes a call and then steps the world with Run, because events come from
 * the main-thread queue on a later frame. Journal records the events of one format in the order
 * they arrive. Delays count in real time, so several tests set the time scale to 0 and expect the
 * same result. Without a script, a load fills after one second.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "sdk/admediation/AdMediationSdk.h"
#include "sdk/admediation/LocalAdMediation.h"
#include "sdk/common/LocalSdks.h"
#include "sdk/common/SimulatedFullScreenAd.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace sdk;
using namespace sdk::admediation;

// Every event of one full-screen format as "name@seconds of real time", each checked to arrive
// on the test's (main) thread from the main-thread queue, never inside the call that caused it.
class Journal {
public:
    // The listeners hold this journal and are not removed, so it must live as long as events can
    // still be delivered.
    explicit Journal(FullScreenAdEvents& events) {
        events.OnAdLoadedEvent.Add([this](const std::string&, const AdInfo&) { Note("loaded"); });
        events.OnAdLoadFailedEvent.Add([this](const std::string&, const ErrorInfo&) { Note("load failed"); });
        events.OnAdDisplayedEvent.Add([this](const std::string&, const AdInfo&) { Note("displayed"); });
        events.OnAdDisplayFailedEvent.Add(
            [this](const std::string&, const ErrorInfo&, const AdInfo&) { Note("display failed"); });
        events.OnAdHiddenEvent.Add([this](const std::string&, const AdInfo&) { Note("hidden"); });
        events.OnAdRevenuePaidEvent.Add([this](const std::string&, const AdInfo& info) {
            Note("revenue");
            revenue += info.Revenue;
        });
        events.OnAdReceivedRewardEvent.Add(
            [this](const std::string&, const Reward&, const AdInfo&) { Note("reward"); });
    }
    void Note(const std::string& what) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_FALSE(insideCall) << what << " came inside the call";
        // Rounds to the nearest tenth of a second: at 1.52 s the sum is 15.7, cut to 15, and the
        // entry reads "loaded@15".
        entries.push_back(what + "@" + std::to_string(static_cast<int>(engine::Time::RealTime() * 10 + 0.5)));
        names.push_back(what);
    }
    // Taken when the journal is built, so it has to be created on the test's own thread.
    std::thread::id mainThread = std::this_thread::get_id();
    // Set by a test around a call into the simulator; an event noted while it is true fails the
    // test.
    bool insideCall = false;
    std::vector<std::string> entries;  // with tenths of a second
    std::vector<std::string> names;
    double revenue = 0;
};

class AdMediationStandInTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pixel rectangles expected of the banner and MRec views are worked out for this size.
        engine::Screen::SetSize(1080, 2400);
    }
    void Run(double seconds) { engine::World::Current().RunFor(seconds, 100); }
    LocalAdMediation sim_;
};

TEST_F(AdMediationStandInTest, EachScriptedAnswerGivesItsEventsInOrderAfterItsRealTimeDelay) {
    struct Case {
        const char* name;
        LoadAnswer load;
        // Left empty for rows that test the load alone. A row with a show first loads an ad, and
        // its names and time then belong to the show.
        std::optional<ShowAnswer> show;
        std::vector<std::string> names;
        // Not looked at for the silent rows, which deliver no event to measure.
        int firstAt;  // tenths of a second after the call
    };
    const std::vector<Case> cases = {
        {"fill", {LoadOutcome::Fill, 1.5}, std::nullopt, {"loaded"}, 15},
        {"no fill", {LoadOutcome::NoFill, 0.5}, std::nullopt, {"load failed"}, 5},
        {"silent load", {LoadOutcome::Silent, 0.5}, std::nullopt, {}, 0},
        {"complete",
         {LoadOutcome::Fill, 0},
         ShowAnswer{ShowOutcome::Complete, 2, 1},
         {"displayed", "revenue", "reward", "hidden"},
         20},
        {"closed before the reward",
         {LoadOutcome::Fill, 0},
         ShowAnswer{ShowOutcome::ClosedBeforeReward, 1, 0},
         {"displayed", "revenue", "hidden"},
         10},
        {"display failure",
         {LoadOutcome::Fill, 0},
         ShowAnswer{ShowOutcome::DisplayFailure, 0.5, 0},
         {"display failed"},
         5},
        {"silent show", {LoadOutcome::Fill, 0}, ShowAnswer{ShowOutcome::Silent, 0.5, 0}, {}, 0},
    };
    // Each row runs again with game time stopped and must give the same events at the same real
    // times.
    for (float scale : {1.0f, 0.0f}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (scale == 0 ? " at time scale 0" : ""));
            // Gives each row a new world, so nothing queued by an earlier row can arrive in this
            // one. The time scale is set after it for that reason too.
            engine::World::Reset();
            engine::Time::SetTimeScale(scale);
            LocalAdMediation sim;
            Journal journal(sim.RewardedEvents());
            sim.Script(AdFormat::Rewarded).Loads.Push(c.load);
            if (c.show) sim.Script(AdFormat::Rewarded).Shows.Push(*c.show);
            journal.insideCall = true;
            sim.LoadRewardedAd("unit");
            journal.insideCall = false;
            if (c.show) {
                // Even a fill with no delay arrives on a later frame, so some frames have to pass
                // before the ad is ready.
                Run(0.1);
                ASSERT_TRUE(sim.IsRewardedAdReady("unit"));
                // Removes the "loaded" entry, which belongs to the preparation and not to the show
                // under test.
                journal.names.clear();
                journal.entries.clear();
                journal.insideCall = true;
                sim.ShowRewardedAd("unit", "btn_x", "");
                journal.insideCall = false;
                // The show uses up the ad at once, before its outcome is known, even when it will
                // fail or stay silent.
                EXPECT_FALSE(sim.IsRewardedAdReady("unit"));
            }
            const double start = engine::Time::RealTime();
            // Longer than the slowest row, "complete", whose delay of 2 s and length of 1 s end
            // after 3 s. For the silent rows it shows that nothing comes late.
            Run(4);
            EXPECT_EQ(journal.names, c.names);
            if (!journal.entries.empty()) {
                // Delivered on the first frame after the delay.
                const double first =
                    std::stod(journal.entries[0].substr(journal.entries[0].find('@') + 1)) / 10;
                // The entry is rounded to tenths, which alone can shift it by 0.05 s; the rest of
                // the tolerance is for the frame.
                EXPECT_NEAR(first - start, c.firstAt / 10.0, 0.06);
            }
        }
    }
}

TEST_F(AdMediationStandInTest, ALoadWhileOneRunsOrAnAdIsReadyStartsNothingAndTheDefaultFollowsTheQueue) {
    Journal journal(sim_.InterstitialEvents());
    sim_.Script(AdFormat::Interstitial).Loads.Push({LoadOutcome::NoFill, 1});
    sim_.LoadInterstitial("a");
    // The first load is still running, so this one is ignored: one failure is reported and one
    // load counted.
    sim_.LoadInterstitial("a");
    Run(1.2);
    EXPECT_EQ(journal.names, (std::vector<std::string>{"load failed"}));
    EXPECT_EQ(sim_.LoadsStarted(AdFormat::Interstitial), 1);
    // The queue is spent: the default fills after a second.
    sim_.LoadInterstitial("a");
    // Half a second is too early for the default answer, and 1.2 s in total is enough.
    Run(0.5);
    EXPECT_FALSE(sim_.IsInterstitialReady("a"));
    Run(0.7);
    EXPECT_TRUE(sim_.IsInterstitialReady("a"));
    // An ad is ready, so this load neither counts as started nor sends a second "loaded".
    sim_.LoadInterstitial("a");
    Run(1.2);
    EXPECT_EQ(sim_.LoadsStarted(AdFormat::Interstitial), 2);
    EXPECT_EQ(journal.names, (std::vector<std::string>{"load failed", "loaded"}));
}

TEST_F(AdMediationStandInTest, AShowWithNothingLoadedFailsToDisplay) {
    Journal journal(sim_.AppOpenEvents());
    sim_.ShowAppOpenAd("aoa", "", "");
    Run(0.1);
    EXPECT_EQ(journal.names, (std::vector<std::string>{"display failed"}));
}

TEST_F(AdMediationStandInTest, StartsOnceWithTheCountryCodeAndTellsTheDensity) {
    sim_.SetCountryCode("VN");
    sim_.SetInitializeDelay(0.5);
    std::vector<std::string> starts;
    sim_.OnSdkInitializedEvent().Add([&](const SdkConfiguration& c) { starts.push_back(c.CountryCode); });
    sim_.InitializeSdk();
    // The second call comes before the first has finished, and still only one event may be sent.
    sim_.InitializeSdk();
    EXPECT_FALSE(sim_.IsInitialized());
    Run(0.6);
    EXPECT_TRUE(sim_.IsInitialized());
    EXPECT_EQ(starts, (std::vector<std::string>{"VN"}));
    // The density reported on this screen until one is set; a set value then replaces it.
    EXPECT_FLOAT_EQ(sim_.GetScreenDensity(), 3.0f);
    sim_.SetScreenDensity(2.5f);
    EXPECT_FLOAT_EQ(sim_.GetScreenDensity(), 2.5f);
}

TEST_F(AdMediationStandInTest, AnEventRemovedByItsTokenOrByAnEarlierListenerIsNotCalled) {
    int calls = 0;
    auto& loaded = sim_.InterstitialEvents().OnAdLoadedEvent;
    int second = 0;
    // The listener reads second when it is called, not when it is added, so it finds the token
    // that the next line stores. Removing a listener while the event is being delivered must take
    // effect in that same delivery.
    loaded.Add([&](const std::string&, const AdInfo&) { loaded.Remove(second); });
    second = loaded.Add([&](const std::string&, const AdInfo&) { ++calls; });
    const int third = loaded.Add([&](const std::string&, const AdInfo&) { ++calls; });
    loaded.Remove(third);
    sim_.LoadInterstitial("a");
    Run(1.1);
    EXPECT_EQ(calls, 0);
}

TEST_F(AdMediationStandInTest, TheScriptFileSetsEveryFormatAndABadOneLeavesTheDefaults) {
    test::TempDirectory dir;
    const auto path = (dir.Path() / LocalAdMediation::kDefaultFileName).string();
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the simulator reads it.
    auto write = [&](const std::string& text) { std::ofstream(path, std::ios::trunc) << text; };

    // No file: loads fill.
    LocalSdks::Install(dir.Path());
    auto& installed = AdMediationSdk::Get();
    installed.LoadInterstitial("a");
    Run(1.1);
    EXPECT_TRUE(installed.IsInterstitialReady("a"));

    // An answer may be a bare name or an object with its own delay. Both forms stand in one list
    // here and must keep their order.
    write(R"({"country_code": "VN", "density": 2,
              "rewarded": {"load": ["no_fill", {"answer": "fill", "delay": 0.2}],
                           "show": [{"answer": "complete", "delay": 0.1, "length": 0.3}],
                           "show_default": "display_failure", "revenue": 0.25}})");
    auto sim = LocalAdMediation::FromFile(path);
    EXPECT_EQ(sim->GetSdkConfiguration().CountryCode, "VN");
    EXPECT_FLOAT_EQ(sim->GetScreenDensity(), 2.0f);
    AdScript& rewarded = sim->Script(AdFormat::Rewarded);
    EXPECT_EQ(rewarded.Loads.Queue().size(), 2u);
    EXPECT_EQ(rewarded.Loads.Queue()[1], (LoadAnswer{LoadOutcome::Fill, 0.2}));
    EXPECT_EQ(rewarded.Shows.Queue()[0], (ShowAnswer{ShowOutcome::Complete, 0.1, 0.3}));
    // The default is kept apart from the queue and applies once the queued answers are used up.
    EXPECT_EQ(rewarded.Shows.Default().Outcome, ShowOutcome::DisplayFailure);
    EXPECT_DOUBLE_EQ(rewarded.Revenue, 0.25);

    struct Bad {
        const char* text;
        const char* field;
        const char* reason;
    };
    // Each row gives the field to be named in the log, with the position in a list counted from 0,
    // and a part of the reason.
    const std::vector<Bad> bad = {
        {R"({"interstitial": {"load": ["full"]}})", "interstitial.load[0]", "'full' is not one of"},
        {R"({"mrec": {"show": [{"answer": "complete", "delay": -1}]}})", "mrec.show[0].delay", "seconds"},
        {R"({"density": 0})", "density", "above 0"},
        {R"({"banner": {"load": "fill"}})", "banner.load", "a list of answers"},
        {R"({"country_code": "VN", )", "", "not valid JSON"},
        // Too large for a double: an out-of-range error of the parser, not a syntax error.
        {R"({"density": 1e99999})", "", "not valid JSON"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        write(b.text);
        // Without this, the last error read below could be that of an earlier row.
        LogSink().Clear();
        auto fallback = LocalAdMediation::FromFile(path);
        ASSERT_FALSE(LogSink().Messages(engine::LogLevel::Error).empty());
        const std::string error = LogSink().Messages(engine::LogLevel::Error).back();
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(b.field), std::string::npos) << error;
        EXPECT_NE(error.find(b.reason), std::string::npos) << error;
        // A bad file is dropped as a whole: the fifth row contains "VN", yet the country stays at
        // the default "US".
        EXPECT_EQ(fallback->GetSdkConfiguration().CountryCode, "US");
        EXPECT_TRUE(fallback->Script(AdFormat::Interstitial).Loads.Queue().empty());
    }
    // Takes out the simulator that LocalSdks installed, so it does not stay in place for the next
    // test.
    AdMediationSdk::Install(nullptr);
}

TEST_F(AdMediationStandInTest, TheViewerClosesTheOverlayAfterTwoSecondsAndEarnsTheRewardAtTheCountdown) {
    // The taps on the close button go through the event system, so one has to exist in the world.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    for (bool waitForReward : {false, true}) {
        SCOPED_TRACE(waitForReward ? "watched to the end" : "closed early");
        LocalAdMediation sim;
        Journal journal(sim.RewardedEvents());
        sim.LoadRewardedAd("r");
        Run(1.1);
        journal.names.clear();
        // No answer is scripted for this show, so the ad opens as an overlay and stays until the
        // viewer closes it.
        sim.ShowRewardedAd("r", "btn_spin", "");
        Run(0.1);
        SimulatedFullScreenAd* overlay = SimulatedFullScreenAd::Current();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->Format(), "Rewarded");
        EXPECT_EQ(overlay->Placement(), "btn_spin");
        // A tenth of a second after opening, the close button cannot be tapped yet.
        EXPECT_FALSE(testing_support::UiDriver::Tap(SimulatedFullScreenAd::kCloseButtonName));
        engine::Time::SetTimeScale(0);  // the countdown runs on real time
        // With the 0.1 s already run, the close comes after 2.1 s, before the reward is earned, or
        // after 5.1 s, when the countdown has ended.
        Run(waitForReward ? 5.0 : 2.0);
        ASSERT_TRUE(testing_support::UiDriver::Tap(SimulatedFullScreenAd::kCloseButtonName));
        Run(0.1);
        EXPECT_EQ(SimulatedFullScreenAd::Current(), nullptr);
        // The reward is sent before the ad is hidden, so a game may decide in its hidden handler
        // whether the reward was earned.
        EXPECT_EQ(journal.names, waitForReward
                                     ? (std::vector<std::string>{"displayed", "revenue", "reward", "hidden"})
                                     : (std::vector<std::string>{"displayed", "revenue", "hidden"}));
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(AdMediationStandInTest, AnOverlayThatOutlivesItsSimulatorEndsQuietly) {
    // The overlay belongs to the world and not to the simulator, so it is still open when the
    // inner block ends and the simulator is destroyed.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    {
        LocalAdMediation sim;
        sim.Script(AdFormat::Rewarded).Loads.Push({LoadOutcome::Fill, 0});
        sim.LoadRewardedAd("r");
        Run(0.1);
        sim.ShowRewardedAd("r", "p", "");
        Run(0.1);
        ASSERT_NE(SimulatedFullScreenAd::Current(), nullptr);
    }
    Run(5.5);  // the countdown ends with nobody to pay
    ASSERT_TRUE(testing_support::UiDriver::Tap(SimulatedFullScreenAd::kCloseButtonName));
    Run(0.1);
    EXPECT_EQ(SimulatedFullScreenAd::Current(), nullptr);
    // No event may be left waiting for the simulator that is gone.
    EXPECT_EQ(engine::MainThreadQueue::Pending(), 0u);
}

TEST_F(AdMediationStandInTest, ViewsAreDrawnWhereAskedAndRefreshWithTheNextLoadAnswer) {
    sim_.SetScreenDensity(3.0f);
    std::vector<std::string> banner;
    sim_.BannerEvents().OnAdLoadedEvent.Add(
        [&](const std::string&, const AdInfo&) { banner.push_back("loaded"); });
    sim_.BannerEvents().OnAdLoadFailedEvent.Add(
        [&](const std::string&, const ErrorInfo&) { banner.push_back("failed"); });
    sim_.BannerEvents().OnAdRevenuePaidEvent.Add(
        [&](const std::string&, const AdInfo&) { banner.push_back("revenue"); });
    // The first answer serves the load started by CreateBanner, the second the refresh.
    sim_.Script(AdFormat::Banner).Loads.Push({LoadOutcome::Fill, 0});
    sim_.Script(AdFormat::Banner).Loads.Push({LoadOutcome::NoFill, 0});
    // Set before the banner exists; the value must still be found on the view created afterwards.
    sim_.SetBannerExtraParameter("b", "adaptive_banner", "false");
    sim_.CreateBanner("b", AdViewPosition::BottomCenter, false);
    Run(0.1);
    EXPECT_FALSE(sim_.DrawnViewRect(AdFormat::Banner, "b"));  // loaded, not shown
    sim_.UpdateBannerPosition("b", AdViewPosition::TopCenter);
    sim_.ShowBanner("b");
    Run(0.1);
    // At density 3 the banner of 320 by 50 dp is 960 by 150 pixels. Centred it starts at (1080 -
    // 960) / 2 = 60, and at the top at 2400 - 150 = 2250, as y counts from the bottom edge.
    EXPECT_EQ(sim_.DrawnViewRect(AdFormat::Banner, "b"), (engine::Rect{60, 2250, 960, 150}));
    EXPECT_EQ(sim_.FindView(AdFormat::Banner, "b")->ExtraParameters.at("adaptive_banner"), "false");
    Run(LocalAdMediation::kViewRefreshSeconds);
    // The revenue follows once the loaded banner is shown, and the refresh then takes the scripted
    // failure.
    EXPECT_EQ(banner, (std::vector<std::string>{"loaded", "revenue", "failed"}));
    sim_.HideBanner("b");
    EXPECT_FALSE(sim_.DrawnViewRect(AdFormat::Banner, "b"));

    struct Place {
        const char* name;
        std::optional<AdViewPosition> named;
        engine::Vector2 dp;
        engine::Rect pixels;
    };
    // The MRec of 300 by 250 dp is 900 by 750 pixels, and centred it lies at y = (2400 - 750) / 2
    // = 825. A custom place is given in dp from the top left: 30 gives x = 90, and 450 gives 1350
    // pixels from the top, so y = 2400 - 1350 - 750 = 300.
    const std::vector<Place> places = {
        {"top centre", AdViewPosition::TopCenter, {}, {90, 1650, 900, 750}},
        {"centre", AdViewPosition::Centered, {}, {90, 825, 900, 750}},
        {"bottom centre", AdViewPosition::BottomCenter, {}, {90, 0, 900, 750}},
        {"custom", std::nullopt, {30, 450}, {90, 300, 900, 750}},
    };
    sim_.CreateMRec("m", AdViewPosition::BottomCenter);
    sim_.ShowMRec("m");
    // Long enough for the default fill, which takes a second; the view is drawn only once loaded.
    Run(1.1);
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        if (p.named)
            sim_.UpdateMRecPosition("m", *p.named);
        else
            sim_.UpdateMRecPosition("m", p.dp.x, p.dp.y);
        Run(0.05);
        EXPECT_EQ(sim_.DrawnViewRect(AdFormat::MRec, "m"), p.pixels);
    }
    sim_.DestroyMRec("m");
    EXPECT_EQ(sim_.FindView(AdFormat::MRec, "m"), nullptr);
}

}  // namespace
