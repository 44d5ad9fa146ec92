/*
 * Gives the main network's ad objects their shared plumbing: unsubscribing when destroyed, delayed
 * reloads tied to the object's lifetime, and tracking events sent to two trackers.
 */
#include "game/services/max/MaxSdkListener.h"

#include "game/services/core/DelayUtils.h"
#include "game/services/tracking/AdTrackingService.h"
#include "sdk/admediation/AdMediationSdk.h"

namespace Zelk::Service {

MaxSdkListener::MaxSdkListener() : _sdk(sdk::admediation::AdMediationSdk::Shared()) {}

MaxSdkListener::~MaxSdkListener() {
    *_alive = false;
    for (auto& unsubscribe : _unsubscribe) unsubscribe();
}

void MaxSdkListener::DelayLoad(float seconds) {
    std::weak_ptr<bool> alive = _alive;
    DelayUtils::Delay(seconds, [this, alive] {
        // A bare this could dangle by the time the delay ends, so the shared flag is tested before
        // LoadAd().
        if (auto a = alive.lock(); a && *a) LoadAd();
    });
}

void MaxSdkListener::SendToBoth(void (IAdTrackingService::*event)()) {
    (AdTrackingService::Firebase().*event)();
    (AdTrackingService::Other().*event)();
}

void MaxSdkListener::LogRevenue(const sdk::admediation::AdInfo& info) {
    AdTrackingService::Firebase().LogRevenueEvent(info);
    AdTrackingService::Other().LogRevenueEvent(info);
}

}  // namespace Zelk::Service
