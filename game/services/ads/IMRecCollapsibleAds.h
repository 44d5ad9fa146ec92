/*
 * Lets a mediation drive the collapsible overlay through load, show, hide and destroy calls, while
 * the ready and showing states can also be set from outside through this interface.
 */
#pragma once

namespace Zelk::Service {

// The collapsible MREC overlay inside a mediation.
class IMRecCollapsibleAds {
  public:
    virtual ~IMRecCollapsibleAds() = default;
    virtual bool IsReady() const = 0;
    virtual void SetIsReady(bool ready) = 0;
    virtual bool IsShowing() const = 0;
    virtual void SetIsShowing(bool showing) = 0;
    virtual void Initialize() = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAd(bool ignoreCapping) = 0;
    virtual void HideAd() = 0;
    virtual void DestroyAd() = 0;
};

}  // namespace Zelk::Service
