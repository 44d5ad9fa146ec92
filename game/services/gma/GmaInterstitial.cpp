/*
 * Runs an interstitial from load to show to release, with the held ad, the stored completion and
 * the retry wait kept in the base class. Ad events drive it: a close or a failed show ends in
 * EndShow, which answers the caller and schedules the next load.
 */
#include "game/services/gma/GmaInterstitial.h"

namespace Zelk::Service {

void GmaInterstitial::LoadAd() {
    // Releasing the held ad also removes its close handler, so a show still open is then answered
    // by the next successful load.
    if (_ad) DestroyAd();
    Sdk().LoadInterstitialAd(_unitId, sdk::adnetwork::AdRequest{}, Answer());
}

void GmaInterstitial::LoadAdCallback(const LoadedAd& ad, const LoadError& error) {
    if (error || !ad) {
        if (ad) ad->Destroy();
        // A success does not reset the count: after five failures in a run, the next one waits 64
        // s, however many loads succeeded between them.
        OnLoadFailed(&IAdTrackingService::LogInterstitialLoadFailedEvent);
        return;
    }
    _ad = ad;
    SubscribeEventHandlers();
    // A completion still stored is answered, not dropped.
    CompleteWith(false);
    SendToBoth(&IAdTrackingService::LogInterstitialLoadedEvent);
}

void GmaInterstitial::SubscribeEventHandlers() {
    Bind(_ad->OnAdFullScreenContentClosed, [this] { AdOnAdFullScreenContentClosedEvent(); });
    Bind(_ad->OnAdFullScreenContentOpened, [this] { AdOnAdFullScreenContentOpenedEvent(); });
    Bind(_ad->OnAdFullScreenContentFailed,
         [this](const AdError& error) { AdOnAdFullScreenContentFailedEvent(error); });
    Bind(_ad->OnAdPaid, [this](const AdValue& value) { AdOnAdPaidEvent(value); });
}

void GmaInterstitial::ShowAd(AdCallback onSuccess, const std::string& placement) {
    if (!BeginShow(onSuccess, placement, false)) return;
    _ad->Show();
}

void GmaInterstitial::AdOnAdFullScreenContentOpenedEvent() {
    SendToBoth(&IAdTrackingService::LogInterstitialDisplayEvent);
}

void GmaInterstitial::AdOnAdFullScreenContentClosedEvent() {
    EndShow(true);
}

void GmaInterstitial::AdOnAdFullScreenContentFailedEvent(const AdError&) {
    EndShow(false);
}

void GmaInterstitial::AdOnAdPaidEvent(const AdValue& value) {
    LogRevenue(IaaFormatType::Interstitial, true, value);
}

}  // namespace Zelk::Service
