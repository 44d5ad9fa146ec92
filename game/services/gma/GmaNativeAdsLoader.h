#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ads/IaaFormatType.h"
#include "sdk/adnetwork/AdLoader.h"
#include "sdk/adnetwork/NativeAd.h"

namespace Zelk::Service {

// Fetches native ads of the second network for a screen block (Native) or the native interstitial
// (NativeInterstitial): each request reads the unit id anew and builds a new SDK loader; failures are
// retried after 2, 4, then 8 s of game time, unreported. The last loaded ad is kept until another
// load succeeds; its revenue goes to both trackers as Native. A click on the ad clears the facade's
// app-open-on-resume flag; its close sets it again 0.2 s of real time later.
class GmaNativeAdsLoader {
public:
    using NativeAdPtr = std::shared_ptr<sdk::adnetwork::NativeAd>;

    GmaNativeAdsLoader() = default;
    ~GmaNativeAdsLoader();
    GmaNativeAdsLoader(const GmaNativeAdsLoader&) = delete;
    GmaNativeAdsLoader& operator=(const GmaNativeAdsLoader&) = delete;

    void Initialize(IaaFormatType nativeFormat);
    void RequestNativeAds();
    bool IsNativeReady() const { return _nativeAdsPreload != nullptr; }
    const NativeAdPtr& GetNativeAd() const { return _nativeAdsPreload; }

    void SetNativeFormat(IaaFormatType format) { _nativeFormat = format; }
    IaaFormatType NativeFormat() const { return _nativeFormat; }
    int RetryReload() const { return _retryReload; }
    const std::string& NativeAdId() const { return _nativeAdId; }

    std::function<void()> OnNativeHidden;
    std::function<void(const NativeAdPtr&)> OnNativeLoaded;

private:
    void HandleNativeAdLoaded(const NativeAdPtr& ad);
    void HandleAdFailedToLoad(const sdk::adnetwork::AdError& error);
    void HandleNativeAdClicked();
    void HandleNativeAdClosed();
    void OnNativeAdImpression(const sdk::adnetwork::AdValue& value);
    void DropLoader();

    NativeAdPtr _nativeAdsPreload;
    int _retryReload = 0;
    std::string _nativeAdId;
    IaaFormatType _nativeFormat = IaaFormatType::Native;

    std::shared_ptr<sdk::adnetwork::AdLoader> _loader;
    std::vector<std::function<void()>> _unsubscribe;
    std::optional<int> _paidToken;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Zelk::Service
