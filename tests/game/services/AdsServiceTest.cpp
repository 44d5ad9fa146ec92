/*
 * Tests how the ads facade picks a mediation for a request, when it refuses one and what it tells
 * the caller. Two scripted mediations stand behind it, tagged main and backfill, and both write to
 * one static journal, so an entry shows who served a request and in what order. A test calls Start
 * for a fresh run, arranges readiness, remote values or level, makes requests, and compares the
 * journal with the results gathered by Finish. The interval tests move game time on with Run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/UserData.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/MediationFactory.h"
#include "game/services/core/VariableDefineService.h"
#include "tests/game/services/ScriptedMediation.h"
#include "tests/game/services/ServicesTest.h"

namespace {

using namespace Zelk::Service;
using services_test::ScriptedMediation;
using Key = RCParameterKey;

// Records what a caller's callback was told.
struct Finish {
    // One entry per call, so a callback that ran twice shows up as a second entry and one that
    // never ran as an empty list.
    std::vector<bool> results;
    AdCallback Callback() {
        // The callback points back at this object, which must outlive any answer still to come.
        return [this](bool r) { results.push_back(r); };
    }
};

class AdsServiceTest : public services_test::ServicesTest {
public:
    void SetUp() override {
        ServicesTest::SetUp();
        ScriptedMediation::journal.clear();
        auto maker = [](engine::GameObject& owner) -> IMediation* {
            return owner.AddComponent<ScriptedMediation>();
        };
        MediationFactory::Register(IAAMediationFlag::Max, maker);
        MediationFactory::Register(IAAMediationFlag::GMA, maker);
        Start();
    }

    // A fresh run: services, the facade with a scripted main mediation and, unless told otherwise, a
    // scripted backfill; level 10, where every level gate is open.
    void Start(bool withBackfill = true) {
        Restart();
        ScriptedMediation::journal.clear();
        attribution_->ClearCalls();
        // The counters and the resume flag are statics, so they are set back by hand.
        VariableDefineService::InterstitialImageAdsCount = 0;
        VariableDefineService::InterstitialNativeCapping = 0;
        AdsService::CanShowAoaResume = false;
        CreateServices();
        UserData::SetCurrentLevel(10);
        // The flags are set before the first use of AdsService::Instance() here, since they name
        // the mediations it works with.
        Settings().MainMediation = IAAMediationFlag::Max;
        Settings().BackfillMediation = withBackfill ? IAAMediationFlag::GMA : IAAMediationFlag::None;
        ads_ = AdsService::Instance();
        // Null when the facade fell back to its default mediation; backfill_ is null too when the
        // run has no backfill.
        main_ = dynamic_cast<ScriptedMediation*>(ads_->MainMediation());
        backfill_ = dynamic_cast<ScriptedMediation*>(ads_->BackfillMediation());
        if (main_) main_->tag = "main";
        if (backfill_) {
            backfill_->tag = "backfill";
            // The backfill serves no regular interstitial unless a test says so.
            backfill_->interstitialReady = false;
            backfill_->appOpenReady = false;
        }
    }

    int AttributionEvents(const std::string& name) {
        int n = 0;
        for (const auto& c : attribution_->Calls())
            if (c.EventName == name) ++n;
        return n;
    }
    // Native and app-open shows are left out. Both mediations must exist, so this is not for runs
    // started without a backfill.
    int AllShows() {
        return main_->Shows("interstitial") + main_->Shows("reward") + backfill_->Shows("interstitial") +
               backfill_->Shows("image");
    }

    AdsService* ads_ = nullptr;
    ScriptedMediation* main_ = nullptr;
    ScriptedMediation* backfill_ = nullptr;
};

// Two kinds of refusal are told apart. Debug mode and the main switch answer true without an ad,
// so the caller goes on as if one had been shown; the other closed gates answer false. Hence
// expected and shown are separate columns.
TEST_F(AdsServiceTest, InterstitialGates) {
    struct Case {
        const char* name;
        InterstitialPosition position;
        std::function<void(AdsServiceTest&)> arrange;
        bool expected;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"debug mode", InterstitialPosition::EndLevel,
         [](AdsServiceTest& t) { t.Settings().IsDebugMode = true; }, true, false},
        {"switched off", InterstitialPosition::EndLevel,
         [](AdsServiceTest& t) { t.SetRemote(Key::inter_ad_on_off, "False"); }, true, false},
        {"inside the capping interval", InterstitialPosition::EndLevel,
         [](AdsServiceTest& t) {
             // This first ad closes the interval, so the request under test comes too soon. It is
             // not counted, because the totals are read after arrange.
             t.ads_->ShowInterstitial(nullptr, "first", InterstitialPosition::EndLevel, false);
         },
         false, false},
        {"end of level below its start level", InterstitialPosition::EndLevel,
         [](AdsServiceTest&) { UserData::SetCurrentLevel(1); }, false, false},
        {"end of level at its start level", InterstitialPosition::EndLevel,
         [](AdsServiceTest&) { UserData::SetCurrentLevel(2); }, true, true},
        {"close popup switched off", InterstitialPosition::ClosePopup,
         [](AdsServiceTest& t) { t.SetRemote(Key::inter_close_popup_on_off, "False"); }, false, false},
        {"close popup below its start level", InterstitialPosition::ClosePopup,
         [](AdsServiceTest&) { UserData::SetCurrentLevel(2); }, false, false},
        {"new character switched off", InterstitialPosition::NewCharacter,
         [](AdsServiceTest& t) { t.SetRemote(Key::inter_new_char_on_off, "False"); }, false, false},
        {"new character below its start level", InterstitialPosition::NewCharacter,
         [](AdsServiceTest&) { UserData::SetCurrentLevel(2); }, false, false},
        {"nothing ready", InterstitialPosition::ClosePopup,
         [](AdsServiceTest& t) { t.main_->interstitialReady = false; }, false, false},
        {"backfill ready but its interstitial not enabled", InterstitialPosition::ClosePopup,
         [](AdsServiceTest& t) {
             // Readiness alone is not enough: the backfill could serve, but its formats list only
             // rewarded ads.
             t.main_->interstitialReady = false;
             t.backfill_->interstitialReady = true;
             t.backfill_->formats = IaaFormatType::Reward;
         },
         false, false},
        {"all gates open", InterstitialPosition::NewCharacter, [](AdsServiceTest&) {}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A run of its own for each case, so that one case's debug mode or switch does not reach
        // the next.
        Start();
        c.arrange(*this);
        const int showsBefore = AllShows();
        const int callShowBefore = AttributionEvents("af_inters_call_show ");
        const int availableBefore = AttributionEvents("af_inters_available");
        const bool intervalBefore = ads_->IsInterstitialIntervalFinished();
        Finish finish;
        ads_->ShowInterstitial(finish.Callback(), "btn_test", c.position, false);
        EXPECT_EQ(finish.results, std::vector<bool>{c.expected});
        EXPECT_EQ(AllShows() - showsBefore, c.shown ? 1 : 0);
        // A request is reported once even if refused; availability is reported only when an ad is
        // shown.
        EXPECT_EQ(AttributionEvents("af_inters_call_show ") - callShowBefore, 1);
        EXPECT_EQ(AttributionEvents("af_inters_available") - availableBefore, c.shown ? 1 : 0);
        // A refused request must not restart the wait: the interval stays open, or stays closed in
        // the capping case.
        if (!c.shown) {
            EXPECT_EQ(ads_->IsInterstitialIntervalFinished(), intervalBefore);
        }
    }
}

// The second request passes although the first ad has just closed the interval. The third sets the
// same argument but is refused at level 1, below the start level of 2 for this position.
TEST_F(AdsServiceTest, IgnoringTheIntervalPassesTheCappingGateOnly) {
    ads_->ShowInterstitial(nullptr, "a", InterstitialPosition::EndLevel, false);
    Finish finish;
    ads_->ShowInterstitial(finish.Callback(), "b", InterstitialPosition::EndLevel, true);
    EXPECT_EQ(finish.results, std::vector<bool>{true});
    UserData::SetCurrentLevel(1);
    ads_->ShowInterstitial(finish.Callback(), "c", InterstitialPosition::EndLevel, true);
    EXPECT_EQ(finish.results, (std::vector<bool>{true, false}));
    EXPECT_EQ(ScriptedMediation::journal,
              (std::vector<std::string>{"main:interstitial:a", "main:interstitial:b"}));
}

TEST_F(AdsServiceTest, EveryShowCompletesItsCallbackOnceWhetherAnsweredAtOnceOrFramesLater) {
    struct Case {
        const char* name;
        std::function<void(AdsService&, AdCallback)> show;
        const char* kind;
        bool closesInterval;
    };
    const std::vector<Case> cases = {
        {"interstitial",
         [](AdsService& a, AdCallback cb) {
             a.ShowInterstitial(cb, "p", InterstitialPosition::EndLevel, false);
         },
         "interstitial", true},
        {"rewarded", [](AdsService& a, AdCallback cb) { a.ShowReward(cb, "p"); }, "reward", true},
        {"app-open", [](AdsService& a, AdCallback cb) { a.ShowAppOpen(cb); }, "aoa", false},
    };
    // Three formats, two times of answer and two results give 12 runs, each on a fresh start.
    for (const auto& c : cases)
        for (bool late : {false, true})
            for (bool result : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (late ? " answered late" : " answered at once") +
                             (result ? " with true" : " with false"));
                Start();
                main_->answerLate = late;
                main_->result = result;
                Finish finish;
                c.show(*ads_, finish.Callback());
                ASSERT_EQ(main_->Shows(c.kind), 1);
                if (late) {
                    EXPECT_TRUE(finish.results.empty());
                    Run(0.5);
                    main_->Answer(result);
                }
                Run(0.5);
                EXPECT_EQ(finish.results, std::vector<bool>{result});
                // A success closes the interval for the capping time; a failure leaves it open.
                EXPECT_EQ(ads_->IsInterstitialIntervalFinished(), !(c.closesInterval && result));
            }
}

// The wait is 30 seconds: 20 and 9 make 29 and the request is refused, 1.5 more make 30.5 and it
// passes. The 30 seconds run at time scale 0 add nothing.
TEST_F(AdsServiceTest, TheIntervalRunsOnGameTimeAfterEverySuccessfulFullScreenAd) {
    SetRemote(Key::inter_ad_capping_time, "30");
    // True only if the caller was told true and an ad was shown since the journal was last
    // cleared, because a true answer alone can also come without an ad. The use of at(0) needs the
    // answer to arrive within the call.
    auto request = [this] {
        Finish finish;
        ads_->ShowInterstitial(finish.Callback(), "p", InterstitialPosition::EndLevel, false);
        return finish.results.at(0) && main_->Shows("interstitial") > 0;
    };
    ads_->ShowInterstitial(nullptr, "p", InterstitialPosition::EndLevel, false);
    Run(20);
    engine::Time::SetTimeScale(0);
    Run(30);  // frozen time does not count
    engine::Time::SetTimeScale(1);
    Run(9);
    ScriptedMediation::journal.clear();
    EXPECT_FALSE(request());
    Run(1.5);
    EXPECT_TRUE(request());

    // A rewarded ad inside the interval restarts the wait from the beginning.
    Run(20);
    // The reward comes 20 seconds after the last interstitial. After 15 seconds more, 35 have
    // passed since that interstitial but only 15 since the reward, so the request is refused; at
    // 31 since the reward it passes.
    ads_->ShowReward(nullptr, "r");
    Run(15);
    ScriptedMediation::journal.clear();
    EXPECT_FALSE(request());
    Run(16);
    EXPECT_TRUE(request());

    // A failed ad costs no interval.
    Run(31);
    // The wait of 31 seconds has opened the interval, and the failed reward must leave it open.
    main_->result = false;
    ads_->ShowReward(nullptr, "r");
    ScriptedMediation::journal.clear();
    EXPECT_FALSE(request());                     // told false by the scripted mediation...
    EXPECT_EQ(main_->Shows("interstitial"), 1);  // ...but it was shown at once
}

// While an ad is up the resume flag is down, so coming back from it does not raise an app-open ad.
// When the answer arrives inside the show, the flag has to go down before the mediation is called;
// lowering it afterwards would leave it down for good.
TEST_F(AdsServiceTest, ResumeFlagAroundFullScreenAdsInBothCallbackOrders) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "answered frames later" : "answered inside the show");
        for (const char* kind : {"interstitial", "reward"}) {
            SCOPED_TRACE(kind);
            Start();
            main_->answerLate = late;
            AdsService::CanShowAoaResume = true;
            if (std::string(kind) == "interstitial")
                ads_->ShowInterstitial(nullptr, "p", InterstitialPosition::EndLevel, false);
            else
                ads_->ShowReward(nullptr, "p");
            if (late) {
                EXPECT_FALSE(AdsService::CanShowAoaResume);
                main_->Answer(true);
            }
            EXPECT_TRUE(AdsService::CanShowAoaResume);
        }
    }
}

TEST_F(AdsServiceTest, ResumeShowsTheBackfillAppOpenOnlyWhileAllowed) {
    backfill_->appOpenReady = true;
    auto resume = [] {
        engine::World::Current().SendApplicationPause(true);
        engine::World::Current().SendApplicationPause(false);
    };
    resume();
    EXPECT_EQ(backfill_->Shows("aoa"), 0);  // before the loading screen allows it

    AdsService::CanShowAoaResume = true;
    // A late answer keeps the interstitial up, and with it the resume flag down, across the
    // resume.
    main_->answerLate = true;
    ads_->ShowInterstitial(nullptr, "p", InterstitialPosition::EndLevel, false);
    resume();
    EXPECT_EQ(backfill_->Shows("aoa"), 0);  // a full-screen ad is up
    main_->Answer(true);
    Settings().IsDebugMode = true;  // debug mode does not hold it back
    resume();
    EXPECT_EQ(backfill_->Shows("aoa"), 1);
    EXPECT_EQ(main_->Shows("aoa"), 0);

    SetRemote(Key::open_ad_resume_on_off, "False");
    resume();
    EXPECT_EQ(backfill_->Shows("aoa"), 1);
    SetRemote(Key::open_ad_resume_on_off, "True");
    backfill_->appOpenReady = false;
    resume();
    EXPECT_EQ(backfill_->Shows("aoa"), 1);
}

// Capping two means two finished interstitials pass without a native one and the third brings it,
// so six requests give natives after the third and sixth.
TEST_F(AdsServiceTest, ANativeInterstitialFollowsEveryThirdFinishedInterstitialWithCappingTwo) {
    SetRemote(Key::native_interstitial_capping_time, "2");
    SetRemote(Key::inter_ad_capping_time, "0");
    backfill_->nativeReady = true;
    std::vector<std::string> order;
    for (int i = 1; i <= 6; ++i) {
        Run(0.1);
        ads_->ShowInterstitial([&order](bool) { order.push_back("onFinish"); }, "p",
                               InterstitialPosition::EndLevel, false);
        order.push_back("after");
        order.push_back("native " + std::to_string(backfill_->Shows("native")));
    }
    EXPECT_EQ(backfill_->Shows("native"), 2);
    EXPECT_EQ(ScriptedMediation::journal[3], "backfill:native:native_interstitial");
    EXPECT_EQ(VariableDefineService::InterstitialNativeCapping, 0);
    // Each round adds three entries to order, so round three holds 6 to 8: the callback, the
    // return of the call, and the native count.
    EXPECT_EQ(order[6], "onFinish");  // the caller went on before the native page
    EXPECT_EQ(order[8], "native 1");

    // The interval follows the native interstitial's result.
    Start();
    SetRemote(Key::native_interstitial_capping_time, "0");
    backfill_->nativeReady = true;
    backfill_->result = false;
    ads_->ShowInterstitial(nullptr, "p", InterstitialPosition::EndLevel, false);
    EXPECT_EQ(backfill_->Shows("native"), 1);
    // The interstitial succeeded and would have closed the interval; the native one failed and its
    // result counts.
    EXPECT_TRUE(ads_->IsInterstitialIntervalFinished());
    // Start put the flag down, so the finished ads raise it and do not merely restore it.
    EXPECT_TRUE(AdsService::CanShowAoaResume);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "Interstitial finished: 1 _ True"));
}

// With an image quota of 2, the first four requests go to main as no image is ready, then twice to
// the backfill's image, then to main again because the quota is spent.
TEST_F(AdsServiceTest, ImageInterstitialsAreCappedPerRun) {
    SetRemote(Key::inter_image_ad_count, "2");
    SetRemote(Key::inter_ad_capping_time, "0");
    auto request = [this] {
        Run(0.1);
        ads_->ShowInterstitial(nullptr, "p", InterstitialPosition::EndLevel, false);
    };
    request();  // no image interstitial ready: the quota is not used
    backfill_->imageReady = true;
    for (int i = 0; i < 3; ++i) request();
    EXPECT_EQ(ScriptedMediation::journal,
              (std::vector<std::string>{"main:interstitial:p", "backfill:image:p", "backfill:image:p",
                                        "main:interstitial:p"}));
    EXPECT_EQ(VariableDefineService::InterstitialImageAdsCount, 2);

    // The backfill's regular interstitial comes last, and only when enabled there.
    main_->interstitialReady = false;
    backfill_->interstitialReady = true;
    request();
    EXPECT_EQ(ScriptedMediation::journal.back(), "backfill:interstitial:p");
}

// Four requests in turn: main serves; main is not ready and the backfill serves; the backfill no
// longer has the rewarded format, so false; debug mode answers true without an ad. The journal
// therefore has only two entries.
TEST_F(AdsServiceTest, RewardedAdsPreferTheMainMediation) {
    Finish finish;
    ads_->ShowReward(finish.Callback(), "btn_x2");
    main_->rewardReady = false;
    ads_->ShowReward(finish.Callback(), "btn_key");
    backfill_->formats = IaaFormatType::Interstitial;
    ads_->ShowReward(finish.Callback(), "btn_spin");
    Settings().IsDebugMode = true;
    ads_->ShowReward(finish.Callback(), "btn_debug");
    EXPECT_EQ(finish.results, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(ScriptedMediation::journal,
              (std::vector<std::string>{"main:reward:btn_x2", "backfill:reward:btn_key"}));
}

// The preference is the reverse of rewarded ads: the main mediation serves when the backfill is
// not ready or lacks the format. As with interstitials, the switch and debug mode answer true with
// nothing shown, while nothing ready answers false.
TEST_F(AdsServiceTest, AppOpenPrefersTheBackfill) {
    struct Case {
        const char* name;
        std::function<void(AdsServiceTest&)> arrange;
        bool expected;
        const char* shownOn;  // none: nothing shown
    };
    const std::vector<Case> cases = {
        {"backfill ready", [](AdsServiceTest& t) { t.backfill_->appOpenReady = true; }, true, "backfill"},
        {"backfill without the format",
         [](AdsServiceTest& t) {
             t.backfill_->appOpenReady = true;
             t.backfill_->formats = IaaFormatType::Reward;
         },
         true, "main"},
        {"main only", [](AdsServiceTest&) {}, true, "main"},
        {"nothing ready", [](AdsServiceTest& t) { t.main_->appOpenReady = false; }, false, nullptr},
        {"switched off", [](AdsServiceTest& t) { t.SetRemote(Key::open_ad_on_off, "False"); }, true, nullptr},
        {"debug mode", [](AdsServiceTest& t) { t.Settings().IsDebugMode = true; }, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        c.arrange(*this);
        Finish finish;
        ads_->ShowAppOpen(finish.Callback());
        EXPECT_EQ(finish.results, std::vector<bool>{c.expected});
        std::vector<std::string> expectedJournal;
        // App-open shows carry no placement, so the entry ends with the colon, as in main:aoa: for
        // the main mediation.
        if (c.shownOn) expectedJournal.push_back(std::string(c.shownOn) + ":aoa:");
        EXPECT_EQ(ScriptedMediation::journal, expectedJournal);
        EXPECT_FALSE(AdsService::CanShowAoaResume);  // the caller sets it
    }
}

TEST_F(AdsServiceTest, WithoutAConfiguredMediationTheDefaultOneServesAtOnce) {
    // Start registers no maker, so the settings still name Max but the factory has none for it.
    MediationFactory::Unregister(IAAMediationFlag::Max);
    Start(false);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, "names Max as the main mediation"));
    EXPECT_EQ(main_, nullptr);
    ASSERT_NE(ads_->MainMediation(), nullptr);
    EXPECT_EQ(ads_->BackfillMediation(), nullptr);

    Finish finish;
    ads_->ShowReward(finish.Callback(), "btn");
    EXPECT_EQ(finish.results, std::vector<bool>{true});
    // The default's interstitial is ready too, so the reward closed the interval.
    ads_->ShowInterstitial(finish.Callback(), "p", InterstitialPosition::EndLevel, false);
    ads_->ShowAppOpen(finish.Callback());
    // Reward true, interstitial false inside the interval the reward closed, app-open true, which
    // the interval does not hold back.
    EXPECT_EQ(finish.results, (std::vector<bool>{true, false, true}));
    // Raised by the finished reward; an app-open ad leaves the flag alone.
    EXPECT_TRUE(AdsService::CanShowAoaResume);
    EXPECT_FALSE(ads_->IsShowingMRec());
    EXPECT_TRUE(ads_->IsMRecReady());
}

// The MRec commands go to the main mediation only. The banner is shown there too, but hiding it
// reaches both mediations, main first.
TEST_F(AdsServiceTest, MRecAndBannerCommands) {
    ads_->ShowMRec(AdPosition::Custom, true);
    ads_->HideMRec(false);
    ads_->ShowMRec(AdPosition::Collapsible, false);
    ads_->HideMRec(true);
    EXPECT_EQ(ScriptedMediation::journal,
              (std::vector<std::string>{"main:ShowMrecAd:3", "main:ShowBannerAd:1", "main:HideMrec",
                                        "main:ShowMrecAd:4", "main:HideMrec", "main:HideBanner",
                                        "backfill:HideBanner"}));

    for (const char* gate : {"debug mode", "switched off"}) {
        SCOPED_TRACE(gate);
        Start();
        if (std::string(gate) == "debug mode")
            Settings().IsDebugMode = true;
        else
            SetRemote(Key::mrec_ad_on_off, "False");
        ads_->ShowMRec(AdPosition::Top, true);
        EXPECT_TRUE(ScriptedMediation::journal.empty());
    }
    // The MRec switch is still off from the last round, yet the banner is shown: that switch does
    // not govern it.
    ads_->ShowBanner(AdPosition::Top);
    EXPECT_EQ(ScriptedMediation::journal, std::vector<std::string>{"main:ShowBannerAd:0"});
}

// A native interstitial counts on either mediation and an MRec also on the backfill, while a
// collapsible one on the backfill does not count.
TEST_F(AdsServiceTest, ShowingQueriesAskTheRightMediations) {
    EXPECT_FALSE(ads_->IsNativeInterstitialShowing());
    backfill_->showingNative = true;
    EXPECT_TRUE(ads_->IsNativeInterstitialShowing());
    backfill_->showingNative = false;
    main_->showingNative = true;
    EXPECT_TRUE(ads_->IsNativeInterstitialShowing());

    backfill_->showingMRec = true;
    EXPECT_TRUE(ads_->IsShowingMRec());
    backfill_->showingCollapsible = true;
    EXPECT_FALSE(ads_->IsShowingMRecCollapsible());
    main_->showingCollapsible = true;
    EXPECT_TRUE(ads_->IsShowingMRecCollapsible());
    main_->mrecReady = false;
    EXPECT_FALSE(ads_->IsMRecReady());
}

TEST_F(AdsServiceTest, InitializeStartsTheBackfillFirst) {
    ads_->Initialize();
    EXPECT_EQ(ScriptedMediation::journal,
              (std::vector<std::string>{"backfill:Initialize", "main:Initialize"}));
}

TEST_F(AdsServiceTest, AMissingAdsConfigurationLeavesTheDefaultMediationAndLogsEachAccess) {
    Restart();
    // The asset and the instance already held must both go, or the settings would still be found.
    engine::Resources::Unregister("IaaSettingSO");
    IaaSettingSO::ForgetInstance();
    LogSink().Clear();
    CreateServices();
    AdsService* ads = AdsService::Instance();
    EXPECT_FALSE(AdsService::IsDebugMode());
    Finish finish;
    ads->ShowReward(finish.Callback(), "btn");
    EXPECT_EQ(finish.results, std::vector<bool>{true});
    // A failed lookup is not remembered, so further accesses log again; at least three errors are
    // expected.
    EXPECT_GE(LogSink().Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error,
                                   "SingletonAsset: Couldn't find a IaaSettingSO in Resources."));
}

}  // namespace
