#pragma once

#include <string>

#include "game/services/ads/IMRecAds.h"
#include "game/services/max/MaxSdkListener.h"

namespace Zelk::Service {

// The main network's medium rectangle. Its custom position, computed once at Initialize(), centres
// the 300x250 dp rectangle across the screen with its lower edge 100 dp above the bottom.
class MaxMRec : public IMRecAds, public MaxSdkListener {
public:
    static constexpr float MRECX_DP = 300;
    static constexpr float MRECY_DP = 250;

    bool IsReady() const override { return _isReady; }
    void SetIsReady(bool ready) override { _isReady = ready; }
    bool IsShowing() const override { return _isShowing; }
    void SetIsShowing(bool showing) override { _isShowing = showing; }
    void Initialize() override;
    void LoadAd() override;
    void ShowAd(AdPosition position) override;
    void HideAd() override;
    void DestroyAd() override;

    // The custom position's top-left corner in dp from the top left of the screen.
    float mrecBottomX = 0;
    float mrecBottomY = 0;
    float screenDensity = 0;

private:
    using AdInfo = sdk::admediation::AdInfo;
    void OnMRecAdLoadedEvent(const std::string& unitId, const AdInfo& info);
    void OnMRecAdLoadFailedEvent(const std::string& unitId, const sdk::admediation::ErrorInfo& error);
    void OnMRecAdRevenuePaidEvent(const std::string& unitId, const AdInfo& info);

    std::string _unitId;
    std::string _placement;
    int _retryLoad = 0;
    bool _isReady = false;
    bool _isShowing = false;
};

}  // namespace Zelk::Service
