/*
 * Loads native ads for one format and hands each to the OnNativeLoaded listener. A request
 * replaces the network loader and binds its events; a success keeps the ad and listens for its
 * paid event, while a failure schedules another request. Clicks and closes also switch the shared
 * flag that lets an app-open ad show on return to the game.
 */
#include "game/services/gma/GmaNativeAdsLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/DelayedCalls.h"
#include "game/services/ads/AdsService.h"
#include "game/services/core/DelayUtils.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "game/services/tracking/AdTrackingService.h"
#include "sdk/adnetwork/AdNetworkSdk.h"

namespace Zelk::Service {

// Three things can still call back into this object: a delayed retry, stopped by the flag; the
// loader's events; and the paid event of the held ad, which belongs to the ad and is removed
// separately.
GmaNativeAdsLoader::~GmaNativeAdsLoader() {
    *_alive = false;
    DropLoader();
    if (_nativeAdsPreload && _paidToken) _nativeAdsPreload->OnPaidEvent.Remove(*_paidToken);
}

void GmaNativeAdsLoader::Initialize(IaaFormatType nativeFormat) {
    _nativeFormat = nativeFormat;
    RequestNativeAds();
}

void GmaNativeAdsLoader::DropLoader() {
    // Must run before the loader is released, because each entry refers to an event inside it.
    for (auto& unsubscribe : _unsubscribe) unsubscribe();
    _unsubscribe.clear();
    _loader.reset();
}

void GmaNativeAdsLoader::RequestNativeAds() {
    // Read again on each request, so a retry uses the current remote value. Any format other than
    // Native gets the native interstitial id.
    _nativeAdId = RemoteConfigService::GetValueSafe<std::string>(
        _nativeFormat == IaaFormatType::Native ? RCParameterKey::native_ad_id
                                               : RCParameterKey::native_interstitial_ad_id);
    DropLoader();
    _loader = sdk::adnetwork::AdNetworkSdk::Get().CreateNativeAdLoader(_nativeAdId);
    sdk::adnetwork::AdLoader* loader = _loader.get();
    auto bind = [this](auto& event, auto handler) {
        const int token = event.Add(std::move(handler));
        _unsubscribe.push_back([&event, token] { event.Remove(token); });
    };
    bind(loader->OnNativeAdLoaded, [this](const NativeAdPtr& ad) { HandleNativeAdLoaded(ad); });
    bind(loader->OnAdFailedToLoad,
         [this](const sdk::adnetwork::AdError& error) { HandleAdFailedToLoad(error); });
    bind(loader->OnNativeAdClicked, [this] { HandleNativeAdClicked(); });
    bind(loader->OnNativeAdClosed, [this] { HandleNativeAdClosed(); });
    loader->LoadAd(sdk::adnetwork::AdRequest{});
}

void GmaNativeAdsLoader::HandleNativeAdLoaded(const NativeAdPtr& ad) {
    if (!ad) return;
    // The next failure starts again from the shortest wait.
    _retryReload = 0;
    // The token belongs to the previous ad, so it is used before that ad is replaced.
    if (_nativeAdsPreload && _paidToken) _nativeAdsPreload->OnPaidEvent.Remove(*_paidToken);
    _nativeAdsPreload = ad;
    _paidToken =
        ad->OnPaidEvent.Add([this](const sdk::adnetwork::AdValue& value) { OnNativeAdImpression(value); });
    // Comes last, so the ad already has its paid handler when the listener shows it.
    if (OnNativeLoaded) OnNativeLoaded(ad);
}

void GmaNativeAdsLoader::HandleAdFailedToLoad(const sdk::adnetwork::AdError&) {
    ++_retryReload;
    std::weak_ptr<bool> alive = _alive;
    // The first failure waits 2 s, the second 4 s, the third and later ones 8 s. The delay also
    // means the loader is not replaced inside its own failure event.
    DelayUtils::Delay(static_cast<float>(std::pow(2.0, std::min(3, _retryReload))), [this, alive] {
        if (auto a = alive.lock(); a && *a) RequestNativeAds();
    });
}

void GmaNativeAdsLoader::OnNativeAdImpression(const sdk::adnetwork::AdValue& value) {
    const sdk::adnetwork::ResponseInfo* info =
        _nativeAdsPreload ? _nativeAdsPreload->GetResponseInfo() : nullptr;
    AdTrackingService::Firebase().LogRevenueEvent(_nativeAdId, IaaFormatType::Native, info, value.Value);
    AdTrackingService::Other().LogRevenueEvent(_nativeAdId, IaaFormatType::Native, info, value.Value);
}

void GmaNativeAdsLoader::HandleNativeAdClicked() {
    // Coming back from the advertiser's page is no return to show an app-open ad for.
    AdsService::CanShowAoaResume = false;
}

void GmaNativeAdsLoader::HandleNativeAdClosed() {
    if (OnNativeHidden) OnNativeHidden();
    // The flag stays down for 0.2 s after the close, in real time, so paused game time does not
    // hold it back. The callback captures nothing, so it does not need this loader to be alive.
    engine::DelayedCall::After(
        *DelayUtils::Instance(), 0.2, [] { AdsService::CanShowAoaResume = true; }, engine::TimeBase::Real);
}

}  // namespace Zelk::Service
