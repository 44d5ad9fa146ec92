/*
 * Reports ad events and ad revenue to the attribution SDK. Plain events go through Send, which
 * adds a name and no parameters, while the two LogRevenueEvent overloads build a revenue record
 * plus a set of text parameters. Both paths run inside TrackingGuard::Run, so an exception from
 * the SDK ends in the log. Operations with an empty body are events this service is not sent,
 * although the analytics tracker may send them.
 */
#include "game/services/tracking/AppsflyerAdTrackingService.h"

#include "game/services/core/InvariantNumber.h"
#include "game/services/tracking/AdRevenueFields.h"
#include "game/services/tracking/TrackingGuard.h"
#include "sdk/admediation/AdMediationSdk.h"
#include "sdk/attribution/AttributionSdk.h"

namespace Zelk::Service {

using sdk::attribution::AdRevenueData;
using sdk::attribution::AttributionSdk;
using sdk::attribution::MediationNetwork;
using sdk::attribution::TextParameters;

// The operation text is used just for the error log; eventName is what the SDK receives. The
// lambda copies the pointer, not the characters, which is enough because the callers pass string
// literals.
void AppsflyerAdTrackingService::Send(const char* operation, const char* eventName) {
    TrackingGuard::Run(operation, [eventName] { AttributionSdk::Get().SendEvent(eventName, {}); });
}

void AppsflyerAdTrackingService::LogInterstitialDisplayEvent() {
    Send("AppsflyerAdTrackingService.LogInterstitialDisplayEvent", "af_inters_displayed");
}
// Loaded events are not sent to this service for any format; the override must still exist because
// the interface declares it pure virtual.
void AppsflyerAdTrackingService::LogInterstitialLoadedEvent() {}
void AppsflyerAdTrackingService::LogInterstitialLoadFailedEvent() {
    Send("AppsflyerAdTrackingService.LogInterstitialLoadFailedEvent", "af_inters_load_fail");
}
void AppsflyerAdTrackingService::LogInterstitialAvailableEvent() {
    Send("AppsflyerAdTrackingService.LogInterstitialAvailableEvent", "af_inters_available");
}
// The call-show and passed-capping events are sent by this tracker alone; the analytics tracker
// leaves both empty.
void AppsflyerAdTrackingService::LogInterstititalCallShowEvent() {
    Send("AppsflyerAdTrackingService.LogInterstititalCallShowEvent", "af_inters_call_show ");
}
void AppsflyerAdTrackingService::LogInterstititalPassCappingEvent() {
    Send("AppsflyerAdTrackingService.LogInterstititalPassCappingEvent", "af_inters_passed_capping_time");
}
void AppsflyerAdTrackingService::LogRewardDisplayEvent() {
    Send("AppsflyerAdTrackingService.LogRewardDisplayEvent", "af_rewarded_displayed");
}
void AppsflyerAdTrackingService::LogRewardLoadedEvent() {}
void AppsflyerAdTrackingService::LogRewardLoadFailedEvent() {
    Send("AppsflyerAdTrackingService.LogRewardLoadFailedEvent", "af_rewarded_load_fail");
}
void AppsflyerAdTrackingService::LogRewardAvailableEvent() {
    Send("AppsflyerAdTrackingService.LogRewardAvailableEvent", "af_rewarded_available");
}
void AppsflyerAdTrackingService::LogRewardCallShowEvent() {
    Send("AppsflyerAdTrackingService.LogRewardCallShowEvent", "af_rewarded_call_show");
}
void AppsflyerAdTrackingService::LogRewardCompleteEvent() {
    Send("AppsflyerAdTrackingService.LogRewardCompleteEvent", "af_rewarded_completed");
}
void AppsflyerAdTrackingService::LogAoaDisplayEvent() {
    Send("AppsflyerAdTrackingService.LogAoaDisplayEvent", "af_appopen_displayed");
}
// Of the app-open events just the display is reported here, and the same holds for banner and mrec
// below.
void AppsflyerAdTrackingService::LogAoaLoadedEvent() {}
void AppsflyerAdTrackingService::LogAoaLoadFailedEvent() {}
void AppsflyerAdTrackingService::LogAoaAvailableEvent() {}
void AppsflyerAdTrackingService::LogBannerDisplayEvent() {
    Send("AppsflyerAdTrackingService.LogBannerDisplayEvent", "af_banner_displayed");
}
void AppsflyerAdTrackingService::LogBannerLoadedEvent() {}
void AppsflyerAdTrackingService::LogBannerLoadFailedEvent() {}
void AppsflyerAdTrackingService::LogMrecDisplayEvent() {
    Send("AppsflyerAdTrackingService.LogMrecDisplayEvent", "af_mrec_displayed");
}
void AppsflyerAdTrackingService::LogMrecLoadedEvent() {}
void AppsflyerAdTrackingService::LogMrecLoadFailedEvent() {}
void AppsflyerAdTrackingService::LogNativeDisplayEvent() {
    Send("AppsflyerAdTrackingService.LogNativeDisplayEvent", "af_native_displayed");
}

// The revenue is passed on as the mediation SDK gives it, with no conversion from millionths,
// unlike the other overload.
void AppsflyerAdTrackingService::LogRevenueEvent(const sdk::admediation::AdInfo& info) {
    TrackingGuard::Run("AppsflyerAdTrackingService.LogRevenueEvent", [&info] {
        AdRevenueData data{info.NetworkName, MediationNetwork::Max, AdRevenueFields::kCurrency, info.Revenue};
        // The country is read from the mediation SDK at the time of the report, inside the guard,
        // so a failure there is logged and the report is dropped.
        TextParameters extra{
            {"country", sdk::admediation::AdMediationSdk::Get().GetSdkConfiguration().CountryCode},
            {"ad_unit", info.AdUnitIdentifier},
            {"ad_type", info.AdFormat},
            {"placement", info.Placement},
        };
        AttributionSdk::Get().LogAdRevenue(data, extra);
    });
}

// info may be null: the helpers then give empty texts and the report still goes out with its
// revenue.
void AppsflyerAdTrackingService::LogRevenueEvent(const std::string& id, IaaFormatType format,
                                                 const sdk::adnetwork::ResponseInfo* info, int64_t value) {
    TrackingGuard::Run("AppsflyerAdTrackingService.LogRevenueEvent", [&] {
        // A value of 12500 becomes 0.0125. The same result is used as a number in the record and
        // as text in the parameters, so the two cannot disagree.
        const double revenue = AdRevenueFields::Revenue(value);
        // The mediation group's name fills the field that holds the network name in the other
        // overload; the ad source goes into the parameters instead.
        AdRevenueData data{AdRevenueFields::MediationGroupOf(info), MediationNetwork::Gma,
                           AdRevenueFields::kCurrency, revenue};
        TextParameters extra{
            {"ad_platform", "admob"},
            {"ad_source", AdRevenueFields::AdSourceOf(info)},
            {"ad_unit_name", id},
            {"ad_format", AdRevenueFields::FormatNameOf(format)},
            {"placement", ""},
            // Always with a decimal point: the receiving side reads one format only.
            {"value", InvariantNumber::Format(revenue)},
            {"currency", AdRevenueFields::kCurrency},
        };
        AttributionSdk::Get().LogAdRevenue(data, extra);
    });
}

}  // namespace Zelk::Service
