#pragma once

#include <string>

#include "game/services/ads/IInterstitialAds.h"
#include "game/services/gma/GmaFullScreenAd.h"

namespace Zelk::Service {

// The second network's interstitial (the regular one and the image one, each with its unit id). A
// show completes with true when the ad is closed, with false when it fails to show or nothing is
// held; the used ad is released at once either way.
class GmaInterstitial : public IInterstitialAds, public GmaFullScreenAd<sdk::adnetwork::InterstitialAd> {
public:
    explicit GmaInterstitial(std::string unitId) : GmaFullScreenAd(std::move(unitId)) {}

    ServiceEvent<bool>& OnCompleteEvent() override { return _onCompleteEvent; }
    // The first load 0.5 s of game time later.
    void Initialize() override { DelayLoad(0.5f); }
    bool IsReady() const override { return _ad != nullptr; }
    // Nothing sets it.
    bool IsShowing() const override { return false; }
    void LoadAd() override;
    void ShowAd(AdCallback onSuccess, const std::string& placement) override;

private:
    using AdError = sdk::adnetwork::AdError;
    using AdValue = sdk::adnetwork::AdValue;
    void Reload() override { LoadAd(); }
    void LoadAdCallback(const LoadedAd& ad, const LoadError& error) override;
    void SubscribeEventHandlers();
    void UnsubscribeEventHandlers() { UnbindAll(); }
    void AdOnAdFullScreenContentOpenedEvent();
    void AdOnAdFullScreenContentClosedEvent();
    void AdOnAdFullScreenContentFailedEvent(const AdError& error);
    void AdOnAdPaidEvent(const AdValue& value);
};

}  // namespace Zelk::Service
