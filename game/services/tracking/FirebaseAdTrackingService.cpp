/*
 * Reports ad events and ad revenue to the analytics SDK. Events without data go through Send,
 * while both LogRevenueEvent overloads send an ad_impression event with the same six parameter
 * names, so revenue from the two ad networks lands in one event and is told apart by ad_platform.
 * The calls run inside TrackingGuard::Run, which logs an exception instead of passing it on.
 */
#include "game/services/tracking/FirebaseAdTrackingService.h"

#include <vector>

#include "game/services/tracking/AdRevenueFields.h"
#include "game/services/tracking/TrackingGuard.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace Zelk::Service {

using sdk::analytics::AnalyticsSdk;
using sdk::analytics::Parameter;

// The event name is a literal that matches an AnalyticEvent enumerator, but nothing ties the two
// together: a renamed event has to be changed in both places. The operation text appears just in
// the error log.
void FirebaseAdTrackingService::Send(const char* operation, const char* eventName) {
    TrackingGuard::Run(operation, [eventName] { AnalyticsSdk::Get().LogEvent(eventName); });
}

void FirebaseAdTrackingService::LogInterstitialDisplayEvent() {
    Send("FirebaseAdTrackingService.LogInterstitialDisplayEvent", "ad_inter_display");
}
// Loaded events are sent here for the formats that have one, while the attribution tracker drops
// them.
void FirebaseAdTrackingService::LogInterstitialLoadedEvent() {
    Send("FirebaseAdTrackingService.LogInterstitialLoadedEvent", "ad_inter_loaded");
}
void FirebaseAdTrackingService::LogInterstitialLoadFailedEvent() {
    Send("FirebaseAdTrackingService.LogInterstitialLoadFailedEvent", "ad_inter_load_failed");
}
void FirebaseAdTrackingService::LogInterstitialAvailableEvent() {
    Send("FirebaseAdTrackingService.LogInterstitialAvailableEvent", "ad_inter_available");
}
// Call-show and passed-capping have no counterpart in AnalyticEvent and are not sent to analytics;
// the attribution tracker reports them.
void FirebaseAdTrackingService::LogInterstititalCallShowEvent() {}
void FirebaseAdTrackingService::LogInterstititalPassCappingEvent() {}
void FirebaseAdTrackingService::LogRewardDisplayEvent() {
    Send("FirebaseAdTrackingService.LogRewardDisplayEvent", "ad_reward_display");
}
void FirebaseAdTrackingService::LogRewardLoadedEvent() {
    Send("FirebaseAdTrackingService.LogRewardLoadedEvent", "ad_reward_loaded");
}
void FirebaseAdTrackingService::LogRewardLoadFailedEvent() {
    Send("FirebaseAdTrackingService.LogRewardLoadFailedEvent", "ad_reward_load_failed");
}
void FirebaseAdTrackingService::LogRewardAvailableEvent() {
    Send("FirebaseAdTrackingService.LogRewardAvailableEvent", "ad_reward_available");
}
// The rewarded call-show and complete events are likewise left to the attribution tracker.
void FirebaseAdTrackingService::LogRewardCallShowEvent() {}
void FirebaseAdTrackingService::LogRewardCompleteEvent() {}
void FirebaseAdTrackingService::LogAoaDisplayEvent() {
    Send("FirebaseAdTrackingService.LogAoaDisplayEvent", "ad_aoa_display");
}
void FirebaseAdTrackingService::LogAoaLoadedEvent() {
    Send("FirebaseAdTrackingService.LogAoaLoadedEvent", "ad_aoa_loaded");
}
void FirebaseAdTrackingService::LogAoaLoadFailedEvent() {
    Send("FirebaseAdTrackingService.LogAoaLoadFailedEvent", "ad_aoa_load_failed");
}
void FirebaseAdTrackingService::LogAoaAvailableEvent() {
    Send("FirebaseAdTrackingService.LogAoaAvailableEvent", "ad_aoa_available");
}
void FirebaseAdTrackingService::LogBannerDisplayEvent() {
    Send("FirebaseAdTrackingService.LogBannerDisplayEvent", "ad_banner_display");
}
void FirebaseAdTrackingService::LogBannerLoadedEvent() {
    Send("FirebaseAdTrackingService.LogBannerLoadedEvent", "ad_banner_loaded");
}
void FirebaseAdTrackingService::LogBannerLoadFailedEvent() {
    Send("FirebaseAdTrackingService.LogBannerLoadFailedEvent", "ad_banner_load_failed");
}
void FirebaseAdTrackingService::LogMrecDisplayEvent() {
    Send("FirebaseAdTrackingService.LogMrecDisplayEvent", "ad_mrec_display");
}
void FirebaseAdTrackingService::LogMrecLoadedEvent() {
    Send("FirebaseAdTrackingService.LogMrecLoadedEvent", "ad_mrec_loaded");
}
void FirebaseAdTrackingService::LogMrecLoadFailedEvent() {
    Send("FirebaseAdTrackingService.LogMrecLoadFailedEvent", "ad_mrec_load_failed");
}
void FirebaseAdTrackingService::LogNativeDisplayEvent() {
    Send("FirebaseAdTrackingService.LogNativeDisplayEvent", "ad_native_display");
}

// The lambda holds info by reference, which works because TrackingGuard::Run calls it before
// returning; deferring the call would need a copy.
void FirebaseAdTrackingService::LogRevenueEvent(const sdk::admediation::AdInfo& info) {
    TrackingGuard::Run("FirebaseAdTrackingService.LogRevenueEvent", [&info] {
        // Source, unit, format and revenue are taken unchanged from the mediation SDK's report.
        // Just the currency is fixed, so it does not depend on what info says.
        AnalyticsSdk::Get().LogEvent("ad_impression", std::vector<Parameter>{
                                                          {"ad_platform", "AppLovin"},
                                                          {"ad_source", info.NetworkName},
                                                          {"ad_unit_name", info.AdUnitIdentifier},
                                                          {"ad_format", info.AdFormat},
                                                          {"value", info.Revenue},
                                                          {"currency", AdRevenueFields::kCurrency},
                                                      });
    });
}

// info may be null, in which case ad_source is empty and the event is still sent. The format is
// lower-cased by FormatNameOf, so an interstitial arrives as "interstitial".
void FirebaseAdTrackingService::LogRevenueEvent(const std::string& id, IaaFormatType format,
                                                const sdk::adnetwork::ResponseInfo* info, int64_t value) {
    TrackingGuard::Run("FirebaseAdTrackingService.LogRevenueEvent", [&] {
        // The value is converted from millionths and sent as a number, not text: 2500 is reported
        // as 0.0025. The parameters are built within the guard, so a failure while deriving a
        // field is logged too.
        AnalyticsSdk::Get().LogEvent("ad_impression",
                                     std::vector<Parameter>{
                                         {"ad_platform", "admob"},
                                         {"ad_source", AdRevenueFields::AdSourceOf(info)},
                                         {"ad_unit_name", id},
                                         {"ad_format", AdRevenueFields::FormatNameOf(format)},
                                         {"value", AdRevenueFields::Revenue(value)},
                                         {"currency", AdRevenueFields::kCurrency},
                                     });
    });
}

}  // namespace Zelk::Service
