#pragma once

#include <string>

#include "game/services/ads/IBannerAds.h"
#include "game/services/max/MaxSdkListener.h"
#include "sdk/admediation/AdViewPosition.h"

namespace Zelk::Service {

// Top to top centre, Center to centre, every other position to bottom centre.
sdk::admediation::AdViewPosition ToMaxPosition(AdPosition position);

// The main network's bottom banner. Created once, it is loaded and refreshed by the SDK; it turns
// ready at its first load and stays so, and later load failures are not reported.
class MaxBanner : public IBannerAds, public MaxSdkListener {
public:
    bool IsReady() const override { return _isReady; }
    void SetIsReady(bool ready) override { _isReady = ready; }
    bool IsShowing() const override { return _isShowing; }
    void SetIsShowing(bool showing) override { _isShowing = showing; }
    void Initialize() override;
    void LoadAd() override;
    void ShowAd(AdPosition position) override;
    void HideAd() override;
    void DestroyAd() override;

private:
    using AdInfo = sdk::admediation::AdInfo;
    void BannerOnAdLoadedEvent(const std::string& unitId, const AdInfo& info);
    void BannerOnAdLoadFailedEvent(const std::string& unitId, const sdk::admediation::ErrorInfo& error);
    void BannerAdRevenuePaidEvent(const std::string& unitId, const AdInfo& info);

    std::string _unitId;
    std::string _placement;
    float _retryLoad = 0;
    bool _isReady = false;
    bool _isShowing = false;
};

}  // namespace Zelk::Service
