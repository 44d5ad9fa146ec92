/*
 * Takes one app-open ad at a time through a cycle of loading, holding, showing and releasing. The
 * base class keeps the ad, the waiting completion and the retry count; the code here binds the
 * ad's events to them. A close or a failed show both end in EndShow, which also schedules the next
 * load.
 */
#include "game/services/gma/GmaAppOpenAds.h"

namespace Zelk::Service {

void GmaAppOpenAds::LoadAd() {
    if (_ad) DestroyAd();
    Sdk().LoadAppOpenAd(_unitId, sdk::adnetwork::AdRequest{}, Answer());
}

void GmaAppOpenAds::LoadAdCallback(const LoadedAd& ad, const LoadError& error) {
    if (error || !ad) {
        // This ad was never stored, so DestroyAd() would not reach it.
        if (ad) ad->Destroy();
        OnLoadFailed(&IAdTrackingService::LogAoaLoadFailedEvent);
        return;
    }
    _ad = ad;
    SubscribeEventHandlers();
    SendToBoth(&IAdTrackingService::LogAoaLoadedEvent);
}

void GmaAppOpenAds::SubscribeEventHandlers() {
    Bind(_ad->OnAdClicked, [this] { AdClickedEvent(); });
    Bind(_ad->OnAdFullScreenContentClosed, [this] { AdClosedEvent(); });
    Bind(_ad->OnAdFullScreenContentOpened, [this] { AdOpenedEvent(); });
    Bind(_ad->OnAdFullScreenContentFailed, [this](const AdError& error) { AdFailedEvent(error); });
    Bind(_ad->OnAdPaid, [this](const AdValue& value) { OnAdPaidEvent(value); });
}

void GmaAppOpenAds::ShowAd(AdCallback onSuccess, const std::string& placement) {
    if (!BeginShow(onSuccess, placement, false)) return;
    _ad->Show();
}

void GmaAppOpenAds::AdOpenedEvent() {
    SendToBoth(&IAdTrackingService::LogAoaDisplayEvent);
}

void GmaAppOpenAds::AdClosedEvent() {
    EndShow(true);
}

void GmaAppOpenAds::AdFailedEvent(const AdError&) {
    EndShow(false);
}

void GmaAppOpenAds::OnAdPaidEvent(const AdValue& value) {
    // Goes to the Firebase tracker only, while the load and display events go to both.
    LogRevenue(IaaFormatType::Aoa, false, value);
}

}  // namespace Zelk::Service
