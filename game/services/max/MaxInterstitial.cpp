/*
 * Connects the SDK's interstitial events to the shared full-screen logic. Initialize() binds the
 * handlers and schedules the first load; ShowAd() hands its callback to ShowWhenReady(), and the
 * hidden or display-failed event later answers it. Readiness is asked of the SDK each time instead
 * of being kept in a flag.
 */
#include "game/services/max/MaxInterstitial.h"

#include "game/services/ads/IaaSettingSO.h"

namespace Zelk::Service {

void MaxInterstitial::Initialize() {
    auto& events = Sdk().InterstitialEvents();
    Bind(events.OnAdLoadedEvent, this, &MaxInterstitial::InterstitialOnAdLoadedEvent);
    Bind(events.OnAdLoadFailedEvent, this, &MaxInterstitial::InterstitialOnAdLoadFailedEvent);
    Bind(events.OnAdDisplayedEvent, this, &MaxInterstitial::InterstitialOnAdDisplayedEvent);
    Bind(events.OnAdDisplayFailedEvent, this, &MaxInterstitial::InterstitialOnAdDisplayFailedEvent);
    Bind(events.OnAdClickedEvent, this, &MaxInterstitial::InterstitialOnAdClickedEvent);
    Bind(events.OnAdHiddenEvent, this, &MaxInterstitial::InterstitialOnAdHiddenEvent);
    Bind(events.OnAdRevenuePaidEvent, this, &MaxInterstitial::InterstitialOnAdRevenuePaidEvent);
    if (const IaaSettingSO* settings = IaaSettingSO::Instance())
        _unitId = settings->MaxAndroid.InterstitialUnitID;
    // Comes last, so the handlers and the unit id are in place when the load starts.
    DelayLoad(0.5f);
}

bool MaxInterstitial::IsReady() const {
    return Sdk().IsInterstitialReady(_unitId);
}

void MaxInterstitial::LoadAd() {
    // Does nothing before the SDK has started or while an ad is already waiting, so a surplus
    // scheduled load makes no second request.
    if (Sdk().IsInitialized() && !IsReady()) Sdk().LoadInterstitial(_unitId);
}

void MaxInterstitial::ShowAd(AdCallback onSuccess, const std::string& placement) {
    _placement = placement;
    // The lambda captures by reference, which holds because ShowWhenReady() runs it before
    // returning and does not keep it.
    ShowWhenReady(std::move(onSuccess), [&] { Sdk().ShowInterstitial(_unitId, placement, ""); });
}

void MaxInterstitial::InterstitialOnAdLoadedEvent(const std::string&, const AdInfo&) {
    OnLoaded(&IAdTrackingService::LogInterstitialLoadedEvent);
}

void MaxInterstitial::InterstitialOnAdLoadFailedEvent(const std::string&, const ErrorInfo&) {
    OnLoadFailed(&IAdTrackingService::LogInterstitialLoadFailedEvent);
}

void MaxInterstitial::InterstitialOnAdDisplayedEvent(const std::string&, const AdInfo&) {
    SendToBoth(&IAdTrackingService::LogInterstitialDisplayEvent);
}

void MaxInterstitial::InterstitialOnAdDisplayFailedEvent(const std::string&, const ErrorInfo&,
                                                         const AdInfo&) {
    // Answers the show with false and schedules another load; the retry count is left alone, as
    // this is not a failed load.
    OnDisplayFailed();
}

void MaxInterstitial::InterstitialOnAdClickedEvent(const std::string&, const AdInfo&) {}

void MaxInterstitial::InterstitialOnAdHiddenEvent(const std::string&, const AdInfo&) {
    // The reload is scheduled before the completion runs, because the callback may destroy this
    // object.
    DelayLoad(0.5f);
    CompleteWith(true);
}

void MaxInterstitial::InterstitialOnAdRevenuePaidEvent(const std::string&, const AdInfo& info) {
    LogRevenue(info);
}

}  // namespace Zelk::Service
