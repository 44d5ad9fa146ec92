#pragma once

#include <string>

#include "engine/math/Color.h"
#include "sdk/admediation/AdViewPosition.h"
#include "sdk/admediation/FullScreenAdEvents.h"
#include "sdk/admediation/SdkConfiguration.h"
#include "sdk/admediation/ViewAdEvents.h"
#include "sdk/common/SdkEvent.h"

namespace sdk::admediation {

// The ad-mediation platform as the game calls it, from the main thread. Its events are global per
// format (every unit id of the format raises the same event) and reach their listeners on the
// main thread; a subscription is removed by its token.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Start: the initialised event comes once the platform has started.
    virtual SdkEvent<const SdkConfiguration&>& OnSdkInitializedEvent() = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual SdkConfiguration GetSdkConfiguration() const = 0;
    // Device pixels per density-independent point (dp).
    virtual float GetScreenDensity() const = 0;

    virtual FullScreenAdEvents& InterstitialEvents() = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                                  const std::string& customData = "") = 0;

    virtual FullScreenAdEvents& RewardedEvents() = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                                const std::string& customData = "") = 0;

    virtual FullScreenAdEvents& AppOpenEvents() = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
    virtual bool IsAppOpenAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement = "",
                               const std::string& customData = "") = 0;

    // A created banner loads and refreshes by itself; it is drawn only while shown.
    virtual ViewAdEvents& BannerEvents() = 0;
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position, bool adaptive) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual ViewAdEvents& MRecEvents() = 0;
    virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) = 0;
    // The top-left corner in dp from the top left of the screen.
    virtual void UpdateMRecPosition(const std::string& adUnitId, float xDp, float yDp) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    virtual void DestroyMRec(const std::string& adUnitId) = 0;
};

}  // namespace sdk::admediation
