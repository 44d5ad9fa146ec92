/*
 * Sets the contract for one banner-like view: loading, showing at a position, hiding and
 * destroying, with separate ready and showing flags that callers can also set.
 */
#pragma once

#include "game/services/ads/AdPosition.h"

namespace Zelk::Service {

// One view format inside a mediation.
class IBannerAds {
  public:
    // Virtual, so an implementation can be deleted through this interface.
    virtual ~IBannerAds() = default;
    virtual bool IsReady() const = 0;
    virtual void SetIsReady(bool ready) = 0;
    virtual bool IsShowing() const = 0;
    virtual void SetIsShowing(bool showing) = 0;
    virtual void Initialize() = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAd(AdPosition position) = 0;
    virtual void HideAd() = 0;
    virtual void DestroyAd() = 0;
};

}  // namespace Zelk::Service
