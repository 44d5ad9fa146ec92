/*
 * Decides whether the overlay may appear, shows its frame together with the MREC, and limits how
 * long it stays. ShowAd() falls back to the bottom banner when CanShowCollapsible() refuses. The
 * close button and the timer both call AdsService::HideMRec() instead of HideAd(), since HideAd()
 * clears only the frame and the timer, not the MREC.
 */
#include "game/services/max/MaxMRecCollapsible.h"

#include "game/services/core/SavedLevel.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/IaaSettingSO.h"
#include "game/services/remoteconfig/RemoteConfigService.h"

using namespace Zelk::Service;

void MaxMRecCollapsible::Initialize() {
    if (_btnClose) _btnClose->OnClick().AddListener(*this, [] { AdsService::Instance()->HideMRec(false); });
    if (_goMRecCollapsibleContent) _goMRecCollapsibleContent->SetActive(false);
    _tweenLifeTime = {};
}

// The start level is inclusive: with a start level of 5, level 5 passes and level 4 does not. An
// overlay already showing also refuses, so a repeated ShowAd() does not restart the timer.
bool MaxMRecCollapsible::CanShowCollapsible() const {
    AdsService* ads = AdsService::Instance();
    return !AdsService::IsDebugMode() &&
           RemoteConfigService::GetValueSafe<bool>(RCParameterKey::mrec_collap_ad_on_off) &&
           ads->IsMRecReady() && !_isShowing && !ads->IsNativeInterstitialShowing() &&
           SavedLevel::Current() >=
               RemoteConfigService::GetValueSafe<int>(RCParameterKey::mrec_collap_start_level);
}

void MaxMRecCollapsible::ShowAd(bool) {
    if (AdsService::IsDebugMode()) return;
    if (!CanShowCollapsible()) {
        AdsService::Instance()->ShowBanner(AdPosition::Bottom);
        return;
    }
    _isShowing = true;
    if (_goMRecCollapsibleContent) _goMRecCollapsibleContent->SetActive(true);
    AdsService::Instance()->ShowMRec(AdPosition::Custom, true);
    const int lifeTime = RemoteConfigService::GetValueSafe<int>(RCParameterKey::mrec_collap_life_time);
    _tweenLifeTime = engine::DelayedCall::After(
        *this, lifeTime, [] { AdsService::Instance()->HideMRec(false); }, engine::TimeBase::Real);
}

void MaxMRecCollapsible::HideAd() {
    // A timer left running after an early close would cut short the next show: with a life time of
    // 30, closing at 10 and reopening at once would hide the new overlay after 20.
    if (_tweenLifeTime.IsActive()) _tweenLifeTime.Kill();
    _tweenLifeTime = {};
    _isShowing = false;
    if (_goMRecCollapsibleContent) _goMRecCollapsibleContent->SetActive(false);
}
