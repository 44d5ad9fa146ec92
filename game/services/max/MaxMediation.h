#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/ads/IAppOpenAds.h"
#include "game/services/ads/IBannerAds.h"
#include "game/services/ads/IInterstitialAds.h"
#include "game/services/ads/IMRecAds.h"
#include "game/services/ads/IMRecCollapsibleAds.h"
#include "game/services/ads/IMediation.h"
#include "game/services/ads/IRewardAds.h"
#include "sdk/admediation/IAdMediation.h"

namespace Zelk::Service {

// The mediation that serves ads through the ad-mediation SDK. Initialize() starts the SDK; once it
// reports itself started, one object per enabled format is built and the country flag is set.
// Until then nothing is ready and every banner or MREC command does nothing. Destroying the
// component removes every subscription to the SDK.
class MaxMediation : public engine::Component, public IMediation {
public:
    static constexpr const char* kCollapsibleTemplate = "Prefabs/MRec_Collapsible";
    static constexpr const char* kCollapsibleObjectName = "[MRecCollapsible]";

    bool IsInterstitialReady() const override;
    bool IsInterstitialImageReady() const override { return false; }
    bool IsInterstitialNativeReady() const override { return false; }
    bool IsRewardReady() const override;
    bool IsBannerReady() const override;
    bool IsMrecReady() const override;
    bool IsAppOpenReady() const override;
    bool IsShowingMRec() const override;
    bool IsShowingMRecCollapsiable() const override;
    bool IsShowingNativeInterstitial() const override { return _isShowingNativeInterstitial; }
    void SetIsShowingNativeInterstitial(bool showing) { _isShowingNativeInterstitial = showing; }
    bool IsUsingFormat(IaaFormatType format) const override;

    void Initialize() override;
    void ShowInterstitialAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowInterstitialImageAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowInterstitialNativeAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowRewardAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowAppOpenAd(AdCallback onSuccess, const std::string& placement) override;
    void ShowBannerAd(AdPosition position) override;
    void ShowMrecAd(AdPosition position) override;
    void HideBanner() override;
    void HideMrec() override;

    void OnDestroy() override;

    // The format objects, none until the SDK has started (for tests and the facade's own checks).
    IInterstitialAds* Interstitial() const { return _interstitialAds.get(); }
    IRewardAds* Reward() const { return _rewardAds.get(); }
    IAppOpenAds* AppOpen() const { return _appOpenAds.get(); }
    IBannerAds* Banner() const { return _bannerAds.get(); }
    IMRecAds* MRec() const { return _imRecAds.get(); }
    IMRecCollapsibleAds* MRecCollapsible() const;

private:
    void OnSdkInitialized(const sdk::admediation::SdkConfiguration& configuration);
    void BuildCollapsible();

    std::unique_ptr<IMRecAds> _imRecAds;
    std::unique_ptr<IBannerAds> _bannerAds;
    std::unique_ptr<IRewardAds> _rewardAds;
    std::unique_ptr<IAppOpenAds> _appOpenAds;
    std::unique_ptr<IInterstitialAds> _interstitialAds;
    // A component of the overlay object under this one.
    engine::Ref<engine::Component> _mRecCollapsibleAds;
    bool _isShowingNativeInterstitial = false;

    std::shared_ptr<sdk::admediation::IAdMediation> _sdk;
    std::optional<int> _initializedToken;
};

}  // namespace Zelk::Service
