/*
 * Tests GmaMediation and GmaConsent against scripted local networks: loading, showing, completion
 * callbacks, retries and event reports. A test queues load and show outcomes through Script, calls
 * Start to build the chosen formats, steps time with Run and then reads callbacks, load calls and
 * tracker events. Order matters, because formats appear only after the network has answered, their
 * first load follows half a second later, and an ad can be shown only after that load fills. Tests
 * with several cases rebuild the whole fixture between them, since scripts, call lists and tracker
 * events would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/services/ads/AdsService.h"
#include "game/services/gma/GmaAppOpenAds.h"
#include "game/services/gma/GmaConsent.h"
#include "game/services/gma/GmaInterstitial.h"
#include "game/services/gma/GmaMediation.h"
#include "game/services/gma/GmaReward.h"
#include "tests/game/services/ServicesTest.h"

namespace {

using namespace Zelk::Service;
using sdk::LoadOutcome;
using sdk::ShowOutcome;
using sdk::adnetwork::AdNetworkFormat;
using Names = std::vector<std::string>;

class GmaMediationTest : public services_test::ServicesTest {
protected:
    // Table tests also call this by hand after TearDown to get new services for each case, so it
    // must leave nothing that a second call would trip over.
    void SetUp() override {
        ServicesTest::SetUp();
        CreateServices();
    }
    // The mediation on an object of its own, with its network answered (in the next frame).
    GmaMediation* Start(IaaFormatType formats) {
        // The formats are chosen before Initialize because the mediation builds its format objects
        // from this setting once the network has answered.
        Settings().GmaAndroid.IaaFormats = formats;
        auto* gma = engine::GameObject::Create("[Ads]")->AddComponent<GmaMediation>();
        gma->Initialize();
        Run(0.1);
        return gma;
    }
    sdk::AdScript& Script(AdNetworkFormat format) { return adNetwork_->Script(format).Ads; }
    // Revenue reports carry their format: "ad_impression interstitial", "revenue reward".
    Names Analytics() const {
        Names out;
        for (const auto& e : analytics_->Events()) {
            std::string name = e.Name;
            for (const auto& p : e.Parameters)
                if (p.Name == "ad_format") name += " " + p.Text();
            out.push_back(name);
        }
        return out;
    }
    Names Attribution() const {
        Names out;
        for (const auto& c : attribution_->Calls()) {
            std::string name = c.EventName;
            // A call with revenue is listed as "revenue" plus its ad_format whatever its event
            // name, so a rewarded ad gives "revenue reward" and can be compared as a single
            // string.
            if (c.Revenue) {
                name = "revenue";
                for (const auto& [key, value] : c.Parameters)
                    if (key == "ad_format") name += " " + value;
            }
            out.push_back(name);
        }
        return out;
    }
    void ClearTrackers() {
        analytics_->ClearEvents();
        attribution_->ClearCalls();
    }
};

// One row describes how to drive a format and what it must report, so the same test body serves
// them all. The two interstitial rows share one SDK format, and with it a script and event names,
// and differ in flag, show and ready.
struct Format {
    const char* name;
    AdNetworkFormat sdkFormat;
    IaaFormatType flag;
    std::function<void(GmaMediation&, AdCallback)> show;
    std::function<bool(GmaMediation&)> ready;
    const char* analytics;      // event prefix
    const char* attribution;    // display event of the attribution tracker
    const char* revenueFormat;  // ad_format of the revenue reports
    // False for app-open, whose revenue is expected in analytics but not in the attribution
    // tracker.
    bool revenueToAttribution;
};

// The order of the rows is a contract: Case::value below is indexed by the same position, so
// moving or inserting a row means changing those arrays too. The static vector lets callers keep
// references to its rows.
const std::vector<Format>& Formats() {
    static const std::vector<Format> formats = {
        {"app-open", AdNetworkFormat::AppOpen, IaaFormatType::Aoa,
         [](GmaMediation& m, AdCallback cb) { m.ShowAppOpenAd(std::move(cb), ""); },
         [](GmaMediation& m) { return m.IsAppOpenReady(); }, "ad_aoa", "af_appopen_displayed", "aoa", false},
        {"interstitial", AdNetworkFormat::Interstitial, IaaFormatType::Interstitial,
         [](GmaMediation& m, AdCallback cb) { m.ShowInterstitialAd(std::move(cb), "hide_complete"); },
         [](GmaMediation& m) { return m.IsInterstitialReady(); }, "ad_inter", "af_inters_displayed",
         "interstitial", true},
        {"image interstitial", AdNetworkFormat::Interstitial, IaaFormatType::InterstitialImage,
         [](GmaMediation& m, AdCallback cb) { m.ShowInterstitialImageAd(std::move(cb), "hide_lose"); },
         [](GmaMediation& m) { return m.IsInterstitialImageReady(); }, "ad_inter", "af_inters_displayed",
         "interstitial", true},
        {"rewarded", AdNetworkFormat::Rewarded, IaaFormatType::Reward,
         [](GmaMediation& m, AdCallback cb) { m.ShowRewardAd(std::move(cb), "btn_x"); },
         [](GmaMediation& m) { return m.IsRewardReady(); }, "ad_reward", "af_rewarded_displayed", "reward",
         true},
    };
    return formats;
}

TEST_F(GmaMediationTest, EachFormatCompletesOnceWithWhatItsAdDid) {
    enum class Answer {
        Fill,
        NoFill,
        FailedToShow,
        Silent,
        RewardThenClosed,
        ClosedWithoutReward,
        LateAfterDestroy
    };
    struct Case {
        const char* name;
        Answer answer;
        // Per format: app-open, interstitial, image, rewarded; none while pending.
        std::array<std::optional<bool>, 4> value;
    };
    // Closing without the reward shows how the formats differ: for the first three a closed ad
    // counts as completed and gives true, while a rewarded ad gives false unless the reward was
    // earned.
    const std::vector<Case> cases = {
        {"fill, shown to its end", Answer::Fill, {true, true, true, true}},
        {"no fill", Answer::NoFill, {false, false, false, false}},
        {"failed to show", Answer::FailedToShow, {false, false, false, false}},
        {"silent show", Answer::Silent, {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"reward, then closed", Answer::RewardThenClosed, {true, true, true, true}},
        {"closed without the reward", Answer::ClosedWithoutReward, {true, true, true, false}},
        {"late answer after the format is destroyed",
         Answer::LateAfterDestroy,
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        for (size_t f = 0; f < Formats().size(); ++f) {
            const Format& format = Formats()[f];
            SCOPED_TRACE(std::string(c.name) + ", " + format.name);
            // GoogleTest has already called SetUp once and will call TearDown once at the end, so
            // tearing down first keeps the pairs balanced while each pairing of answer and format
            // gets new services.
            TearDown();
            SetUp();
            if (c.answer == Answer::NoFill)
                Script(format.sdkFormat).Loads.SetDefault({LoadOutcome::NoFill, 0});
            // Fill, RewardThenClosed and LateAfterDestroy all script a Complete show. The late
            // case differs in its longer delay and in the object being destroyed before the
            // answer.
            const ShowOutcome outcome = c.answer == Answer::FailedToShow ? ShowOutcome::DisplayFailure
                                        : c.answer == Answer::Silent     ? ShowOutcome::Silent
                                        : c.answer == Answer::ClosedWithoutReward
                                            ? ShowOutcome::ClosedBeforeReward
                                            : ShowOutcome::Complete;
            Script(format.sdkFormat)
                .Shows.Push({outcome, c.answer == Answer::LateAfterDestroy ? 1.0 : 0.2, 0.3});
            // After the first show, loads never answer: what the show left is what is seen.
            Script(format.sdkFormat)
                .Loads.Push({c.answer == Answer::NoFill ? LoadOutcome::NoFill : LoadOutcome::Fill, 0});
            // Pushed outcomes are used once, in order, and the default answers whatever comes
            // after them. Here the first load fills and the reload after the show stays silent, so
            // ready() cannot turn true again and hide a missing release.
            Script(format.sdkFormat)
                .Loads.SetDefault(
                    {c.answer == Answer::NoFill ? LoadOutcome::NoFill : LoadOutcome::Silent, 0});
            GmaMediation* gma = Start(format.flag);
            // The first load starts half a second after the format is built, so one second covers
            // it. It is also too short for the first retry, which waits another 2 s.
            Run(1);
            EXPECT_EQ(format.ready(*gma), c.answer != Answer::NoFill);

            std::vector<bool> values;
            // Collecting the values in a vector, not a single bool, makes a second completion
            // visible as an extra entry.
            format.show(*gma, [&values](bool v) { values.push_back(v); });
            if (c.answer == Answer::LateAfterDestroy) {
                // Destroying the object also destroys gma, so this branch must end in continue
                // before the checks further down that pass *gma to ready().
                engine::DestroyImmediate(gma->GetGameObject());
                // The load was reported before the destruction. Clearing it means that an entry
                // found after Run(2) could come only from the late answer.
                ClearTrackers();
                Run(2);
                EXPECT_TRUE(values.empty());
                EXPECT_EQ(Analytics(), Names{});
                continue;
            }
            Run(1);
            if (c.value[f])
                EXPECT_EQ(values, std::vector<bool>{*c.value[f]});
            else
                EXPECT_TRUE(values.empty());
            // Released as soon as it was used: not ready until a new ad has loaded.
            EXPECT_EQ(format.ready(*gma), c.answer == Answer::Silent);

            const std::string prefix = format.analytics;
            Names analytics, attribution;
            switch (c.answer) {
                // These three answers share one expectation: the display and the impression
                // revenue are reported because the ad was on screen, whether or not the reward was
                // earned.
                case Answer::Fill:
                case Answer::RewardThenClosed:
                case Answer::ClosedWithoutReward:
                    analytics = {prefix + "_loaded", prefix + "_display",
                                 std::string("ad_impression ") + format.revenueFormat};
                    attribution = {format.attribution};
                    if (format.revenueToAttribution)
                        attribution.push_back(std::string("revenue ") + format.revenueFormat);
                    break;
                case Answer::NoFill:
                    analytics = {prefix + "_load_failed"};
                    break;
                // Reached by FailedToShow and Silent, where the ad loaded but no display was
                // reported. LateAfterDestroy has already left the loop body.
                default:
                    analytics = {prefix + "_loaded"};
                    break;
            }
            Names gotAnalytics = Analytics();
            Names gotAttribution = Attribution();
            // The trackers' load events of the attribution side are not this table's concern.
            gotAttribution.erase(
                std::remove_if(gotAttribution.begin(), gotAttribution.end(),
                               [](const std::string& n) { return n.find("load") != std::string::npos; }),
                gotAttribution.end());
            // A format without a fill keeps retrying, and each retry can add another load failure.
            // Comparing just the first entry keeps the check independent of how many retries fit
            // in the time run.
            if (c.answer == Answer::NoFill) gotAnalytics.resize(std::min<size_t>(gotAnalytics.size(), 1));
            EXPECT_EQ(gotAnalytics, analytics);
            EXPECT_EQ(gotAttribution, attribution);
            Run(3);  // nothing later completes the show again
            EXPECT_EQ(values.size(), c.value[f] ? 1u : 0u);
        }
    }
}

// A silent show leaves its callback waiting and the format ready, so a second show is accepted.
// That later show ends both with false, the older callback first.
TEST_F(GmaMediationTest, ASilentShowStaysPendingUntilALaterShowFailsIt) {
    Script(AdNetworkFormat::Interstitial).Shows.Push({ShowOutcome::Silent, 0, 0});
    GmaMediation* gma = Start(IaaFormatType::Interstitial);
    Run(1.5);
    std::vector<std::string> values;
    gma->ShowInterstitialAd([&](bool v) { values.push_back(std::string("first ") + (v ? "true" : "false")); },
                            "a");
    Run(1);
    ASSERT_TRUE(gma->IsInterstitialReady());
    EXPECT_TRUE(values.empty());
    gma->ShowInterstitialAd(
        [&](bool v) { values.push_back(std::string("second ") + (v ? "true" : "false")); }, "b");
    Run(0.5);
    EXPECT_EQ(values, (std::vector<std::string>{"first false", "second false"}));
}

// Only one rewarded callback can be pending: the new show first ends the old one with false. The
// second is also expected to end with false, although a Complete outcome is queued for it.
TEST_F(GmaMediationTest, ARewardedShowReplacingAPendingOneCompletesTheOldOneFirst) {
    Script(AdNetworkFormat::Rewarded).Shows.Push({ShowOutcome::Silent, 0, 0});
    Script(AdNetworkFormat::Rewarded).Shows.Push({ShowOutcome::Complete, 0, 0.2});
    GmaMediation* gma = Start(IaaFormatType::Reward);
    Run(1.5);
    std::vector<std::string> values;
    gma->ShowRewardAd([&](bool v) { values.push_back(std::string("first ") + (v ? "true" : "false")); }, "a");
    Run(0.5);
    gma->ShowRewardAd([&](bool v) { values.push_back(std::string("second ") + (v ? "true" : "false")); },
                      "b");
    Run(1);
    EXPECT_EQ(values, (std::vector<std::string>{"first false", "second false"}));
}

TEST_F(GmaMediationTest, FormatsAreBuiltInOrderAndLoadHalfASecondLaterThenRetryWithDoublingWaits) {
    Settings().GmaAndroid.IaaFormats = IaaFormatType::Aoa | IaaFormatType::Interstitial |
                                       IaaFormatType::InterstitialImage | IaaFormatType::Reward;
    for (auto format : {AdNetworkFormat::AppOpen, AdNetworkFormat::Interstitial, AdNetworkFormat::Rewarded})
        Script(format).Loads.SetDefault({LoadOutcome::NoFill, 0});
    auto* gma = engine::GameObject::Create("[Ads]")->AddComponent<GmaMediation>();
    gma->Initialize();
    // Stepping single frames until the formats exist fixes the build time to within one frame,
    // about 0.017 s, which fits the 0.05 s tolerance below. The limit of 10 frames keeps a network
    // that never answers from hanging the test.
    for (int frame = 0; frame < 10 && !gma->AppOpen(); ++frame) engine::World::Current().Step(1.0 / 60);
    ASSERT_TRUE(gma->AppOpen() && gma->Interstitial() && gma->InterstitialImage() && gma->Reward());
    const double built = engine::Time::RealTime();
    // The checks at 0.45 s and 0.55 s bracket the half second between building and loading:
    // nothing has been requested at the first, and the requests are there at the second.
    Run(0.45);
    EXPECT_TRUE(adNetwork_->LoadCalls(AdNetworkFormat::AppOpen).empty());
    Run(0.1);
    std::vector<std::pair<int, std::string>> first;
    for (auto format : {AdNetworkFormat::AppOpen, AdNetworkFormat::Interstitial, AdNetworkFormat::Rewarded})
        for (const auto& call : adNetwork_->LoadCalls(format)) {
            first.emplace_back(call.Sequence, call.UnitId);
            EXPECT_NEAR(call.At - built, 0.5, 0.05);
        }
    // Pairs sort by Sequence first, so calls gathered format by format fall back into the order in
    // which they were made. Four are expected from three SDK formats because the image
    // interstitial loads as an Interstitial too.
    std::sort(first.begin(), first.end());
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].second, "local-app-open");
    EXPECT_EQ(first[1].second, "local-interstitial");
    EXPECT_EQ(first[2].second, "local-interstitial-image");
    EXPECT_EQ(first[3].second, "local-rewarded");

    // Seven failures of the app-open format, on game time.
    const auto& calls = adNetwork_->LoadCalls(AdNetworkFormat::AppOpen);
    // The wait doubles with each failure and stops growing at 64 s: 2, 4, 8, 16, 32, 64, 64, which
    // is 190 s. The first load and seven retries make 8 calls. calls is a reference to the
    // network's live list, so it grows during this Run.
    Run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 0.5);
    ASSERT_EQ(calls.size(), 8u);
    const std::vector<double> waits = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(calls[i + 1].At - calls[i].At, waits[i], 0.1) << i;
    // Frozen game time holds the next retry back.
    engine::Time::SetTimeScale(0);
    // 100 s is longer than the longest wait of 64 s, so a retry timed by real time would appear as
    // a ninth call.
    Run(100);
    EXPECT_EQ(calls.size(), 8u);
}

TEST_F(GmaMediationTest, TheFailureCountIsNeverResetInARun) {
    auto& loads = Script(AdNetworkFormat::Interstitial).Loads;
    loads.Push({LoadOutcome::NoFill, 0});
    loads.Push({LoadOutcome::NoFill, 0});
    loads.Push({LoadOutcome::Fill, 0});
    loads.SetDefault({LoadOutcome::NoFill, 0});
    Script(AdNetworkFormat::Interstitial).Shows.Push({ShowOutcome::Complete, 0, 0});
    GmaMediation* gma = Start(IaaFormatType::Interstitial);
    // Covers the loads at 0.5 s, 2 s later and 4 s after that. The first two fail and the third
    // fills, which leaves the failure count at 2.
    Run(0.5 + 2 + 4 + 0.5);
    ASSERT_TRUE(gma->IsInterstitialReady());
    // A null callback is allowed: the show still runs to its end and the reload follows.
    gma->ShowInterstitialAd(nullptr, "p");
    // The reload comes half a second after the close and fails as number three, so the retry
    // follows 8 s later, at about 8.5 s. The next one would wait 16 s, so exactly five calls are
    // expected.
    Run(1 + 8 + 0.5);
    const auto& calls = adNetwork_->LoadCalls(AdNetworkFormat::Interstitial);
    ASSERT_EQ(calls.size(), 5u);
    // The failure after the success is the third of the run: it waits 8 s, not 2.
    EXPECT_NEAR(calls[4].At - calls[3].At, 8, 0.1);
}

TEST_F(GmaMediationTest, AClosedOrFailedShowIsNotReadyAtOnceAndReloadsHalfASecondLater) {
    for (ShowOutcome outcome : {ShowOutcome::Complete, ShowOutcome::DisplayFailure}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        TearDown();
        SetUp();
        Script(AdNetworkFormat::Interstitial).Shows.Push({outcome, 0, 0});
        Script(AdNetworkFormat::Interstitial).Loads.Push({LoadOutcome::Fill, 0});
        // The reload takes 0.3 s to fill, which together with the half second before it leaves a
        // clear stretch in which the format must not be ready.
        Script(AdNetworkFormat::Interstitial).Loads.SetDefault({LoadOutcome::Fill, 0.3});
        GmaMediation* gma = Start(IaaFormatType::Interstitial);
        Run(1);
        // Minus one marks a callback that never ran. ASSERT_GE below stops the test in that case,
        // before the value is used as a time.
        double endedAt = -1;
        gma->ShowInterstitialAd(
            [&](bool) {
                endedAt = engine::Time::RealTime();
                // Asked from inside the callback, the format must already say no, so the used ad
                // has to be released before the caller is told. A caller that shows again from its
                // callback relies on this order.
                EXPECT_FALSE(gma->IsInterstitialReady());
            },
            "p");
        Run(0.3);
        ASSERT_GE(endedAt, 0);
        EXPECT_FALSE(gma->IsInterstitialReady());
        // Now about 0.9 s after the show: the reload was requested at 0.5 s, so the second call is
        // in the list. The Run(0.5) further down leaves ample time for its fill.
        Run(0.6);
        const auto& calls = adNetwork_->LoadCalls(AdNetworkFormat::Interstitial);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_NEAR(calls[1].At - endedAt, 0.5, 0.05);
        Run(0.5);
        EXPECT_TRUE(gma->IsInterstitialReady());
    }
}

TEST_F(GmaMediationTest, AFailedAppOpenAdIsDestroyedSoItsLateCloseCompletesNothing) {
    Script(AdNetworkFormat::AppOpen).Shows.Push({ShowOutcome::DisplayFailure, 0, 0});
    Script(AdNetworkFormat::AppOpen).Shows.Push({ShowOutcome::Complete, 0, 0.2});
    GmaMediation* gma = Start(IaaFormatType::Aoa);
    Run(1.5);
    std::vector<bool> values;
    gma->ShowAppOpenAd([&](bool v) { values.push_back(v); }, "");
    Run(0.3);
    EXPECT_EQ(values, std::vector<bool>{false});
    EXPECT_FALSE(gma->IsAppOpenReady());
    // Long enough for the half-second pause and the load of a replacement ad.
    Run(2);
    ASSERT_TRUE(gma->IsAppOpenReady());
    // The new ad's show completes only with its own close.
    gma->ShowAppOpenAd([&](bool v) { values.push_back(v); }, "");
    Run(2);
    // Exactly one entry per show: a late close from the failed first ad would add a value or
    // complete the second show too early.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(GmaMediationTest, NoBannerOrMrecAndNothingReadyBeforeTheNetworkAnswers) {
    Settings().GmaAndroid.IaaFormats = IaaFormatType::Aoa | IaaFormatType::Interstitial;
    auto* gma = engine::GameObject::Create("[Ads]")->AddComponent<GmaMediation>();
    // Called before Initialize on purpose: banner and MREC requests must be harmless at this point
    // and leave nothing ready or showing.
    gma->ShowBannerAd(AdPosition::Bottom);
    gma->ShowMrecAd(AdPosition::Custom);
    EXPECT_FALSE(gma->IsBannerReady() || gma->IsMrecReady() || gma->IsShowingMRec());
    gma->Initialize();
    // Initialize only asks the network. The format objects are built when it answers, which needs
    // a frame, so they are still missing here.
    EXPECT_EQ(gma->AppOpen(), nullptr);
    // Starts as true so that the check can pass only if the callback has run. No frame is stepped
    // in between, so a show without a format must answer false at once and not wait for the
    // network.
    bool value = true;
    gma->ShowInterstitialAd([&](bool v) { value = v; }, "p");
    EXPECT_FALSE(value);
    Run(0.1);
    EXPECT_NE(gma->AppOpen(), nullptr);
    EXPECT_TRUE(adNetwork_->RaiseAdEventsOnMainThread());
    EXPECT_TRUE(adNetwork_->IOSAppPauseOnBackground());
}

TEST_F(GmaMediationTest, WithoutItsTemplateTheNativeInterstitialIsAbsent) {
    GmaMediation* gma = Start(IaaFormatType::NativeInterstitial);
    // The format flag alone is not enough: without a template no object is built, and the calls
    // below must cope with its absence.
    EXPECT_EQ(gma->NativeInterstitial(), nullptr);
    EXPECT_FALSE(gma->IsInterstitialNativeReady());
    EXPECT_FALSE(gma->IsShowingNativeInterstitial());
    std::vector<bool> values;
    gma->ShowInterstitialNativeAd([&](bool v) { values.push_back(v); }, "native_interstitial");
    // Read without another Run, so the refusal has to come from inside the show call itself, and
    // exactly once.
    EXPECT_EQ(values, std::vector<bool>{false});
}

TEST_F(GmaMediationTest, ConsentIsGatheredAsTheConsentPlatformAnswers) {
    using sdk::consent::FormOutcome;
    using sdk::consent::UpdateOutcome;
    struct Case {
        const char* name;
        bool formRequired;
        UpdateOutcome update;
        FormOutcome form;
        std::optional<std::string> error;
        int formsShown;
    };
    // In the first row a form is required and scripted to succeed, yet none is shown, because an
    // update error ends the gathering before the form. An empty error means that consent was
    // gathered without a failure.
    const std::vector<Case> cases = {
        {"update error", true, UpdateOutcome::Error, FormOutcome::Consent,
         "Consent information update failed (simulated).", 0},
        {"ads already allowed", false, UpdateOutcome::Success, FormOutcome::Consent, std::nullopt, 0},
        {"form required, consent given", true, UpdateOutcome::Success, FormOutcome::Consent, std::nullopt, 1},
        {"form required, form error", true, UpdateOutcome::Success, FormOutcome::Error,
         "The consent form failed to show (simulated).", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        consent_->SetFormRequired(c.formRequired);
        consent_->Updates.Push({c.update, 0});
        consent_->ConsentForms.Push({c.form, 0});
        // The object and the answers vector are local to the case and the answer arrives during
        // Run, so both must stay alive until then.
        GmaConsent consent;
        std::vector<std::optional<std::string>> answers;
        consent.GatherConsent([&](const std::optional<std::string>& error) { answers.push_back(error); });
        Run(0.3);
        // One answer per gathering, even when the update and the form both take part. A second
        // callback would make a caller continue its startup twice.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.error);
        EXPECT_EQ(consent_->FormsShown(sdk::consent::ConsentForm::Consent), c.formsShown);
        ASSERT_EQ(consent_->UpdateRequests().size(), 1u);
        EXPECT_FALSE(consent_->UpdateRequests()[0].TagForUnderAgeOfConsent);
        EXPECT_EQ(consent_->UpdateRequests()[0].DebugSettings.Geography,
                  sdk::consent::DebugGeography::Disabled);
        EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Info, "Gathering consent."));
    }
}

}  // namespace
