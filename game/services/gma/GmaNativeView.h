#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/adnetwork/NativeAd.h"

namespace Zelk::Service {

// Shows one native ad in a block: a placeholder until an ad is shown (and its remote switch allows
// it), then the headline, advertiser, call to action, icon, AdChoices logo and a slideshow of the
// ad's pictures, one a second of game time. The slideshow's steps belong to the view: they keep
// going while it is hidden and end with it.
class GmaNativeView : public engine::Component {
public:
    bool _isNativeInterstitial = false;
    engine::Ref<engine::GameObject> _objContent;
    engine::Ref<engine::GameObject> _objLoading;
    engine::Ref<engine::Image> _rawBigImage;
    engine::Ref<engine::RawImage> _rawIcon;
    engine::Ref<engine::RawImage> _rawAdChoice;
    engine::Ref<engine::Text> _tmpHeadline;
    engine::Ref<engine::Text> _tmpAdvertiser;
    engine::Ref<engine::Text> _tmpCta;
    // The click area over the ad card (a transparent hit box); may be absent.
    engine::Ref<engine::Image> _boxClick;

    bool WantsFrameCallbacks() const override { return false; }
    void Awake() override;

    void ShowNative(const std::shared_ptr<sdk::adnetwork::NativeAd>& nativeAd);
    void SetClickable(bool isClickable);
    // One slideshow step.
    void LoopBigImage();

    // For tests.
    int CurrentIndexImage() const { return _currentIndexImage; }
    bool IsSlideshowRunning() const { return _loopStep.IsActive(); }
    const std::shared_ptr<sdk::adnetwork::NativeAd>& NativeAd() const { return _nativeAd; }

private:
    std::vector<std::optional<sdk::adnetwork::Texture>> _texture2DsBigImage;
    int _currentIndexImage = 0;
    bool _isShowingAd = false;
    engine::Tween _loopStep;
    std::shared_ptr<sdk::adnetwork::NativeAd> _nativeAd;
};

}  // namespace Zelk::Service
