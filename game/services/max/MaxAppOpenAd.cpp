/*
 * Connects the app open ad events of the MAX SDK to the shared base's loading, tracking and
 * completion steps. Initialize binds the events and schedules the first load; after that, each
 * displayed ad schedules the next load, and the hidden event completes the show with true.
 */
#include "game/services/max/MaxAppOpenAd.h"

#include "game/services/ads/IaaSettingSO.h"

namespace Zelk::Service {

void MaxAppOpenAd::Initialize() {
    auto& events = Sdk().AppOpenEvents();
    // The handlers are bound before any load is scheduled, so the first load's answer finds them
    // in place.
    Bind(events.OnAdLoadedEvent, this, &MaxAppOpenAd::AppOpenAdOnAdLoadedEvent);
    Bind(events.OnAdLoadFailedEvent, this, &MaxAppOpenAd::AppOpenAdOnAdLoadFailedEvent);
    Bind(events.OnAdDisplayedEvent, this, &MaxAppOpenAd::AppOpenAdOnAdDisplayedEvent);
    Bind(events.OnAdDisplayFailedEvent, this, &MaxAppOpenAd::AppOpenAdOnAdDisplayFailedEvent);
    Bind(events.OnAdClickedEvent, this, &MaxAppOpenAd::AppOpenAdOnAdClickedEvent);
    Bind(events.OnAdHiddenEvent, this, &MaxAppOpenAd::AppOpenAdOnAdHiddenEvent);
    Bind(events.OnAdRevenuePaidEvent, this, &MaxAppOpenAd::AppOpenAdRevenuePaidEvent);
    // Without settings the unit id keeps the value it had.
    if (const IaaSettingSO* settings = IaaSettingSO::Instance()) _unitId = settings->MaxAndroid.AoaUnitID;
    DelayLoad(0.5f);
}

bool MaxAppOpenAd::IsReady() const {
    return Sdk().IsAppOpenAdReady(_unitId);
}

void MaxAppOpenAd::LoadAd() {
    // Does nothing before the SDK is initialized or while an ad is ready, so repeated calls do not
    // replace a ready ad.
    if (Sdk().IsInitialized() && !IsReady()) Sdk().LoadAppOpenAd(_unitId);
}

void MaxAppOpenAd::ShowAd(AdCallback onSuccess, const std::string&) {
    // A show that finds no ad also schedules a load, so that a later show may find one.
    if (!IsReady()) DelayLoad(0.5f);
    ShowWhenReady(std::move(onSuccess), [&] { Sdk().ShowAppOpenAd(_unitId, "", ""); });
}

void MaxAppOpenAd::AppOpenAdOnAdLoadedEvent(const std::string&, const AdInfo&) {
    OnLoaded(&IAdTrackingService::LogAoaLoadedEvent);
}

void MaxAppOpenAd::AppOpenAdOnAdLoadFailedEvent(const std::string&, const ErrorInfo&) {
    OnLoadFailed(&IAdTrackingService::LogAoaLoadFailedEvent);
}

void MaxAppOpenAd::AppOpenAdOnAdDisplayedEvent(const std::string&, const AdInfo&) {
    SendToBoth(&IAdTrackingService::LogAoaDisplayEvent);
    // The next load is scheduled once the ad is on screen, without waiting for it to be hidden.
    DelayLoad(0.5f);
}

void MaxAppOpenAd::AppOpenAdOnAdDisplayFailedEvent(const std::string&, const ErrorInfo&, const AdInfo&) {
    OnDisplayFailed();
}

void MaxAppOpenAd::AppOpenAdOnAdClickedEvent(const std::string&, const AdInfo&) {}

void MaxAppOpenAd::AppOpenAdOnAdHiddenEvent(const std::string&, const AdInfo&) {
    CompleteWith(true);
}

void MaxAppOpenAd::AppOpenAdRevenuePaidEvent(const std::string&, const AdInfo& info) {
    LogRevenue(info);
}

}  // namespace Zelk::Service
