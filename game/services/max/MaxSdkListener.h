#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/services/tracking/IAdTrackingService.h"
#include "sdk/admediation/IAdMediation.h"

namespace Zelk::Service {

// A format object of the main network: it keeps the SDK it listens to, removes its subscriptions
// to the SDK's global events when destroyed, and its delayed loads find it gone by then.
class MaxSdkListener {
public:
    virtual ~MaxSdkListener();
    MaxSdkListener(const MaxSdkListener&) = delete;
    MaxSdkListener& operator=(const MaxSdkListener&) = delete;

    virtual void LoadAd() = 0;

protected:
    MaxSdkListener();

    // Subscribes a handler of self to an SDK event until this object is destroyed.
    template <typename Self, typename... Args>
    void Bind(sdk::SdkEvent<Args...>& event, Self* self, void (Self::*handler)(Args...)) {
        const int token = event.Add([self, handler](Args... args) { (self->*handler)(args...); });
        _unsubscribe.push_back([&event, token] { event.Remove(token); });
    }
    sdk::admediation::IAdMediation& Sdk() const { return *_sdk; }
    // Schedules LoadAd() after seconds of game time, unless this object is gone by then.
    void DelayLoad(float seconds);
    // Both trackers: the analytics one first, then the attribution one.
    static void SendToBoth(void (IAdTrackingService::*event)());
    static void LogRevenue(const sdk::admediation::AdInfo& info);
    // Whether this object still stands after a call that may have destroyed it.
    std::weak_ptr<bool> Alive() const { return _alive; }

private:
    std::shared_ptr<sdk::admediation::IAdMediation> _sdk;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace Zelk::Service
