#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/adnetwork/AdLoader.h"
#include "sdk/adnetwork/AdNetworkTypes.h"
#include "sdk/adnetwork/FullScreenAd.h"

namespace sdk::adnetwork {

// The second ad network as the game calls it, from the main thread. Answers and ad events come on
// the main thread, never inside the call that asked for them.
class IAdNetwork {
public:
    template <typename Ad>
    using LoadCallback =
        std::function<void(const std::shared_ptr<Ad>& ad, const std::optional<AdError>& error)>;

    virtual ~IAdNetwork() = default;

    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // Every call is answered: the adapters' states, or none when the start failed.
    virtual void Initialize(std::function<void(const InitializationStatus* status)> onComplete) = 0;
    virtual void OpenAdInspector(std::function<void(const std::optional<AdError>& error)> onClosed) = 0;

    virtual void LoadAppOpenAd(const std::string& unitId, const AdRequest& request,
                               LoadCallback<AppOpenAd> onLoaded) = 0;
    virtual void LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                                    LoadCallback<InterstitialAd> onLoaded) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                                LoadCallback<RewardedAd> onLoaded) = 0;
    // A loader of native ads only for the unit id.
    virtual std::shared_ptr<AdLoader> CreateNativeAdLoader(const std::string& unitId) = 0;
};

}  // namespace sdk::adnetwork
