/*
 * Builds the second network's ad formats and routes show requests to them. Initialize() sends one
 * request to the network; its answer creates an object for each format enabled in the settings,
 * with a unit id from the remote configuration. A show for a format that was not built is answered
 * with false at once. The _alive flag keeps a late answer from reaching a destroyed component.
 */
#include "game/services/gma/GmaMediation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/services/ads/IaaSettingSO.h"
#include "game/services/gma/GmaAppOpenAds.h"
#include "game/services/gma/GmaInterstitial.h"
#include "game/services/gma/GmaReward.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "sdk/adnetwork/AdNetworkSdk.h"

namespace Zelk::Service {
namespace {
bool UsingFormat(IaaFormatType format) {
    const IaaSettingSO* settings = IaaSettingSO::Instance();
    // Without a settings asset every format counts as disabled, so nothing is built.
    return settings && settings->IsUsingFormatGMA(format);
}
std::string UnitIdOf(RCParameterKey key) {
    return RemoteConfigService::GetValueSafe<std::string>(key);
}
}  // namespace

bool GmaMediation::IsUsingFormat(IaaFormatType format) const {
    return UsingFormat(format);
}

IInterstitialAds* GmaMediation::NativeInterstitial() const {
    // The reference holds a plain component, so the ad interface is found by a cast on each call;
    // the result is null until the page is built.
    return dynamic_cast<IInterstitialAds*>(_interstitialNativeAds.Get());
}

bool GmaMediation::IsInterstitialNativeReady() const {
    IInterstitialAds* page = NativeInterstitial();
    return page && page->IsReady();
}

bool GmaMediation::IsShowingNativeInterstitial() const {
    IInterstitialAds* page = NativeInterstitial();
    return page && page->IsShowing();
}

void GmaMediation::Initialize() {
    if (_initializeRequested) return;  // the formats are built once per run
    // Set when the request goes out and not when the answer comes, so a second call made in
    // between cannot build the formats twice.
    _initializeRequested = true;
    sdk::adnetwork::IAdNetwork& network = sdk::adnetwork::AdNetworkSdk::Get();
    network.SetiOSAppPauseOnBackground(true);
    // The ad handlers change plain members and call back into the game without locks, so their
    // events must arrive on the main thread.
    network.SetRaiseAdEventsOnMainThread(true);
    // A weak pointer covers both ends: the lock fails once this object is freed, and the flag is
    // false from OnDestroy() on.
    std::weak_ptr<bool> alive = _alive;
    // The start-up has started the network already; it answers this call too. Its status is not read.
    network.Initialize([this, alive](const sdk::adnetwork::InitializationStatus*) {
        if (auto a = alive.lock(); a && *a) OnInitialized();
    });
}

void GmaMediation::OnInitialized() {
    if (UsingFormat(IaaFormatType::Aoa)) {
        // The id is passed in once, at construction, so a later change in the remote configuration
        // does not reach an object already built.
        _appOpenAds = std::make_unique<GmaAppOpenAds>(UnitIdOf(RCParameterKey::open_ad_id));
        _appOpenAds->Initialize();
    }
    if (UsingFormat(IaaFormatType::Interstitial)) {
        _interstitialAds = std::make_unique<GmaInterstitial>(UnitIdOf(RCParameterKey::intertitial_ad_id));
        _interstitialAds->Initialize();
    }
    if (UsingFormat(IaaFormatType::InterstitialImage)) {
        // Same class as the regular interstitial but a separate object, so each has its own ad,
        // completion and retry count, and both can be ready together.
        _interstitialImageAds =
            std::make_unique<GmaInterstitial>(UnitIdOf(RCParameterKey::intertitial_image_ad_id));
        _interstitialImageAds->Initialize();
    }
    if (UsingFormat(IaaFormatType::Reward)) {
        _rewardAds = std::make_unique<GmaReward>(UnitIdOf(RCParameterKey::reward_ad_id));
        _rewardAds->Initialize();
    }
    if (UsingFormat(IaaFormatType::NativeInterstitial)) BuildNativeInterstitial();
}

void GmaMediation::BuildNativeInterstitial() {
    auto made =
        engine::Resources::InstantiateByName(kNativeInterstitialTemplate, GetGameObject()->GetTransform());
    if (!made.object) return;  // a missing template leaves the native interstitial absent
    made.object->SetName(kNativeInterstitialObjectName);
    // The template decides the page's class: the first component that implements the interface is
    // taken and any further one is ignored. If there is none, the reference stays empty and native
    // shows answer false.
    for (auto* component : made.object->GetComponents<engine::Component>()) {
        if (auto* page = dynamic_cast<IInterstitialAds*>(component)) {
            _interstitialNativeAds = component;
            page->Initialize();
            return;
        }
    }
}

// The flag falls before the formats are released, so a network answer that comes later cannot
// build them again.
void GmaMediation::OnDestroy() {
    *_alive = false;
    _appOpenAds.reset();
    _interstitialAds.reset();
    _interstitialImageAds.reset();
    _rewardAds.reset();
}

namespace {
// Gives a format without an object the same answer as one without a loaded ad, so callers handle a
// single failure case.
template <typename Format>
void ShowOn(Format* format, AdCallback onSuccess, const std::string& placement) {
    if (format)
        format->ShowAd(std::move(onSuccess), placement);
    else if (onSuccess)
        onSuccess(false);
}
}  // namespace

void GmaMediation::ShowInterstitialAd(AdCallback onSuccess, const std::string& placement) {
    ShowOn(_interstitialAds.get(), std::move(onSuccess), placement);
}
void GmaMediation::ShowInterstitialImageAd(AdCallback onSuccess, const std::string& placement) {
    ShowOn(_interstitialImageAds.get(), std::move(onSuccess), placement);
}
void GmaMediation::ShowInterstitialNativeAd(AdCallback onSuccess, const std::string& placement) {
    ShowOn(NativeInterstitial(), std::move(onSuccess), placement);
}
void GmaMediation::ShowRewardAd(AdCallback onSuccess, const std::string& placement) {
    ShowOn(_rewardAds.get(), std::move(onSuccess), placement);
}
void GmaMediation::ShowAppOpenAd(AdCallback onSuccess, const std::string& placement) {
    ShowOn(_appOpenAds.get(), std::move(onSuccess), placement);
}

}  // namespace Zelk::Service
