#pragma once

#include "game/services/ads/IRewardAds.h"
#include "game/services/max/MaxFullScreenAd.h"

// The main network's rewarded ad: completes the show with true when the SDK reports the reward,
// with false when the ad is hidden without it, fails to display or nothing was ready.
class MaxReward : public Zelk::Service::IRewardAds, public Zelk::Service::MaxFullScreenAd {
public:
    Zelk::Service::ServiceEvent<bool>& OnCompleteEvent() override { return _onCompleteEvent; }
    void Initialize() override;
    bool IsReady() const override;
    void LoadAd() override;
    void ShowAd(Zelk::Service::AdCallback onSuccess, const std::string& placement) override;

private:
    bool IsAdReady() const override { return IsReady(); }
    using AdInfo = sdk::admediation::AdInfo;
    using ErrorInfo = sdk::admediation::ErrorInfo;
    void RewardOnAdLoadedEvent(const std::string& unitId, const AdInfo& info);
    void RewardOnAdLoadFailedEvent(const std::string& unitId, const ErrorInfo& error);
    void RewardOnAdDisplayedEvent(const std::string& unitId, const AdInfo& info);
    void RewardOnAdDisplayFailedEvent(const std::string& unitId, const ErrorInfo& error, const AdInfo& info);
    void RewardOnAdClickedEvent(const std::string& unitId, const AdInfo& info);
    void RewardOnAdHiddenEvent(const std::string& unitId, const AdInfo& info);
    void ReceivedRewardEvent(const std::string& unitId, const sdk::admediation::Reward& reward,
                             const AdInfo& info);
    void RewardOnAdRevenuePaidEvent(const std::string& unitId, const AdInfo& info);
};
