#pragma once

#include <string>

#include "game/services/ads/AdCallback.h"
#include "game/services/ads/AdPosition.h"
#include "game/services/ads/IaaFormatType.h"

namespace Zelk::Service {

// One ad network. Every show operation calls onSuccess exactly once per show, on the main thread,
// true when the ad ran to its end and false otherwise; the call may come before the show returns.
// The facade asks for a show only after the same mediation's readiness query returned true.
class IMediation {
  public:
    virtual ~IMediation() = default;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialImageReady() const = 0;
    virtual bool IsInterstitialNativeReady() const = 0;
    virtual bool IsRewardReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    virtual bool IsMrecReady() const = 0;
    virtual bool IsAppOpenReady() const = 0;
    virtual bool IsShowingMRec() const = 0;
    virtual bool IsShowingMRecCollapsiable() const = 0;
    virtual bool IsShowingNativeInterstitial() const = 0;
    // The configuration enables every format in format for this network.
    virtual bool IsUsingFormat(IaaFormatType format) const = 0;

    // Starts the network and builds its format objects; called once, by the facade.
    virtual void Initialize() = 0;
    virtual void ShowInterstitialAd(AdCallback onSuccess, const std::string& placement) = 0;
    virtual void ShowInterstitialImageAd(AdCallback onSuccess, const std::string& placement) = 0;
    virtual void ShowInterstitialNativeAd(AdCallback onSuccess, const std::string& placement) = 0;
    virtual void ShowRewardAd(AdCallback onSuccess, const std::string& placement) = 0;
    virtual void ShowAppOpenAd(AdCallback onSuccess, const std::string& placement) = 0;
    virtual void ShowBannerAd(AdPosition position) = 0;
    // Collapsible selects the collapsible overlay.
    virtual void ShowMrecAd(AdPosition position) = 0;
    virtual void HideBanner() = 0;
    // Hides the MREC and the collapsible overlay.
    virtual void HideMrec() = 0;
};

}  // namespace Zelk::Service
