#pragma once

#include <string>

#include "game/services/ads/IAppOpenAds.h"
#include "game/services/gma/GmaFullScreenAd.h"

namespace Zelk::Service {

// The second network's app-open ad. A show completes with true when the ad is closed, with false
// when it fails to show or nothing is held; the used ad is released at once either way (and
// destroyed: a late event of it could otherwise complete the next show).
class GmaAppOpenAds : public IAppOpenAds, public GmaFullScreenAd<sdk::adnetwork::AppOpenAd> {
public:
    explicit GmaAppOpenAds(std::string unitId) : GmaFullScreenAd(std::move(unitId)) {}

    ServiceEvent<bool>& OnCompleteEvent() override { return _onCompleteEvent; }
    // The first load 0.5 s of game time later.
    void Initialize() override { DelayLoad(0.5f); }
    bool IsReady() const override { return _ad != nullptr; }
    void LoadAd() override;
    void ShowAd(AdCallback onSuccess, const std::string& placement) override;

private:
    using AdError = sdk::adnetwork::AdError;
    using AdValue = sdk::adnetwork::AdValue;
    void Reload() override { LoadAd(); }
    void LoadAdCallback(const LoadedAd& ad, const LoadError& error) override;
    void SubscribeEventHandlers();
    void UnSubscribeEventHandlers() { UnbindAll(); }
    void AdOpenedEvent();
    void AdClosedEvent();
    void AdFailedEvent(const AdError& error);
    void AdClickedEvent() {}
    void OnAdPaidEvent(const AdValue& value);
};

}  // namespace Zelk::Service
