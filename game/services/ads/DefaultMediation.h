/*
 * Stands in for an ad network so that the game flow goes on without one. The readiness answers
 * lead a caller to the show methods, which report success, while the view methods do nothing and
 * the showing queries stay false to match.
 */
#pragma once

#include "game/services/ads/IMediation.h"

namespace Zelk::Service {

// The main mediation when the configuration names none: every full-screen request succeeds at once,
// banners and MRECs show nothing.
class DefaultMediation : public IMediation {
  public:
    // Since this is true, a service with this as its main mediation does not reach the backfill's
    // plain interstitial; the backfill's image ad is tried earlier and can still win.
    bool IsInterstitialReady() const override { return true; }
    bool IsInterstitialImageReady() const override { return true; }
    bool IsInterstitialNativeReady() const override { return false; }
    bool IsRewardReady() const override { return true; }
    bool IsBannerReady() const override { return true; }
    bool IsMrecReady() const override { return true; }
    bool IsAppOpenReady() const override { return true; }
    bool IsShowingMRec() const override { return false; }
    bool IsShowingMRecCollapsiable() const override { return false; }
    bool IsShowingNativeInterstitial() const override { return false; }
    // Claims every format, so a format check cannot turn a request away before it gets its
    // success.
    bool IsUsingFormat(IaaFormatType) const override { return true; }

    void Initialize() override {}
    void ShowInterstitialAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowInterstitialImageAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowInterstitialNativeAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowRewardAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowAppOpenAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowBannerAd(AdPosition) override {}
    void ShowMrecAd(AdPosition) override {}
    void HideBanner() override {}
    void HideMrec() override {}
};

}  // namespace Zelk::Service
