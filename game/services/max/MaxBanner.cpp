/*
 * Runs one SDK banner from creation to removal. Initialize() subscribes to the SDK events, takes
 * the unit id from the settings and schedules the load; LoadAd() creates the banner and ShowAd()
 * places and shows it. Load events drive _isReady, while _isShowing records the show and hide
 * calls made here, not what the SDK reports.
 */
#include "game/services/max/MaxBanner.h"

#include "game/services/ads/IaaSettingSO.h"

namespace Zelk::Service {

sdk::admediation::AdViewPosition ToMaxPosition(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return sdk::admediation::AdViewPosition::TopCenter;
        case AdPosition::Center:
            return sdk::admediation::AdViewPosition::Centered;
        default:
            return sdk::admediation::AdViewPosition::BottomCenter;
    }
}

void MaxBanner::Initialize() {
    auto& events = Sdk().BannerEvents();
    Bind(events.OnAdLoadedEvent, this, &MaxBanner::BannerOnAdLoadedEvent);
    Bind(events.OnAdLoadFailedEvent, this, &MaxBanner::BannerOnAdLoadFailedEvent);
    Bind(events.OnAdRevenuePaidEvent, this, &MaxBanner::BannerAdRevenuePaidEvent);
    if (const IaaSettingSO* settings = IaaSettingSO::Instance()) _unitId = settings->MaxAndroid.BannerUnitID;
    // Scheduled after the handlers are bound, so the result of the first load reaches them.
    DelayLoad(0.5f);
}

void MaxBanner::LoadAd() {
    Sdk().SetBannerExtraParameter(_unitId, "adaptive_banner", "false");
    Sdk().SetBannerBackgroundColor(_unitId, engine::Color(0, 0, 0, 1));
    // Bottom centre is only the starting place; ShowAd() sets the wanted position before each
    // show.
    Sdk().CreateBanner(_unitId, sdk::admediation::AdViewPosition::BottomCenter, false);
}

void MaxBanner::ShowAd(AdPosition position) {
    // Set without asking _isReady, so IsShowing() can be true before a banner has loaded.
    _isShowing = true;
    Sdk().UpdateBannerPosition(_unitId, ToMaxPosition(position));
    Sdk().ShowBanner(_unitId);
    SendToBoth(&IAdTrackingService::LogBannerDisplayEvent);
}

void MaxBanner::HideAd() {
    _isShowing = false;
    Sdk().HideBanner(_unitId);
}

void MaxBanner::DestroyAd() {
    _isShowing = false;
    Sdk().DestroyBanner(_unitId);
}

void MaxBanner::BannerOnAdLoadedEvent(const std::string&, const AdInfo&) {
    _isReady = true;
    SendToBoth(&IAdTrackingService::LogBannerLoadedEvent);
}

void MaxBanner::BannerOnAdLoadFailedEvent(const std::string&, const sdk::admediation::ErrorInfo&) {
    if (_isReady) return;  // a refresh of a loaded banner
    SendToBoth(&IAdTrackingService::LogBannerLoadFailedEvent);
}

void MaxBanner::BannerAdRevenuePaidEvent(const std::string&, const AdInfo& info) {
    LogRevenue(info);
}

}  // namespace Zelk::Service
