#pragma once

#include <string>

#include "game/services/ads/AdCallback.h"
#include "game/services/core/ServiceEvent.h"

namespace Zelk::Service {

// One full-screen format inside a mediation. ShowAd subscribes onSuccess to OnCompleteEvent for
// this one show and raises it exactly once.
class IInterstitialAds {
  public:
    virtual ~IInterstitialAds() = default;
    virtual ServiceEvent<bool>& OnCompleteEvent() = 0;
    // Prepares the format and starts its first load, at once or after a short delay.
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsShowing() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAd(AdCallback onSuccess, const std::string& placement) = 0;
};

}  // namespace Zelk::Service
