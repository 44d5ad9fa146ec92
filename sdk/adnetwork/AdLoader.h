#pragma once

#include <memory>
#include <string>

#include "sdk/adnetwork/AdNetworkTypes.h"
#include "sdk/adnetwork/NativeAd.h"
#include "sdk/common/SdkEvent.h"

namespace sdk::adnetwork {

// Loads native ads of one unit id. Its events come on the main thread: loaded with the ad, failed,
// and for the ads it loaded: clicked, and closed when the player comes back from the ad's page.
class AdLoader {
public:
    virtual ~AdLoader() = default;

    SdkEvent<const std::shared_ptr<NativeAd>&> OnNativeAdLoaded;
    SdkEvent<const AdError&> OnAdFailedToLoad;
    SdkEvent<> OnNativeAdClicked;
    SdkEvent<> OnNativeAdClosed;

    virtual const std::string& AdUnitId() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
};

}  // namespace sdk::adnetwork
