#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/services/ads/IInterstitialAds.h"
#include "game/services/gma/GmaNativeAdsLoader.h"
#include "game/services/gma/GmaNativeView.h"

namespace Zelk::Service {

// The native interstitial: a full-screen page showing the one native ad its loader got, with the
// game's sound muted and the MREC put away, and a close button after a three-second countdown of
// game time. At a capped rate, for audiences without a flag, the page is the click variant: its
// click area covers the ad card, so a tap there opens the ad; its close button works after the
// countdown too. The page completes its show with true when it closes, by its button or by the
// closed report of an ad tapped meanwhile, whichever comes first.
class GmaNativeInterstitial : public engine::Component, public IInterstitialAds {
public:
    static constexpr int kCountdownSeconds = 3;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<GmaNativeView> _nativeView;
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::Text> _tmpTimer;
    engine::Ref<engine::GameObject> _objContent;
    engine::Ref<engine::Canvas> _canvas;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    ServiceEvent<bool>& OnCompleteEvent() override { return _onCompleteEvent; }
    void Initialize() override;
    bool IsReady() const override;
    bool IsShowing() const override { return _isShowing; }
    void LoadAd() override;
    void ShowAd(AdCallback onSuccess, const std::string& placement) override;

    // For tests.
    GmaNativeAdsLoader* Loader() const { return _adsPreload.get(); }
    int ShowCount() const { return _showCount; }
    bool IsClickVariant() const { return _isClickVariant; }

private:
    void SetNativeCloseClick();
    void OnNativeClose();
    void CompleteWith(bool value);

    ServiceEvent<bool> _onCompleteEvent;
    std::shared_ptr<sdk::adnetwork::NativeAd> _nativeAd;
    std::unique_ptr<GmaNativeAdsLoader> _adsPreload;
    int _showCount = 0;
    int _showCapping = 0;
    bool _isShowingMRec = false;
    bool _isShowingMRecCollapsile = false;
    bool _isShowing = false;
    bool _isClickVariant = false;
    engine::Tween _countdown;
};

}  // namespace Zelk::Service
