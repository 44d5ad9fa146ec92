/*
 * Builds the ad objects once the SDK has started and passes each request to the one for its
 * format. Initialize() subscribes and starts the SDK, and OnSdkInitialized() creates an object for
 * each enabled format. A null pointer therefore means either not started yet or switched off, and
 * requests treat both alike. The collapsible overlay is different: it is a component on a child
 * object, held by reference and not owned here.
 */
#include "game/services/max/MaxMediation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/services/ads/IaaSettingSO.h"
#include "game/services/core/VariableDefineService.h"
#include "game/services/max/MaxAppOpenAd.h"
#include "game/services/max/MaxBanner.h"
#include "game/services/max/MaxInterstitial.h"
#include "game/services/max/MaxMRec.h"
#include "game/services/max/MaxReward.h"
#include "sdk/admediation/AdMediationSdk.h"

namespace Zelk::Service {
namespace {
// Without a settings object every format counts as off, so none is built.
bool UsingFormat(IaaFormatType format) {
    const IaaSettingSO* settings = IaaSettingSO::Instance();
    return settings && settings->IsUsingFormatMax(format);
}
}  // namespace

bool MaxMediation::IsInterstitialReady() const {
    return _interstitialAds && _interstitialAds->IsReady();
}
bool MaxMediation::IsRewardReady() const {
    return _rewardAds && _rewardAds->IsReady();
}
bool MaxMediation::IsBannerReady() const {
    return _bannerAds && _bannerAds->IsReady();
}
bool MaxMediation::IsMrecReady() const {
    return _imRecAds && _imRecAds->IsReady();
}
bool MaxMediation::IsAppOpenReady() const {
    return _appOpenAds && _appOpenAds->IsReady();
}
bool MaxMediation::IsShowingMRec() const {
    return _imRecAds && _imRecAds->IsShowing();
}
bool MaxMediation::IsShowingMRecCollapsiable() const {
    IMRecCollapsibleAds* overlay = MRecCollapsible();
    return overlay && overlay->IsShowing();
}
bool MaxMediation::IsUsingFormat(IaaFormatType format) const {
    return UsingFormat(format);
}

// The reference is held as a plain component, so the interface is recovered by a cast. The result
// is null when no overlay was built, and callers must check for that.
IMRecCollapsibleAds* MaxMediation::MRecCollapsible() const {
    return dynamic_cast<IMRecCollapsibleAds*>(_mRecCollapsibleAds.Get());
}

void MaxMediation::Initialize() {
    if (_sdk) return;  // the SDK starts once per run
    _sdk = sdk::admediation::AdMediationSdk::Shared();
    // Subscribed before InitializeSdk(), so a start reported during that call is still heard. The
    // handler captures this, and the token lets OnDestroy() remove it.
    _initializedToken = _sdk->OnSdkInitializedEvent().Add(
        [this](const sdk::admediation::SdkConfiguration& configuration) { OnSdkInitialized(configuration); });
    _sdk->InitializeSdk();
}

void MaxMediation::OnSdkInitialized(const sdk::admediation::SdkConfiguration& configuration) {
    if (UsingFormat(IaaFormatType::Interstitial)) {
        // Each object is created only now because its Initialize() binds to SDK events and
        // schedules a load straight away.
        _interstitialAds = std::make_unique<MaxInterstitial>();
        _interstitialAds->Initialize();
    }
    if (UsingFormat(IaaFormatType::Reward)) {
        _rewardAds = std::make_unique<MaxReward>();
        _rewardAds->Initialize();
    }
    if (UsingFormat(IaaFormatType::Banner)) {
        _bannerAds = std::make_unique<MaxBanner>();
        _bannerAds->Initialize();
    }
    if (UsingFormat(IaaFormatType::MRec)) {
        _imRecAds = std::make_unique<MaxMRec>();
        _imRecAds->Initialize();
    }
    if (UsingFormat(IaaFormatType::Aoa)) {
        _appOpenAds = std::make_unique<MaxAppOpenAd>();
        _appOpenAds->Initialize();
    }
    if (UsingFormat(IaaFormatType::MRecCollapsible)) BuildCollapsible();
    VariableDefineService::SetIsVNCountry(configuration.CountryCode == "VN");
}

void MaxMediation::BuildCollapsible() {
    // The overlay becomes a child of this component's object.
    auto made = engine::Resources::InstantiateByName(kCollapsibleTemplate, GetGameObject()->GetTransform());
    if (!made.object) return;  // a missing template leaves the overlay absent
    made.object->SetName(kCollapsibleObjectName);
    // The first component that implements the overlay interface is taken and the search ends. If
    // none does, the created object remains but MRecCollapsible() stays null.
    for (auto* component : made.object->GetComponents<engine::Component>()) {
        if (auto* overlay = dynamic_cast<IMRecCollapsibleAds*>(component)) {
            _mRecCollapsibleAds = component;
            overlay->Initialize();
            return;
        }
    }
}

void MaxMediation::OnDestroy() {
    // The start handler is removed before the format objects go, so a later start report cannot
    // build them again.
    if (_sdk && _initializedToken) _sdk->OnSdkInitializedEvent().Remove(*_initializedToken);
    _initializedToken.reset();
    _interstitialAds.reset();
    _rewardAds.reset();
    _appOpenAds.reset();
    _bannerAds.reset();
    _imRecAds.reset();
}

void MaxMediation::ShowInterstitialAd(AdCallback onSuccess, const std::string& placement) {
    // Ownership of the callback passes to the ad object, which answers it when the show ends. With
    // no such object it is answered false here, so a caller waiting on it can go on.
    if (_interstitialAds)
        _interstitialAds->ShowAd(std::move(onSuccess), placement);
    else if (onSuccess)
        onSuccess(false);
}

void MaxMediation::ShowInterstitialImageAd(AdCallback onSuccess, const std::string&) {
    // This mediation has no image interstitial and always reports it as not ready, so a request is
    // answered false at once.
    if (onSuccess) onSuccess(false);
}

void MaxMediation::ShowInterstitialNativeAd(AdCallback onSuccess, const std::string&) {
    if (onSuccess) onSuccess(false);
}

void MaxMediation::ShowRewardAd(AdCallback onSuccess, const std::string& placement) {
    if (_rewardAds)
        _rewardAds->ShowAd(std::move(onSuccess), placement);
    else if (onSuccess)
        onSuccess(false);
}

void MaxMediation::ShowAppOpenAd(AdCallback onSuccess, const std::string& placement) {
    if (_appOpenAds)
        _appOpenAds->ShowAd(std::move(onSuccess), placement);
    else if (onSuccess)
        onSuccess(false);
}

void MaxMediation::ShowBannerAd(AdPosition position) {
    if (_bannerAds) _bannerAds->ShowAd(position);
}

void MaxMediation::ShowMrecAd(AdPosition position) {
    // Collapsible names the overlay, not a place on screen. The overlay in turn asks AdsService
    // for the MREC at Custom, a position that takes the plain path below.
    if (position == AdPosition::Collapsible) {
        if (IMRecCollapsibleAds* overlay = MRecCollapsible()) overlay->ShowAd(false);
        return;
    }
    if (_imRecAds) _imRecAds->ShowAd(position);
}

void MaxMediation::HideBanner() {
    if (_bannerAds) _bannerAds->HideAd();
}

void MaxMediation::HideMrec() {
    if (_imRecAds) _imRecAds->HideAd();
    // The rectangle and the overlay's frame are separate objects, so both are hidden; the
    // overlay's HideAd() also cancels its life-time timer.
    if (IMRecCollapsibleAds* overlay = MRecCollapsible()) overlay->HideAd();
}

}  // namespace Zelk::Service
