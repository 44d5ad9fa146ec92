#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/DelayedCalls.h"
#include "engine/ui/Button.h"
#include "game/services/ads/IMRecCollapsibleAds.h"

// The collapsible MREC overlay of the object template "Prefabs/MRec_Collapsible": a frame around the
// MREC at its custom position with a close button. Shown, it puts up the MREC and the bottom
// banner and takes them down again after its life time on real time or when closed.
class MaxMRecCollapsible : public engine::Component, public Zelk::Service::IMRecCollapsibleAds {
public:
    // Set by the template.
    engine::Ref<engine::GameObject> _goMRecCollapsibleContent;
    engine::Ref<engine::Button> _btnClose;

    bool IsReady() const override { return _isReady; }
    void SetIsReady(bool ready) override { _isReady = ready; }
    bool IsShowing() const override { return _isShowing; }
    void SetIsShowing(bool showing) override { _isShowing = showing; }
    void Initialize() override;
    void LoadAd() override {}
    void ShowAd(bool ignoreCapping) override;
    void HideAd() override;
    void DestroyAd() override {}

    bool CanShowCollapsible() const;
    bool HasLifeTime() const { return _tweenLifeTime.IsActive(); }

private:
    engine::DelayedCallHandle _tweenLifeTime;
    bool _isReady = false;
    bool _isShowing = false;
};
