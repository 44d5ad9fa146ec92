#pragma once

#include "game/services/ads/IAppOpenAds.h"
#include "game/services/max/MaxFullScreenAd.h"

namespace Zelk::Service {

// The main network's app-open ad: completes the show with true when the ad is hidden and with false
// when it fails to display or nothing was ready, so the start-up always goes on.
class MaxAppOpenAd : public IAppOpenAds, public MaxFullScreenAd {
public:
    ServiceEvent<bool>& OnCompleteEvent() override { return _onCompleteEvent; }
    void Initialize() override;
    bool IsReady() const override;
    void LoadAd() override;
    void ShowAd(AdCallback onSuccess, const std::string& placement) override;

private:
    bool IsAdReady() const override { return IsReady(); }
    using AdInfo = sdk::admediation::AdInfo;
    using ErrorInfo = sdk::admediation::ErrorInfo;
    void AppOpenAdOnAdLoadedEvent(const std::string& unitId, const AdInfo& info);
    void AppOpenAdOnAdLoadFailedEvent(const std::string& unitId, const ErrorInfo& error);
    void AppOpenAdOnAdDisplayedEvent(const std::string& unitId, const AdInfo& info);
    void AppOpenAdOnAdDisplayFailedEvent(const std::string& unitId, const ErrorInfo& error,
                                         const AdInfo& info);
    void AppOpenAdOnAdClickedEvent(const std::string& unitId, const AdInfo& info);
    void AppOpenAdOnAdHiddenEvent(const std::string& unitId, const AdInfo& info);
    void AppOpenAdRevenuePaidEvent(const std::string& unitId, const AdInfo& info);
};

}  // namespace Zelk::Service
