#pragma once

#include <string>

#include "game/services/ads/IRewardAds.h"
#include "game/services/gma/GmaFullScreenAd.h"

namespace Zelk::Service {

// The second network's rewarded ad: a show completes with true when the reward is earned (before
// the ad closes), with false when it closes without it, fails to show or nothing is held. A new
// show completes the one still pending with false first.
class GmaReward : public IRewardAds, public GmaFullScreenAd<sdk::adnetwork::RewardedAd> {
public:
    explicit GmaReward(std::string unitId) : GmaFullScreenAd(std::move(unitId)) {}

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
    void UnsubscribeEventHandlers() { UnbindAll(); }
    void AdOnAdFullScreenContentOpenedEvent();
    void AdOnAdFullScreenContentClosedEvent();
    void AdOnAdFullScreenContentFailedEvent(const AdError& error);
    void AdOnAdPaidEvent(const AdValue& value);
    void OnReceviedReward(const sdk::adnetwork::Reward& reward);
};

}  // namespace Zelk::Service
