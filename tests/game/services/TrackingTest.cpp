/*
 * Checks which events the tracking services send to analytics and attribution, and with what
 * content. Tests call the Firebase() and Other() services, then compare the complete record of the
 * local SDKs, so an extra, absent or reordered event fails as well. Firebase() reports to
 * analytics and Other() to attribution. The record grows with each call, so the table tests clear
 * it before each row. The last test makes both SDKs fail and expects a logged error in place of an
 * exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/services/tracking/AdTrackingService.h"
#include "game/services/tracking/InGameTrackingService.h"
#include "tests/game/services/ServicesTest.h"

namespace {

using namespace Zelk::Service;
using sdk::analytics::Parameter;
using sdk::analytics::RecordedEvent;
using sdk::attribution::AdRevenueData;
using sdk::attribution::MediationNetwork;
using sdk::attribution::RecordedCall;
using sdk::attribution::TextParameters;

class TrackingTest : public services_test::ServicesTest {
  public:
    std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> out;
        for (const auto& e : analytics_->Events()) out.push_back(e.Name);
        return out;
    }
    std::vector<std::string> AttributionNames() {
        std::vector<std::string> out;
        for (const auto& c : attribution_->Calls()) out.push_back(c.EventName);
        return out;
    }
    // Empties both records, so that the next comparison sees only the events of its own row.
    void Clear() {
        analytics_->ClearEvents();
        attribution_->ClearCalls();
    }
};

TEST_F(TrackingTest, EveryAdEventGoesToItsTargetsUnderItsName) {
    struct Case {
        const char* operation;
        // A pointer to a member of the interface lets one row call the same operation on both
        // services.
        void (IAdTrackingService::*call)();
        const char* analytics;    // none: nothing sent
        const char* attribution;  // none: nothing sent
    };
    // The two targets do not mirror each other. A loaded interstitial, for example, goes to
    // analytics alone, and a reward's call to show goes to attribution alone. The names are
    // compared exactly, so a change to one in the services needs the same change here.
    const std::vector<Case> cases = {
        {"LogInterstitialDisplayEvent", &IAdTrackingService::LogInterstitialDisplayEvent, "ad_inter_display",
         "af_inters_displayed"},
        {"LogInterstitialLoadedEvent", &IAdTrackingService::LogInterstitialLoadedEvent, "ad_inter_loaded",
         nullptr},
        {"LogInterstitialLoadFailedEvent", &IAdTrackingService::LogInterstitialLoadFailedEvent,
         "ad_inter_load_failed", "af_inters_load_fail"},
        {"LogInterstitialAvailableEvent", &IAdTrackingService::LogInterstitialAvailableEvent,
         "ad_inter_available", "af_inters_available"},
        {"LogInterstititalCallShowEvent", &IAdTrackingService::LogInterstititalCallShowEvent, nullptr,
         "af_inters_call_show "},
        {"LogInterstititalPassCappingEvent", &IAdTrackingService::LogInterstititalPassCappingEvent, nullptr,
         "af_inters_passed_capping_time"},
        {"LogRewardDisplayEvent", &IAdTrackingService::LogRewardDisplayEvent, "ad_reward_display",
         "af_rewarded_displayed"},
        {"LogRewardLoadedEvent", &IAdTrackingService::LogRewardLoadedEvent, "ad_reward_loaded", nullptr},
        {"LogRewardLoadFailedEvent", &IAdTrackingService::LogRewardLoadFailedEvent, "ad_reward_load_failed",
         "af_rewarded_load_fail"},
        {"LogRewardAvailableEvent", &IAdTrackingService::LogRewardAvailableEvent, "ad_reward_available",
         "af_rewarded_available"},
        {"LogRewardCallShowEvent", &IAdTrackingService::LogRewardCallShowEvent, nullptr,
         "af_rewarded_call_show"},
        {"LogRewardCompleteEvent", &IAdTrackingService::LogRewardCompleteEvent, nullptr,
         "af_rewarded_completed"},
        {"LogAoaDisplayEvent", &IAdTrackingService::LogAoaDisplayEvent, "ad_aoa_display",
         "af_appopen_displayed"},
        {"LogAoaLoadedEvent", &IAdTrackingService::LogAoaLoadedEvent, "ad_aoa_loaded", nullptr},
        {"LogAoaLoadFailedEvent", &IAdTrackingService::LogAoaLoadFailedEvent, "ad_aoa_load_failed", nullptr},
        {"LogAoaAvailableEvent", &IAdTrackingService::LogAoaAvailableEvent, "ad_aoa_available", nullptr},
        {"LogBannerDisplayEvent", &IAdTrackingService::LogBannerDisplayEvent, "ad_banner_display",
         "af_banner_displayed"},
        {"LogBannerLoadedEvent", &IAdTrackingService::LogBannerLoadedEvent, "ad_banner_loaded", nullptr},
        {"LogBannerLoadFailedEvent", &IAdTrackingService::LogBannerLoadFailedEvent, "ad_banner_load_failed",
         nullptr},
        {"LogMrecDisplayEvent", &IAdTrackingService::LogMrecDisplayEvent, "ad_mrec_display",
         "af_mrec_displayed"},
        {"LogMrecLoadedEvent", &IAdTrackingService::LogMrecLoadedEvent, "ad_mrec_loaded", nullptr},
        {"LogMrecLoadFailedEvent", &IAdTrackingService::LogMrecLoadFailedEvent, "ad_mrec_load_failed",
         nullptr},
        {"LogNativeDisplayEvent", &IAdTrackingService::LogNativeDisplayEvent, "ad_native_display",
         "af_native_displayed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        Clear();
        (AdTrackingService::Firebase().*c.call)();
        (AdTrackingService::Other().*c.call)();
        // Both services have been called by now, so one entry in the record proves that just one
        // of them wrote to analytics. The empty braces demand an event without parameters.
        if (c.analytics)
            EXPECT_EQ(analytics_->Events(), (std::vector<RecordedEvent>{{c.analytics, {}}}));
        else
            EXPECT_TRUE(analytics_->Events().empty());
        // The nullopt means that the call carries no revenue data; an ordinary event must not be
        // counted as income.
        if (c.attribution)
            EXPECT_EQ(attribution_->Calls(), (std::vector<RecordedCall>{{c.attribution, std::nullopt, {}}}));
        else
            EXPECT_TRUE(attribution_->Calls().empty());
    }
    // The accessors return the same object each time, so callers may keep the reference.
    EXPECT_EQ(&AdTrackingService::Firebase(), &AdTrackingService::Firebase());
    EXPECT_EQ(&AdTrackingService::Other(), &AdTrackingService::Other());
}

TEST_F(TrackingTest, RevenueOfTheAdMediationSdk) {
    // The country is not part of AdInfo. It is set on the mediation SDK and must turn up in the
    // attribution parameters below.
    adMediation_->SetCountryCode("VN");
    sdk::admediation::AdInfo info{"unit-1", "INTER", "SomeNetwork", "np", "hide_complete", 0.0125};
    AdTrackingService::Firebase().LogRevenueEvent(info);
    AdTrackingService::Other().LogRevenueEvent(info);

    // The parameters are held in a vector, so their order counts as well as their content. The
    // revenue is passed on as a number, 0.0125, without scaling.
    const std::vector<Parameter> expected = {{"ad_platform", "AppLovin"}, {"ad_source", "SomeNetwork"},
                                             {"ad_unit_name", "unit-1"},  {"ad_format", "INTER"},
                                             {"value", 0.0125},           {"currency", "USD"}};
    EXPECT_EQ(analytics_->Events(), (std::vector<RecordedEvent>{{"ad_impression", expected}}));
    const TextParameters extra = {
        {"country", "VN"}, {"ad_unit", "unit-1"}, {"ad_type", "INTER"}, {"placement", "hide_complete"}};
    // A revenue call has no event name. The network that served the ad goes into the revenue data,
    // while unit, format and placement travel as text beside it.
    EXPECT_EQ(attribution_->Calls(),
              (std::vector<RecordedCall>{
                  {"", AdRevenueData{"SomeNetwork", MediationNetwork::Max, "USD", 0.0125}, extra}}));
}

TEST_F(TrackingTest, RevenueOfTheSecondNetwork) {
    struct Case {
        const char* name;
        IaaFormatType format;
        std::optional<sdk::adnetwork::ResponseInfo> info;
        // Revenue arrives in millionths of the currency unit: 1234 micros are 0.001234 and 2500000
        // are 2.5.
        int64_t micros;
        const char* format_name;
        const char* source;
        const char* group;
        double revenue;
        // The same revenue as text, in its shortest form: 2.5 and not 2.500000, and 1e-06 for a
        // single micro.
        const char* revenueText;
    };
    // Complete information: the source must be the instance name, "Src instance", and not the
    // shorter "Src"; the group comes from the extras.
    sdk::adnetwork::ResponseInfo full;
    full.LoadedAdapterResponseInfo = sdk::adnetwork::AdapterResponseInfo{"Adapter", "Src", "Src instance"};
    full.ResponseExtras["mediation_group_name"] = "group A";
    // An adapter without an instance name gives an empty source. The name "Src" is not used in its
    // place.
    sdk::adnetwork::ResponseInfo noName;
    noName.LoadedAdapterResponseInfo = sdk::adnetwork::AdapterResponseInfo{"Adapter", "Src", std::nullopt};
    // Here the response exists but no adapter is recorded in it, which must also read as an empty
    // source and group.
    sdk::adnetwork::ResponseInfo noAdapter;
    const std::vector<Case> cases = {
        {"interstitial", IaaFormatType::Interstitial, full, 1234, "interstitial", "Src instance", "group A",
         0.001234, "0.001234"},
        {"rewarded", IaaFormatType::Reward, noName, 2500000, "reward", "", "", 2.5, "2.5"},
        {"app-open", IaaFormatType::Aoa, noAdapter, 1, "aoa", "", "", 0.000001, "1e-06"},
        {"native without information", IaaFormatType::Native, std::nullopt, 0, "native", "", "", 0.0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // The services take a pointer that may be null, and the last row passes null. Otherwise it
        // points into the row, which lives through both calls.
        const sdk::adnetwork::ResponseInfo* info = c.info ? &*c.info : nullptr;
        AdTrackingService::Firebase().LogRevenueEvent("unit-9", c.format, info, c.micros);
        AdTrackingService::Other().LogRevenueEvent("unit-9", c.format, info, c.micros);
        const std::vector<Parameter> expected = {{"ad_platform", "admob"},   {"ad_source", c.source},
                                                 {"ad_unit_name", "unit-9"}, {"ad_format", c.format_name},
                                                 {"value", c.revenue},       {"currency", "USD"}};
        EXPECT_EQ(analytics_->Events(), (std::vector<RecordedEvent>{{"ad_impression", expected}}));
        // No placement is passed for this network, yet the parameter is sent with an empty text.
        // The attribution side gets the revenue twice: as text here and as a number in the revenue
        // data.
        const TextParameters extra = {{"ad_platform", "admob"},   {"ad_source", c.source},
                                      {"ad_unit_name", "unit-9"}, {"ad_format", c.format_name},
                                      {"placement", ""},          {"value", c.revenueText},
                                      {"currency", "USD"}};
        EXPECT_EQ(attribution_->Calls(),
                  (std::vector<RecordedCall>{
                      {"", AdRevenueData{c.group, MediationNetwork::Gma, "USD", c.revenue}, extra}}));
    }
}

TEST_F(TrackingTest, LevelEventsGoToTheAnalyticsServiceWithTheirLevel) {
    auto& levels = InGameTrackingService::Firebase();
    // The first argument becomes the end of the event name and the second the only parameter:
    // "Boss" and "3" give level_start_Boss with level 3.
    levels.LogLevelStartEvent("Boss", "3");
    levels.LogLevelCompletedEvent("Normal", "12");
    levels.LogLevelFailedEvent("Challenge", "4");
    // This call takes the event name as it stands and adds nothing to it; the parameter's name is
    // given by the caller too.
    levels.LogEventInGame("level_failed_run_stage", "level", "12");
    EXPECT_EQ(analytics_->Events(), (std::vector<RecordedEvent>{
                                        {"level_start_Boss", {{"level", "3"}}},
                                        {"level_completed_Normal", {{"level", "12"}}},
                                        {"level_failed_Challenge", {{"level", "4"}}},
                                        {"level_failed_run_stage", {{"level", "12"}}},
                                    }));
    // Level events are for analytics alone.
    EXPECT_TRUE(attribution_->Calls().empty());
    EXPECT_EQ(&InGameTrackingService::Firebase(), &levels);
}

TEST_F(TrackingTest, AFailingSdkIsLoggedAndTheCallerGoesOn) {
    // From here on both local SDKs fail when called, so each service has to deal with the error
    // itself.
    analytics_->SetFailEvents(true);
    attribution_->SetFailCalls(true);
    // Covers both ad services with a plain event and with both forms of revenue, plus the level
    // service. The default AdInfo and the null response also show that sparse data causes no
    // further error.
    const std::vector<std::function<void()>> calls = {
        [] { AdTrackingService::Firebase().LogAoaDisplayEvent(); },
        [] { AdTrackingService::Other().LogAoaDisplayEvent(); },
        [] { AdTrackingService::Firebase().LogRevenueEvent(sdk::admediation::AdInfo{}); },
        [] { AdTrackingService::Other().LogRevenueEvent(sdk::admediation::AdInfo{}); },
        [] { AdTrackingService::Firebase().LogRevenueEvent("u", IaaFormatType::Reward, nullptr, 10); },
        [] { AdTrackingService::Other().LogRevenueEvent("u", IaaFormatType::Reward, nullptr, 10); },
        [] { InGameTrackingService::Firebase().LogLevelStartEvent("Normal", "1"); },
    };
    for (const auto& call : calls) EXPECT_NO_THROW(call());
    // Exactly one error for each call, seven in all: none is swallowed silently and none is logged
    // twice.
    EXPECT_EQ(LogSink().Count(engine::LogLevel::Error), calls.size());
    // The message begins with the class and operation that failed, followed by the type of the
    // exception, so a log line alone tells where to look.
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error,
                                   "FirebaseAdTrackingService.LogAoaDisplayEvent failed: sdk.SdkError: "));
}

}  // namespace
