/*
 * Fills a block's widgets from one native ad and keeps its pictures turning. ShowNative sets the
 * texts and textures, starts the slideshow and then registers the widgets' objects with the ad.
 * LoopBigImage shows one picture and schedules itself again, working on the picture list and index
 * that ShowNative shares with it. SetClickable is separate and touches just the hit box.
 */
#include "game/services/gma/GmaNativeView.h"

#include "engine/core/Random.h"
#include "engine/tween/DelayedCalls.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "game/services/tracking/AdTrackingService.h"

namespace Zelk::Service {
namespace {
// An absent texture makes the image clear, so the picture of an earlier ad does not stay visible.
void ShowTexture(engine::RawImage* image, const std::optional<sdk::adnetwork::Texture>& texture) {
    if (!image) return;
    image->SetTexture(texture ? texture->Name : std::string());
    image->SetColor(texture ? texture->Tint : engine::Color::Clear());
}
engine::GameObject* ObjectOf(engine::Component* component) {
    return component ? component->GetGameObject() : nullptr;
}
}  // namespace

void GmaNativeView::Awake() {
    // A view that wakes only once its page is switched on may already show its ad.
    if (_isShowingAd) return;
    if (_objContent) _objContent->SetActive(false);
    if (_objLoading) _objLoading->SetActive(true);
}

void GmaNativeView::ShowNative(const std::shared_ptr<sdk::adnetwork::NativeAd>& nativeAd) {
    // Kept even when the switch is off or the ad is null; in those cases the widgets stay as they
    // were.
    _nativeAd = nativeAd;
    const bool switchOn = RemoteConfigService::GetValueSafe<bool>(
        _isNativeInterstitial ? RCParameterKey::native_interstitial_on_off
                              : RCParameterKey::native_ad_on_off);
    if (!switchOn || !nativeAd) return;
    AdTrackingService::Other().LogNativeDisplayEvent();
    // Must be set before the view can wake: the interstitial calls ShowNative before it activates
    // its page, and a later Awake would otherwise bring the placeholder back.
    _isShowingAd = true;
    if (_objContent) _objContent->SetActive(true);
    if (_objLoading) _objLoading->SetActive(false);

    ShowTexture(_rawAdChoice.Get(), nativeAd->GetAdChoicesLogoTexture());
    if (_tmpHeadline) _tmpHeadline->SetText(nativeAd->GetHeadlineText());
    if (_tmpAdvertiser) _tmpAdvertiser->SetText(nativeAd->GetAdvertiserText());
    if (_tmpCta) _tmpCta->SetText(nativeAd->GetCallToActionText());

    _texture2DsBigImage = nativeAd->GetImageTextures();
    if (!_texture2DsBigImage.empty()) {
        // The pick is used directly as an index, so the range has to exclude its upper end: three
        // pictures allow 0, 1 or 2. The chosen entry may be absent, which ShowTexture handles.
        const int pick = engine::Random::Range(0, static_cast<int>(_texture2DsBigImage.size()));
        ShowTexture(_rawIcon.Get(), _texture2DsBigImage[static_cast<size_t>(pick)]);
    } else {
        ShowTexture(_rawIcon.Get(), nativeAd->GetIconTexture());
    }

    // One slideshow at a time, going on from where it stood.
    _loopStep.Kill();
    LoopBigImage();

    if (_rawBigImage) nativeAd->RegisterImageGameObjects({_rawBigImage->GetGameObject()});
    nativeAd->RegisterIconImageGameObject(ObjectOf(_rawIcon.Get()));
    nativeAd->RegisterAdChoicesLogoGameObject(ObjectOf(_rawAdChoice.Get()));
    nativeAd->RegisterHeadlineTextGameObject(ObjectOf(_tmpHeadline.Get()));
    nativeAd->RegisterCallToActionTextGameObject(ObjectOf(_tmpCta.Get()));
    // When there is a hit box, it is registered in place of the advertiser text, which ties the
    // area over the card to the ad.
    nativeAd->RegisterAdvertiserTextGameObject(_boxClick ? _boxClick->GetGameObject()
                                                         : ObjectOf(_tmpAdvertiser.Get()));
}

void GmaNativeView::SetClickable(bool isClickable) {
    if (_boxClick) _boxClick->SetEnabled(isClickable);
}

void GmaNativeView::LoopBigImage() {
    const int count = static_cast<int>(_texture2DsBigImage.size());
    if (count == 0) return;
    // The index may stand past the end after the last picture, or after a change to an ad with
    // fewer pictures.
    if (_currentIndexImage >= count) _currentIndexImage = 0;
    int skipped = 0;
    // Skips absent entries. With three entries and the second absent, index 1 moves on to 2. If
    // all three are absent, skipped reaches 3 and the slideshow ends, as no further step is
    // scheduled.
    while (!_texture2DsBigImage[static_cast<size_t>(_currentIndexImage)]) {
        if (++skipped >= count) return;  // no entry present
        _currentIndexImage = (_currentIndexImage + 1) % count;
    }
    const sdk::adnetwork::Texture& texture = *_texture2DsBigImage[static_cast<size_t>(_currentIndexImage)];
    if (_rawBigImage) {
        // The sprite covers the whole picture.
        _rawBigImage->SetSprite(texture.Name);
        _rawBigImage->SetColor(texture.Tint);
    }
    ++_currentIndexImage;
    // The handle is kept so that ShowNative can stop this chain before it starts another.
    _loopStep = engine::DelayedCall::After(*this, 1.0, [this] { LoopBigImage(); });
}

}  // namespace Zelk::Service
