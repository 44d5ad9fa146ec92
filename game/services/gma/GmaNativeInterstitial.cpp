/*
 * Runs one full-screen native ad page from load to close. Initialize builds the loader and asks
 * for an ad, and the loader hands each loaded ad over through OnNativeLoaded, which is what makes
 * IsReady true while the remote switch is on. ShowAd takes the ad from the loader, puts the page
 * up and starts the countdown that reveals the close button. OnNativeClose undoes what ShowAd did
 * and then answers the stored callbacks through CompleteWith. Initialize must come before LoadAd
 * or ShowAd can do anything useful: without a loader the first returns and the second completes
 * with false.
 */
#include "game/services/gma/GmaNativeInterstitial.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/tween/Tweens.h"
#include "game/services/ads/AdsService.h"
#include "game/services/core/VariableDefineService.h"
#include "game/services/remoteconfig/RemoteConfigService.h"

namespace Zelk::Service {
namespace {
void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}
// The timer's display is the parent object of its text, so hiding it also hides whatever else
// hangs under that parent. A text without a parent gives null, and the callers then leave the
// display alone.
engine::GameObject* TimerDisplay(engine::Text* timer) {
    if (!timer) return nullptr;
    engine::Transform* parent = timer->GetTransform()->GetParent();
    return parent ? parent->GetGameObject() : nullptr;
}
}  // namespace

void GmaNativeInterstitial::Start() {
    if (_btnClose) _btnClose->OnClick().AddListener(*this, [this] { OnNativeClose(); });
}

void GmaNativeInterstitial::Initialize() {
    _adsPreload = std::make_unique<GmaNativeAdsLoader>();
    _showCount = 0;
    _showCapping = 0;
    _adsPreload->OnNativeHidden = [this] { OnNativeClose(); };
    _adsPreload->OnNativeLoaded = [this](const GmaNativeAdsLoader::NativeAdPtr& ad) { _nativeAd = ad; };
    LoadAd();
}

void GmaNativeInterstitial::LoadAd() {
    if (!_adsPreload) return;
    _adsPreload->SetNativeFormat(IaaFormatType::NativeInterstitial);
    _adsPreload->RequestNativeAds();
}

bool GmaNativeInterstitial::IsReady() const {
    return RemoteConfigService::GetValueSafe<bool>(RCParameterKey::native_interstitial_on_off) && _nativeAd;
}

// The subscribers are moved out before they are called, so each is answered once. A callback that
// starts another show from inside Invoke adds to the fresh event and is not answered by this call.
void GmaNativeInterstitial::CompleteWith(bool value) {
    if (!_onCompleteEvent.HasSubscribers()) return;
    ServiceEvent<bool> completing = std::move(_onCompleteEvent);
    _onCompleteEvent = ServiceEvent<bool>();
    completing.Invoke(value);
}

void GmaNativeInterstitial::ShowAd(AdCallback onSuccess, const std::string&) {
    // Stored before the ad is looked up, so that the early exit below answers this caller with
    // false as well.
    if (onSuccess) _onCompleteEvent.Add(std::move(onSuccess));
    _nativeAd = _adsPreload ? _adsPreload->GetNativeAd() : nullptr;
    if (!_nativeAd) {
        CompleteWith(false);
        return;
    }
    _isShowing = true;
    AdsService* ads = AdsService::Instance();
    // Both flags are read before HideMRec, because OnNativeClose uses them to decide whether the
    // MREC was up before this page.
    _isShowingMRec = ads->IsShowingMRec();
    _isShowingMRecCollapsile = ads->IsShowingMRecCollapsible();
    ads->HideMRec(false);

    SetNativeCloseClick();
    if (_nativeView) _nativeView->ShowNative(_nativeAd);
    SetObjectActive(_camera.Get(), true);
    if (_objContent) _objContent->SetActive(true);
    // Hidden until the countdown completes; SetNativeCloseClick has only made the button
    // interactable, not visible.
    SetObjectActive(_btnClose.Get(), false);
    engine::GameObject* timerDisplay = TimerDisplay(_tmpTimer.Get());
    if (timerDisplay) timerDisplay->SetActive(true);
    engine::AudioListener::SetVolume(0);

    // A countdown of an earlier show that ended early must not reveal this show's button.
    _countdown.Kill();
    if (_tmpTimer) _tmpTimer->SetText(std::to_string(kCountdownSeconds));
    // The linear run from 3 to 0 lasts 3 seconds, so the number falls by about one a second.
    _countdown = engine::Tweens::Value(*this, kCountdownSeconds, 0, static_cast<float>(kCountdownSeconds),
                                       [this](int value) {
                                           if (_tmpTimer) _tmpTimer->SetText(std::to_string(value));
                                       })
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([this] {
                         if (_tmpTimer) _tmpTimer->SetText("0");
                         SetObjectActive(_btnClose.Get(), true);
                         if (engine::GameObject* display = TimerDisplay(_tmpTimer.Get()))
                             display->SetActive(false);
                     });
}

// Counts this show and decides whether it is the click variant. With
// first_click_native_after_inter at 1 and native_click_capping at 2, shows 1 and 2 fail a limit,
// show 3 passes with both counters at 3 and resets _showCapping, and the next to pass is show 6.
// The switch, country and organic tests must pass too.
void GmaNativeInterstitial::SetNativeCloseClick() {
    ++_showCount;
    ++_showCapping;
    _isClickVariant =
        _showCount > RemoteConfigService::GetValueSafe<int>(RCParameterKey::first_click_native_after_inter) &&
        RemoteConfigService::GetValueSafe<bool>(RCParameterKey::native_click_ad_on_off) &&
        _showCapping > RemoteConfigService::GetValueSafe<int>(RCParameterKey::native_click_capping) &&
        !VariableDefineService::IsVNCountry() && !VariableDefineService::IsOrganicUser();
    if (_isClickVariant) _showCapping = 0;
    // The close button works after the countdown in every variant, so a page whose ad never reports
    // closed cannot keep the player on a muted screen.
    if (_btnClose) _btnClose->SetInteractable(true);
    if (_nativeView) _nativeView->SetClickable(_isClickVariant);
}

void GmaNativeInterstitial::OnNativeClose() {
    // Both the button and the closed report of an ad tapped meanwhile may come; the first one ends
    // the page.
    if (!_isShowing) return;
    _isShowing = false;
    // An ad's closed report can come before the countdown ends; a countdown left running would
    // still switch the close button on.
    _countdown.Kill();
    SetObjectActive(_camera.Get(), false);
    if (_objContent) _objContent->SetActive(false);
    engine::AudioListener::SetVolume(1);
    if (_isShowingMRec && !_isShowingMRecCollapsile)
        AdsService::Instance()->ShowMRec(AdPosition::Custom, true);
    // Comes last, so that callbacks run with the page down and the sound back on.
    CompleteWith(true);
}

}  // namespace Zelk::Service
