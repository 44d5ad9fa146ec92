#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ads/AdCallback.h"
#include "game/services/core/ServiceEvent.h"
#include "game/services/max/MaxSdkListener.h"
#include "sdk/admediation/IAdMediation.h"

namespace Zelk::Service {

// What the main network's full-screen formats share: the unit id, the count of failed loads and
// the one pending completion.
class MaxFullScreenAd : public MaxSdkListener {
public:
    int RetryLoad() const { return _retryLoad; }
    bool HasPendingCompletion() const { return _pendingToken.has_value(); }

protected:
    // Stores the completion and shows when the ad is ready; otherwise answers false at once, since
    // only a ready show stores its completion.
    void ShowWhenReady(AdCallback onSuccess, const std::function<void()>& show);
    // A new show first completes the one still pending with false, so each show completes once.
    void StoreCompletion(AdCallback onSuccess);
    // Calls the stored completion with value and clears it; nothing when none is stored.
    void CompleteWith(bool value);

    void OnLoaded(void (IAdTrackingService::*loadedEvent)());
    void OnLoadFailed(void (IAdTrackingService::*loadFailedEvent)());
    void OnDisplayFailed();

    ServiceEvent<bool> _onCompleteEvent;
    std::string _unitId;
    int _retryLoad = 0;
    std::string _placement;

private:
    virtual bool IsAdReady() const = 0;

    std::optional<int> _pendingToken;
};

}  // namespace Zelk::Service
