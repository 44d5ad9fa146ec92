/*
 * Runs MaxMediation, started through AdsService, against a simulated mediation SDK and checks what
 * each ad format answers to its caller, what it reports to the two trackers and when it loads
 * again. Load and show answers are queued per format and used up in order, after which the
 * format's default answer applies; the load answers have to be queued before Start, because
 * loading begins as soon as the SDK is up. Table-driven tests rebuild the whole fixture for each
 * case, so that no ad, timer or event is carried over. Time is simulated: retry waits follow game
 * time, while the call times are recorded in real time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/UserData.h"
#include "game/content/MRecCollapsibleTemplate.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/MediationFactory.h"
#include "game/services/core/VariableDefineService.h"
#include "game/services/max/MaxMRec.h"
#include "game/services/max/MaxMRecCollapsible.h"
#include "game/services/max/MaxMediation.h"
#include "tests/game/services/ServicesTest.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace Zelk::Service;
using sdk::LoadAnswer;
using sdk::LoadOutcome;
using sdk::ShowAnswer;
using sdk::ShowOutcome;
using sdk::admediation::AdFormat;
using Names = std::vector<std::string>;

class MaxMediationTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // 1080 by 2400 pixels at density 3 is 360 by 800 dp; the ad rectangles expected further
        // down follow from these numbers.
        engine::Screen::SetSize(1080, 2400);
        adMediation_->SetScreenDensity(3.0f);
        // Both the factory entry and the choice of main mediation are in place before the services
        // are created.
        MediationFactory::Register(IAAMediationFlag::Max, [](engine::GameObject& owner) -> IMediation* {
            return owner.AddComponent<MaxMediation>();
        });
        Settings().MainMediation = IAAMediationFlag::Max;
        CreateServices();
    }
    // The facade with the network started (its SDK answers in the next frame).
    MaxMediation* Start() {
        AdsService* ads = AdsService::Instance();
        auto* max = dynamic_cast<MaxMediation*>(ads->MainMediation());
        // An ASSERT cannot be used here, since it returns without a value and this function has to
        // return a pointer.
        EXPECT_NE(max, nullptr);
        ads->Initialize();
        Run(0.1);
        return max;
    }
    sdk::AdScript& Script(AdFormat format) { return adMediation_->Script(format); }
    // Names come in the order of reporting, and the tests compare whole lists, so a surplus or
    // misplaced event fails too.
    Names Analytics() const {
        Names out;
        for (const auto& e : analytics_->Events()) out.push_back(e.Name);
        return out;
    }
    Names Attribution() const {
        Names out;
        // A payment is told apart by its Revenue field and not by its name.
        for (const auto& c : attribution_->Calls()) out.push_back(c.Revenue ? "revenue" : c.EventName);
        return out;
    }
    void ClearTrackers() {
        analytics_->ClearEvents();
        attribution_->ClearCalls();
    }
};

// What the three full-screen formats differ in, so that one test body can serve them all. A row
// holds the calls to make and the names its events are expected to have.
struct FullScreen {
    const char* name;
    AdFormat format;
    IaaFormatType flag;
    std::function<void(MaxMediation&, AdCallback)> show;
    std::function<bool(MaxMediation&)> ready;
    // Joined with "_loaded", "_display" or "_load_failed" to give the event names.
    const char* analytics;  // event prefix
    const char* attributionDisplayed;
    const char* attributionLoadFailed;  // none: ""
};

// The order of the rows matters: result arrays list their values as interstitial, rewarded,
// app-open, and one test uses the AdFormat value itself as the index. The table is static, so
// references to its rows stay valid.
const std::vector<FullScreen>& FullScreens() {
    static const std::vector<FullScreen> formats = {
        {"interstitial", AdFormat::Interstitial, IaaFormatType::Interstitial,
         [](MaxMediation& m, AdCallback cb) { m.ShowInterstitialAd(std::move(cb), "hide_complete"); },
         [](MaxMediation& m) { return m.IsInterstitialReady(); }, "ad_inter", "af_inters_displayed",
         "af_inters_load_fail"},
        {"rewarded", AdFormat::Rewarded, IaaFormatType::Reward,
         [](MaxMediation& m, AdCallback cb) { m.ShowRewardAd(std::move(cb), "btn_x"); },
         [](MaxMediation& m) { return m.IsRewardReady(); }, "ad_reward", "af_rewarded_displayed",
         "af_rewarded_load_fail"},
        {"app-open", AdFormat::AppOpen, IaaFormatType::Aoa,
         [](MaxMediation& m, AdCallback cb) { m.ShowAppOpenAd(std::move(cb), ""); },
         [](MaxMediation& m) { return m.IsAppOpenReady(); }, "ad_aoa", "af_appopen_displayed", ""},
    };
    return formats;
}

// Crosses six outcomes with three formats. For each pair it checks the value given to the
// callback, the events sent to both trackers, and that nothing more arrives afterwards.
TEST_F(MaxMediationTest, EachFullScreenFormatCompletesOnceWithWhatItsAdDid) {
    enum class Answer { Complete, NoFill, DisplayFailure, Silent, ClosedBeforeReward, LateAfterDestroy };
    struct Case {
        const char* name;
        Answer answer;
        // Per format: interstitial, rewarded, app-open; none while pending.
        std::array<std::optional<bool>, 3> value;
    };
    // The rewarded column differs in one case only: an ad closed before its reward answers false,
    // while the other two formats have no reward to miss and answer true.
    const std::vector<Case> cases = {
        {"fill, then the ad runs to its end", Answer::Complete, {true, true, true}},
        {"no fill", Answer::NoFill, {false, false, false}},
        {"display failure", Answer::DisplayFailure, {false, false, false}},
        {"silent show", Answer::Silent, {std::nullopt, std::nullopt, std::nullopt}},
        {"closed before the reward", Answer::ClosedBeforeReward, {true, false, true}},
        {"late answer after the mediation is destroyed",
         Answer::LateAfterDestroy,
         {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        for (size_t f = 0; f < FullScreens().size(); ++f) {
            const FullScreen& format = FullScreens()[f];
            SCOPED_TRACE(std::string(c.name) + ", " + format.name);
            // The framework has already run SetUp for the test, so each round first tears that
            // fixture down. The last round leaves a live one for the framework's own TearDown.
            TearDown();
            SetUp();
            Settings().MaxAndroid.IaaFormats = format.flag;  // the other formats' events stay out
            if (c.answer == Answer::NoFill) Script(format.format).Loads.Push({LoadOutcome::NoFill, 0});
            // No fill and the late answer also map to Complete. For no fill it makes no
            // difference, because no ad is there to be shown.
            const ShowOutcome outcome = c.answer == Answer::DisplayFailure ? ShowOutcome::DisplayFailure
                                        : c.answer == Answer::Silent       ? ShowOutcome::Silent
                                        : c.answer == Answer::ClosedBeforeReward
                                            ? ShowOutcome::ClosedBeforeReward
                                            : ShowOutcome::Complete;
            // A normal show needs 0.2 + 0.3 = 0.5 s and ends within the 1 s run below. The late
            // one answers only after 1.0 s, long after the mediation has been destroyed.
            Script(format.format)
                .Shows.Push({outcome, c.answer == Answer::LateAfterDestroy ? 1.0 : 0.2, 0.3});
            MaxMediation* max = Start();
            Run(2);
            EXPECT_EQ(format.ready(*max), c.answer != Answer::NoFill);

            std::vector<bool> values;
            format.show(*max, [&values](bool v) { values.push_back(v); });
            // Asking for the show makes the format unready at once, before the ad has answered.
            EXPECT_FALSE(format.ready(*max));
            if (c.answer == Answer::LateAfterDestroy) {
                // From here on max points to a destroyed object and must not be used in the rest
                // of the round.
                engine::DestroyImmediate(AdsService::Instance()->GetGameObject());
                // Drops the load event from before the destruction, so the lists expected for this
                // case are empty.
                ClearTrackers();
            }
            Run(1);
            // A value means exactly one callback with that value; nullopt means that the callback
            // has not run.
            if (c.value[f])
                EXPECT_EQ(values, std::vector<bool>{*c.value[f]});
            else
                EXPECT_TRUE(values.empty());

            const std::string prefix = format.analytics;
            Names analytics, attribution;
            switch (c.answer) {
                case Answer::Complete:
                // Closing early costs the reward but not the impression, so the events equal those
                // of a complete show.
                case Answer::ClosedBeforeReward:
                    analytics = {prefix + "_loaded", prefix + "_display", "ad_impression"};
                    attribution = {format.attributionDisplayed, "revenue"};
                    break;
                case Answer::NoFill:
                    analytics = {prefix + "_load_failed"};
                    // Tests the first character: the app-open row has an empty name and expects no
                    // attribution event for a failed load.
                    if (*format.attributionLoadFailed) attribution = {format.attributionLoadFailed};
                    break;
                case Answer::DisplayFailure:
                // Neither a failed nor a silent show adds an event of its own; the load is all
                // that was reported.
                case Answer::Silent:
                    analytics = {prefix + "_loaded"};
                    break;
                case Answer::LateAfterDestroy:
                    break;
            }
            EXPECT_EQ(Analytics(), analytics);
            EXPECT_EQ(Attribution(), attribution);
            if (c.answer == Answer::Complete) {
                // The last event is the ad_impression, and its revenue must equal the amount sent
                // to attribution.
                EXPECT_DOUBLE_EQ(analytics_->Events().back().Parameters[4].Number(),
                                 sdk::AdScript::kDefaultRevenue);
                EXPECT_DOUBLE_EQ(attribution_->Calls().back().Revenue->EventRevenue,
                                 sdk::AdScript::kDefaultRevenue);
            }
            Run(3);  // a late answer finds nothing to complete
            EXPECT_EQ(values.size(), c.value[f] ? 1u : 0u);
        }
    }
}

TEST_F(MaxMediationTest, FailedLoadsWaitLongerEachTimeOnGameTimeAndASuccessResetsTheWait) {
    // The queue holds five failures, one fill and one more failure; the last one shows whether the
    // wait starts over.
    for (int i = 0; i < 5; ++i) Script(AdFormat::Interstitial).Loads.Push({LoadOutcome::NoFill, 0});
    Script(AdFormat::Interstitial).Loads.Push({LoadOutcome::Fill, 0});
    Script(AdFormat::Interstitial).Loads.Push({LoadOutcome::NoFill, 0});
    Script(AdFormat::Interstitial).Shows.Push({ShowOutcome::Complete, 0, 0});
    MaxMediation* max = Start();
    // A reference to the live list, so later size checks see new calls without fetching it again.
    const auto& calls = adMediation_->LoadCalls(AdFormat::Interstitial);
    // Loads fall at about 0, 2, 6, 14 and 30 s. This stops at 32 s, with the sixth not due before
    // 30 + 32 = 62 s of game time.
    Run(1 + 2 + 4 + 8 + 16 + 1);
    ASSERT_EQ(calls.size(), 5u);
    // Time frozen: the sixth load waits.
    engine::Time::SetTimeScale(0);
    Run(100);
    EXPECT_EQ(calls.size(), 5u);
    engine::Time::SetTimeScale(1);
    // Game time goes on from about 32 to 64 s and passes the sixth load at 62 s.
    Run(32);
    ASSERT_EQ(calls.size(), 6u);
    const std::vector<double> waits = {2, 4, 8, 16};
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(calls[i + 1] - calls[i], waits[i], 0.1) << i;
    EXPECT_NEAR(calls[5] - calls[4], 32 + 100, 0.1);  // 32 s of game time, plus the frozen 100 s
    EXPECT_TRUE(max->IsInterstitialReady());
    // A null callback is allowed. The show ends at once and brings the seventh load, which fails.
    max->ShowInterstitialAd(nullptr, "p");
    // Half a second to the reload plus a 2 s wait fits into 3 s; a wait that had gone on growing
    // would not.
    Run(3);
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_NEAR(calls[7] - calls[6], 2, 0.1);  // the failure after a success waits 2 s again
}

// Each case names one event of a show and states whether a load call must follow it by 0.5 s.
// Rewarded reloads after both display and close, the interstitial after close or failure, app-open
// after display only.
TEST_F(MaxMediationTest, AShowReloadsHalfASecondAfterTheEventsThatFreeTheFormat) {
    struct Case {
        const char* name;
        AdFormat format;
        ShowAnswer answer;
        const char* event;  // after which a load call comes 0.5 s later, or none
        bool reloads;
    };
    const std::vector<Case> cases = {
        {"interstitial display failure",
         AdFormat::Interstitial,
         {ShowOutcome::DisplayFailure, 0, 0},
         "failed",
         true},
        {"interstitial hidden", AdFormat::Interstitial, {ShowOutcome::Complete, 0, 3}, "hidden", true},
        {"interstitial displayed", AdFormat::Interstitial, {ShowOutcome::Complete, 0, 3}, "displayed", false},
        {"rewarded displayed", AdFormat::Rewarded, {ShowOutcome::Complete, 0, 3}, "displayed", true},
        {"rewarded hidden", AdFormat::Rewarded, {ShowOutcome::Complete, 0, 3}, "hidden", true},
        {"app-open displayed", AdFormat::AppOpen, {ShowOutcome::Complete, 0, 3}, "displayed", true},
        {"app-open hidden", AdFormat::AppOpen, {ShowOutcome::Complete, 0, 3}, "hidden", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Script(c.format).Loads.Push({LoadOutcome::Fill, 0});
        // The reload gets no answer, so no failure can start a retry whose call might be mistaken
        // for the one looked for.
        Script(c.format).Loads.SetDefault({LoadOutcome::Silent, 0});  // a reload never ends
        Script(c.format).Shows.Push(c.answer);
        MaxMediation* max = Start();
        Run(1);
        auto& events = c.format == AdFormat::Interstitial ? adMediation_->InterstitialEvents()
                       : c.format == AdFormat::Rewarded   ? adMediation_->RewardedEvents()
                                                          : adMediation_->AppOpenEvents();
        // Below zero means the event never came, which the ASSERT after the run catches.
        double at = -1;
        const std::string event = c.event;
        events.OnAdDisplayedEvent.Add([&](const std::string&, const sdk::admediation::AdInfo&) {
            if (event == "displayed") at = engine::Time::RealTime();
        });
        events.OnAdHiddenEvent.Add([&](const std::string&, const sdk::admediation::AdInfo&) {
            if (event == "hidden") at = engine::Time::RealTime();
        });
        events.OnAdDisplayFailedEvent.Add(
            [&](const std::string&, const sdk::admediation::ErrorInfo&, const sdk::admediation::AdInfo&) {
                if (event == "failed") at = engine::Time::RealTime();
            });
        // Uses the enum value as the row number, which holds only while the table follows the
        // order of AdFormat.
        FullScreens()[static_cast<int>(c.format)].show(*max, nullptr);
        // Covers the 3 s the ad stays up and the half second after its close.
        Run(5);
        ASSERT_GE(at, 0);
        // Only loads within 0.05 s of the expected moment count. A rewarded ad displayed at t and
        // hidden at t + 3 loads at t + 0.5 and t + 3.5, and the "displayed" case must see just the
        // first.
        int near = 0;
        for (double t : adMediation_->LoadCalls(c.format))
            if (t > at && std::abs(t - at - 0.5) < 0.05) ++near;
        EXPECT_EQ(near, c.reloads ? 1 : 0);
    }
}

// Checks that a callback belongs to its own show: a finished one is not called again by the next,
// and a pending one is settled when another show follows.
TEST_F(MaxMediationTest, OnlyTheShowThatEndsGetsItsAnswer) {
    Script(AdFormat::Interstitial).Shows.Push({ShowOutcome::DisplayFailure, 0, 0});
    Script(AdFormat::Interstitial).Shows.Push({ShowOutcome::Complete, 0.2, 0.2});
    // The first rewarded show never reports anything, so its callback stays open until the second
    // show.
    Script(AdFormat::Rewarded).Shows.Push({ShowOutcome::Silent, 0, 0});
    Script(AdFormat::Rewarded).Shows.Push({ShowOutcome::Complete, 0.2, 0.2});
    MaxMediation* max = Start();
    Run(2);
    Names answers;
    max->ShowInterstitialAd([&](bool v) { answers.push_back(std::string("A ") + (v ? "true" : "false")); },
                            "a");
    Run(2);  // A failed; the reload fills
    max->ShowInterstitialAd([&](bool v) { answers.push_back(std::string("B ") + (v ? "true" : "false")); },
                            "b");
    Run(1);
    // A appears once, so its callback was not kept and run again when B ended.
    EXPECT_EQ(answers, (Names{"A false", "B true"}));

    answers.clear();
    max->ShowRewardAd([&](bool v) { answers.push_back(std::string("first ") + (v ? "true" : "false")); },
                      "one");
    Run(1);
    EXPECT_TRUE(answers.empty());
    // The silent show has sent no event that could start a reload, so the test loads the next ad
    // by hand.
    max->Reward()->LoadAd();
    Run(1.5);
    ASSERT_TRUE(max->IsRewardReady());
    max->ShowRewardAd([&](bool v) { answers.push_back(std::string("second ") + (v ? "true" : "false")); },
                      "two");
    Run(1);
    // The open callback gets false, and gets it before the second show delivers its own result.
    EXPECT_EQ(answers, (Names{"first false", "second true"}));
}

TEST_F(MaxMediationTest, BannerAndMRecStandWhereTheirPositionSays) {
    MaxMediation* max = Start();
    Run(2);
    EXPECT_TRUE(max->IsBannerReady());
    EXPECT_TRUE(max->IsMrecReady());
    auto* mrec = dynamic_cast<MaxMRec*>(max->MRec());
    ASSERT_NE(mrec, nullptr);
    // In dp: (360 - 300) / 2 = 30 from the left, and 800 - 250 - 100 = 450 from the top, which
    // leaves 100 dp below the 300 by 250 box.
    EXPECT_FLOAT_EQ(mrec->mrecBottomX, 30);
    EXPECT_FLOAT_EQ(mrec->mrecBottomY, 450);
    const std::string banner = Settings().MaxAndroid.BannerUnitID, box = Settings().MaxAndroid.MRecUnitID;
    struct Case {
        AdPosition position;
        engine::Rect banner;  // pixels from the bottom left
        engine::Rect mrec;
    };
    // The banner is 320 by 50 dp, or 960 by 150 pixels, so its left edge is (1080 - 960) / 2 = 60;
    // for the 900 pixel wide MREC it is 90. Heights work alike: the top banner starts at 2400 -
    // 150 = 2250, the centred one at 1125.
    const engine::Rect bottomBanner{60, 0, 960, 150}, bottomMRec{90, 0, 900, 750};
    const std::vector<Case> cases = {
        {AdPosition::Top, {60, 2250, 960, 150}, {90, 1650, 900, 750}},
        {AdPosition::Center, {60, 1125, 960, 150}, {90, 825, 900, 750}},
        {AdPosition::Bottom, bottomBanner, bottomMRec},
        // The custom MREC's lower edge stands 100 dp above the bottom.
        {AdPosition::Custom, bottomBanner, {90, 300, 900, 750}},
        {AdPosition::Collapsible, bottomBanner, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        max->ShowBannerAd(c.position);
        EXPECT_TRUE(max->Banner()->IsShowing());
        EXPECT_EQ(adMediation_->DrawnViewRect(AdFormat::Banner, banner), c.banner);
        // ShowMrecAd is not called for the collapsible position, so the empty rectangle in that
        // row is never compared.
        if (c.position != AdPosition::Collapsible) {
            max->ShowMrecAd(c.position);
            EXPECT_TRUE(max->IsShowingMRec());
            EXPECT_EQ(adMediation_->DrawnViewRect(AdFormat::MRec, box), c.mrec);
        }
        max->HideBanner();
        max->HideMrec();
        // DrawnViewRect gives an empty optional for a view that is not drawn.
        EXPECT_FALSE(adMediation_->DrawnViewRect(AdFormat::Banner, banner));
        EXPECT_FALSE(adMediation_->DrawnViewRect(AdFormat::MRec, box));
        EXPECT_FALSE(max->IsShowingMRec());
    }
    // Hiding does not destroy the view: it can still be found after the loop, with its settings
    // intact.
    const auto* view = adMediation_->FindView(AdFormat::Banner, banner);
    EXPECT_EQ(view->ExtraParameters.at("adaptive_banner"), "false");
    EXPECT_EQ(view->Background, engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(view->Adaptive);
}

TEST_F(MaxMediationTest, ViewsReportALoadFailureOnlyBeforeTheirFirstLoadAndMRecRevenueOnlyToAnalytics) {
    // The banner fails, fills and fails again. Only the first failure may be reported, since the
    // third answer comes when an ad is already there.
    Script(AdFormat::Banner).Loads.Push({LoadOutcome::NoFill, 0});
    Script(AdFormat::Banner).Loads.Push({LoadOutcome::Fill, 0});
    Script(AdFormat::Banner).Loads.Push({LoadOutcome::NoFill, 0});
    // The MREC fills first, so its later failure must stay out of the events.
    Script(AdFormat::MRec).Loads.Push({LoadOutcome::Fill, 0});
    Script(AdFormat::MRec).Loads.Push({LoadOutcome::NoFill, 0});
    Settings().MaxAndroid.IaaFormats = IaaFormatType::Banner | IaaFormatType::MRec;
    MaxMediation* max = Start();
    Run(1);
    EXPECT_FALSE(max->IsBannerReady());
    // Banner and MREC load again by themselves at the refresh interval; two intervals bring the
    // banner's fill and its second failure.
    Run(2 * sdk::admediation::LocalAdMediation::kViewRefreshSeconds);
    // The failed refresh does not take away the ad that was loaded before it.
    EXPECT_TRUE(max->IsBannerReady());
    EXPECT_TRUE(max->IsMrecReady());
    EXPECT_EQ(Analytics(), (Names{"ad_banner_load_failed", "ad_mrec_loaded", "ad_banner_loaded"}));
    // Failed and successful loads of these views go to analytics alone.
    EXPECT_EQ(Attribution(), Names{});
    ClearTrackers();
    max->ShowMrecAd(AdPosition::Custom);
    Run(0.1);
    EXPECT_EQ(Analytics(), (Names{"ad_mrec_display", "ad_impression"}));
    // No "revenue" here, although analytics has the ad_impression; the banner below sends both.
    EXPECT_EQ(Attribution(), (Names{"af_mrec_displayed"}));
    ClearTrackers();
    max->ShowBannerAd(AdPosition::Bottom);
    Run(0.1);
    EXPECT_EQ(Analytics(), (Names{"ad_banner_display", "ad_impression"}));
    EXPECT_EQ(Attribution(), (Names{"af_banner_displayed", "revenue"}));
}

// First breaks one condition at a time and expects the banner alone, then shows the overlay twice:
// once it runs out its life time, once its button closes it.
TEST_F(MaxMediationTest, TheCollapsibleShowsOnlyWhenAllowedAndGoesAfterItsLifeTimeOrItsClose) {
    MRecCollapsibleTemplate::Register();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    MaxMediation* max = Start();
    Run(2);
    auto* overlay = dynamic_cast<MaxMRecCollapsible*>(max->MRecCollapsible());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetGameObject()->GetName(), "[MRecCollapsible]");
    EXPECT_FALSE(overlay->_goMRecCollapsibleContent->ActiveSelf());
    const std::string banner = Settings().MaxAndroid.BannerUnitID, box = Settings().MaxAndroid.MRecUnitID;
    AdsService* ads = AdsService::Instance();
    // The three values are, in order, the overlay's content, the MREC and the banner, each true
    // when it can be seen.
    auto shown = [&] {
        return std::vector<bool>{overlay->_goMRecCollapsibleContent->ActiveInHierarchy(),
                                 adMediation_->DrawnViewRect(AdFormat::MRec, box).has_value(),
                                 adMediation_->DrawnViewRect(AdFormat::Banner, banner).has_value()};
    };
    auto bannerDisplays = [&] {
        int n = 0;
        for (const auto& name : Analytics()) n += name == "ad_banner_display";
        return n;
    };

    struct NotAllowed {
        const char* name;
        std::function<void()> make;
    };
    // Each case leaves just one condition unmet. The last two set level 3 first, because the case
    // before them left the level at 2.
    const std::vector<NotAllowed> notAllowed = {
        {"below the start level", [] { UserData::SetCurrentLevel(2); }},
        {"a native interstitial up",
         [&] {
             UserData::SetCurrentLevel(3);
             max->SetIsShowingNativeInterstitial(true);
         }},
        {"switched off remotely",
         [&] {
             UserData::SetCurrentLevel(3);
             SetRemote(RCParameterKey::mrec_collap_ad_on_off, "false");
         }},
    };
    for (const auto& n : notAllowed) {
        SCOPED_TRACE(n.name);
        n.make();
        EXPECT_FALSE(overlay->CanShowCollapsible());
        ads->ShowMRec(AdPosition::Collapsible, true);
        // A refused collapsible still puts up the banner, without the overlay and without the
        // MREC.
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
        ads->HideMRec(true);
        // Undoes what the case changed, so that the next one has a single cause for its refusal.
        max->SetIsShowingNativeInterstitial(false);
        SetRemote(RCParameterKey::mrec_collap_ad_on_off, "true");
    }

    UserData::SetCurrentLevel(3);
    ClearTrackers();
    ads->ShowMRec(AdPosition::Collapsible, true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(bannerDisplays(), 2);
    EXPECT_TRUE(max->IsShowingMRecCollapsiable());
    // No second collapsible is allowed while one is up.
    EXPECT_FALSE(overlay->CanShowCollapsible());
    // The life time runs on real time.
    engine::Time::SetTimeScale(0);
    // At 9.8 s the overlay is still there and at 10.2 s it is gone, all with game time stopped.
    Run(9.8);
    EXPECT_TRUE(max->IsShowingMRecCollapsiable());
    Run(0.4);
    // Only the overlay and its MREC go; the banner stays.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(max->IsShowingMRecCollapsiable());
    engine::Time::SetTimeScale(1);

    ads->ShowMRec(AdPosition::Collapsible, true);
    EXPECT_TRUE(overlay->HasLifeTime());
    ASSERT_TRUE(testing_support::UiDriver::Tap("BtnCloseMRec"));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(overlay->HasLifeTime());
    // Longer than a full life time, so a timer left over from the closed show would have fired by
    // now.
    Run(11);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(MaxMediationTest, TheCountryFlagIsSetOnlyByAnUpperCaseVN) {
    const std::vector<std::pair<std::string, bool>> cases = {{"VN", true}, {"vn", false}, {"US", false}};
    for (const auto& [code, flag] : cases) {
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        // Starts from the opposite value, so the check passes only if the start really wrote the
        // flag, for false as well as for true.
        VariableDefineService::SetIsVNCountry(!flag);
        adMediation_->SetCountryCode(code);
        Start();
        EXPECT_EQ(VariableDefineService::IsVNCountry(), flag);
    }
}

TEST_F(MaxMediationTest, NothingIsReadyBeforeTheSdkHasStarted) {
    // Start runs only 0.1 s, so the calls below all come before the SDK has answered.
    adMediation_->SetInitializeDelay(5);
    MaxMediation* max = Start();
    bool answered = false;
    // The flag turns true only if the callback runs with false; a callback that never came would
    // leave it false.
    max->ShowInterstitialAd([&](bool v) { answered = !v; }, "p");
    // Showing a banner and hiding an MREC must simply return while there is no view to act on.
    max->ShowBannerAd(AdPosition::Top);
    max->HideMrec();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(max->IsInterstitialReady() || max->IsRewardReady() || max->IsAppOpenReady() ||
                 max->IsBannerReady() || max->IsMrecReady());
    // The format objects are made only once the SDK has started, so callers have to expect null
    // until then.
    EXPECT_EQ(max->Interstitial(), nullptr);
    Run(6);
    EXPECT_NE(max->Interstitial(), nullptr);
    // The show requests made while waiting did not start the SDK a second time.
    EXPECT_EQ(adMediation_->InitializeCalls(), 1);
}

}  // namespace
