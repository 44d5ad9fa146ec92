/*
 * Loads, shows and reports one rewarded ad at a time on top of the shared full-screen base. LoadAd
 * replaces the held ad, LoadAdCallback stores the new one and binds its events, and ShowAd passes
 * the reward callback to the ad. The reward and the closing arrive as separate calls, and
 * whichever completes the show first decides its result.
 */
#include "game/services/gma/GmaReward.h"

namespace Zelk::Service {

void GmaReward::LoadAd() {
    if (_ad) DestroyAd();
    Sdk().LoadRewardedAd(_unitId, sdk::adnetwork::AdRequest{}, Answer());
}

void GmaReward::LoadAdCallback(const LoadedAd& ad, const LoadError& error) {
    if (error || !ad) {
        // An ad that comes with an error is never stored in _ad, so it has to be destroyed here.
        if (ad) ad->Destroy();
        OnLoadFailed(&IAdTrackingService::LogRewardLoadFailedEvent);
        return;
    }
    _ad = ad;
    // Needs _ad to be set already. The events belong to the ad object, so each loaded ad is bound
    // anew.
    SubscribeEventHandlers();
    // A completion still stored is answered, not dropped.
    CompleteWith(false);
    SendToBoth(&IAdTrackingService::LogRewardLoadedEvent);
}

void GmaReward::SubscribeEventHandlers() {
    Bind(_ad->OnAdFullScreenContentClosed, [this] { AdOnAdFullScreenContentClosedEvent(); });
    Bind(_ad->OnAdFullScreenContentOpened, [this] { AdOnAdFullScreenContentOpenedEvent(); });
    Bind(_ad->OnAdFullScreenContentFailed,
         [this](const AdError& error) { AdOnAdFullScreenContentFailedEvent(error); });
    Bind(_ad->OnAdPaid, [this](const AdValue& value) { AdOnAdPaidEvent(value); });
}

void GmaReward::ShowAd(AdCallback onSuccess, const std::string& placement) {
    if (!BeginShow(onSuccess, placement, true)) return;
    _ad->Show([this](const sdk::adnetwork::Reward& reward) { OnReceviedReward(reward); });
}

void GmaReward::AdOnAdFullScreenContentOpenedEvent() {
    SendToBoth(&IAdTrackingService::LogRewardDisplayEvent);
}

void GmaReward::AdOnAdFullScreenContentClosedEvent() {
    // Nothing happens when the reward has already completed the show.
    EndShow(false);
}

void GmaReward::AdOnAdFullScreenContentFailedEvent(const AdError&) {
    EndShow(false);
}

void GmaReward::AdOnAdPaidEvent(const AdValue& value) {
    LogRevenue(IaaFormatType::Reward, true, value);
}

void GmaReward::OnReceviedReward(const sdk::adnetwork::Reward&) {
    // Calls CompleteWith and not EndShow because the ad is still open; the closed event calls
    // EndShow later.
    CompleteWith(true);
}

}  // namespace Zelk::Service
