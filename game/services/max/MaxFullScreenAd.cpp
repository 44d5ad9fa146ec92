/*
 * Keeps one show callback as a listener on _onCompleteEvent, with _pendingToken marking it as
 * unanswered, and spaces out the reloads after failures.
 */
#include "game/services/max/MaxFullScreenAd.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Service {

void MaxFullScreenAd::ShowWhenReady(AdCallback onSuccess, const std::function<void()>& show) {
    if (!IsAdReady()) {
        // An older show still pending is answered first; the new callback is then answered
        // directly and never stored.
        CompleteWith(false);
        if (onSuccess) onSuccess(false);
        return;
    }
    StoreCompletion(std::move(onSuccess));
    show();
}

void MaxFullScreenAd::StoreCompletion(AdCallback onSuccess) {
    CompleteWith(false);
    _pendingToken = _onCompleteEvent.Add(std::move(onSuccess));
}

void MaxFullScreenAd::CompleteWith(bool value) {
    if (!_pendingToken) return;
    // The token is copied and cleared before the call, so a completion that ends up here again
    // finds nothing pending, and a show started from it keeps its own token.
    const int token = *_pendingToken;
    _pendingToken.reset();
    std::weak_ptr<bool> alive = Alive();
    _onCompleteEvent.Invoke(value);
    // The completion may have destroyed this object (and its mediation).
    if (auto a = alive.lock(); a && *a) _onCompleteEvent.Remove(token);
}

void MaxFullScreenAd::OnLoaded(void (IAdTrackingService::*loadedEvent)()) {
    _retryLoad = 0;
    SendToBoth(loadedEvent);
}

void MaxFullScreenAd::OnLoadFailed(void (IAdTrackingService::*loadFailedEvent)()) {
    ++_retryLoad;
    // The wait doubles with each failure in a row: 2, 4, 8 and so on up to 64 at the sixth, where
    // it stays until a load succeeds and resets the count.
    DelayLoad(static_cast<float>(std::pow(2.0, std::min(6, _retryLoad))));
    SendToBoth(loadFailedEvent);
}

void MaxFullScreenAd::OnDisplayFailed() {
    CompleteWith(false);
    DelayLoad(0.5f);
}

}  // namespace Zelk::Service
