#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/ads/IAppOpenAds.h"
#include "game/services/ads/IInterstitialAds.h"
#include "game/services/ads/IMediation.h"
#include "game/services/ads/IRewardAds.h"

namespace Zelk::Service {

// The mediation that serves ads through the second ad network. Initialize() has the network answer
// its start again; then one object per enabled format is built (app-open, interstitial, image
// interstitial, rewarded) and the native interstitial page from its template. Until then nothing is
// ready. This network has no banner or MREC.
class GmaMediation : public engine::Component, public IMediation {
public:
    static constexpr const char* kNativeInterstitialTemplate = "Prefabs/Native_Interstitial";
    static constexpr const char* kNativeInterstitialObjectName = "[NativeInterstitial]";

    bool IsInterstitialReady() const override { return _interstitialAds && _interstitialAds->IsReady(); }
    bool IsInterstitialImageReady() const override {
        return _interstitialImageAds && _interstitialImageAds->IsReady();
    }
    bool IsInterstitialNativeReady() const override;
    bool IsRewardReady() const override { return _rewardAds && _rewardAds->IsReady(); }
    bool IsBannerReady() const override { return false; }
    bool IsMrecReady() const override { return false; }
    bool IsAppOpenReady() const override { return _appOpenAds && _appOpenAds->IsReady(); }
    bool IsShowingMRec() const override { return false; }
    bool IsShowingMRecCollapsiable() const override { return false; }
    bool IsShowingNativeInterstitial() const override;
    bool IsUsingFormat(IaaFormatType format) const override;

    void Initialize() override;
    void ShowInterstitialAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowInterstitialImageAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowInterstitialNativeAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowRewardAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowAppOpenAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowBannerAd(AdPosition) override {}
    void ShowMrecAd(AdPosition) override {}
    void HideBanner() override {}
    void HideMrec() override {}

    void OnDestroy() override;

    // The format objects, none until the network has answered (for tests).
    IAppOpenAds* AppOpen() const { return _appOpenAds.get(); }
    IInterstitialAds* Interstitial() const { return _interstitialAds.get(); }
    IInterstitialAds* InterstitialImage() const { return _interstitialImageAds.get(); }
    IRewardAds* Reward() const { return _rewardAds.get(); }
    IInterstitialAds* NativeInterstitial() const;

private:
    void OnInitialized();
    void BuildNativeInterstitial();

    std::unique_ptr<IAppOpenAds> _appOpenAds;
    std::unique_ptr<IRewardAds> _rewardAds;
    std::unique_ptr<IInterstitialAds> _interstitialAds;
    std::unique_ptr<IInterstitialAds> _interstitialImageAds;
    // A component of the page object under this one.
    engine::Ref<engine::Component> _interstitialNativeAds;

    bool _initializeRequested = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Zelk::Service
