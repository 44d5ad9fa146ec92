#pragma once

#include "game/services/ads/IInterstitialAds.h"
#include "game/services/max/MaxFullScreenAd.h"

namespace Zelk::Service {

// The main network's interstitial: loads itself, retries failed loads, reloads after a show and
// completes the show with true when the ad is hidden, false when it fails to display or nothing
// was ready.
class MaxInterstitial : public IInterstitialAds, public MaxFullScreenAd {
public:
    ServiceEvent<bool>& OnCompleteEvent() override { return _onCompleteEvent; }
    void Initialize() override;
    bool IsReady() const override;
    bool IsShowing() const override { return false; }
    void LoadAd() override;
    void ShowAd(AdCallback onSuccess, const std::string& placement) override;

private:
    bool IsAdReady() const override { return IsReady(); }
    using AdInfo = sdk::admediation::AdInfo;
    using ErrorInfo = sdk::admediation::ErrorInfo;
    void InterstitialOnAdLoadedEvent(const std::string& unitId, const AdInfo& info);
    void InterstitialOnAdLoadFailedEvent(const std::string& unitId, const ErrorInfo& error);
    void InterstitialOnAdDisplayedEvent(const std::string& unitId, const AdInfo& info);
    void InterstitialOnAdDisplayFailedEvent(const std::string& unitId, const ErrorInfo& error,
                                            const AdInfo& info);
    void InterstitialOnAdClickedEvent(const std::string& unitId, const AdInfo& info);
    void InterstitialOnAdHiddenEvent(const std::string& unitId, const AdInfo& info);
    void InterstitialOnAdRevenuePaidEvent(const std::string& unitId, const AdInfo& info);
};

}  // namespace Zelk::Service
