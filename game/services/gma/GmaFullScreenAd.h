#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/services/ads/AdCallback.h"
#include "game/services/ads/IDestroyAds.h"
#include "game/services/ads/IaaFormatType.h"
#include "game/services/core/DelayUtils.h"
#include "game/services/core/ServiceEvent.h"
#include "game/services/tracking/AdTrackingService.h"
#include "sdk/adnetwork/AdNetworkSdk.h"

namespace Zelk::Service {

// What the second network's full-screen formats share: the held ad of kind SdkAd and the
// subscriptions to its events, the unit id, the count of failed loads (never reset in a run), the
// placement of the last show and the completion of the show in progress.
template <typename SdkAd>
class GmaFullScreenAd : public IDestroyAds {
public:
    using LoadedAd = std::shared_ptr<SdkAd>;
    using LoadError = std::optional<sdk::adnetwork::AdError>;

    ~GmaFullScreenAd() override {
        *_alive = false;
        DestroyAd();
    }
    GmaFullScreenAd(const GmaFullScreenAd&) = delete;
    GmaFullScreenAd& operator=(const GmaFullScreenAd&) = delete;

    // Removes the handlers from the held ad, destroys it and holds none. The ad itself is kept until
    // the next release, so it is never freed inside one of its own events.
    void DestroyAd() override {
        if (!_ad) return;
        UnbindAll();
        _ad->Destroy();
        _released = std::move(_ad);
        _ad.reset();
    }

    int RetryLoad() const { return _retryLoad; }
    bool HasPendingCompletion() const { return _onCompleteEvent.HasSubscribers(); }
    const std::string& UnitId() const { return _unitId; }

protected:
    explicit GmaFullScreenAd(std::string unitId)
        : _unitId(std::move(unitId)), _sdk(sdk::adnetwork::AdNetworkSdk::Shared()) {}

    sdk::adnetwork::IAdNetwork& Sdk() const { return *_sdk; }
    // The load answer, dropped (and a late ad destroyed) once this object is gone.
    std::function<void(const LoadedAd&, const LoadError&)> Answer() {
        std::weak_ptr<bool> alive = _alive;
        return [this, alive](const LoadedAd& ad, const LoadError& error) {
            if (auto a = alive.lock(); a && *a) {
                LoadAdCallback(ad, error);
            } else if (ad) {
                ad->Destroy();
            }
        };
    }
    virtual void LoadAdCallback(const LoadedAd& ad, const LoadError& error) = 0;
    virtual void Reload() = 0;

    // Subscribes handler to an event of the held ad until the ad is released.
    template <typename... Args>
    void Bind(sdk::SdkEvent<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
        const int token = event.Add(std::move(handler));
        _unbind.push_back([&event, token] { event.Remove(token); });
    }
    void UnbindAll() {
        auto unbind = std::move(_unbind);
        _unbind.clear();
        for (auto& remove : unbind) remove();
    }

    // Runs Reload() after seconds of game time, unless this object is gone by then.
    void DelayLoad(float seconds) {
        std::weak_ptr<bool> alive = _alive;
        DelayUtils::Delay(seconds, [this, alive] {
            if (auto a = alive.lock(); a && *a) Reload();
        });
    }
    // A failed load: the wait doubles from 2 s up to 64 s; the count only grows during a run.
    void OnLoadFailed(void (IAdTrackingService::*loadFailedEvent)()) {
        ++_retryLoad;
        DelayLoad(static_cast<float>(std::pow(2.0, std::min(6, _retryLoad))));
        SendToBoth(loadFailedEvent);
    }
    // The start of every show: false (answered at once) without an ad; else the completion is kept
    // for the ad's close or failure.
    bool BeginShow(AdCallback& onSuccess, const std::string& placement, bool replace) {
        if (!_ad) {
            if (onSuccess) onSuccess(false);
            return false;
        }
        _placement = placement;
        StoreCompletion(std::move(onSuccess), replace);
        return true;
    }
    // After a close or a failed show: the used ad is released at once (no longer ready), a new one is
    // asked for 0.5 s later, and the show completes with result.
    void EndShow(bool result) {
        DestroyAd();
        DelayLoad(0.5f);
        CompleteWith(result);
    }

    // Replacing completes the stored completion with false first, so that none is lost.
    void StoreCompletion(AdCallback onSuccess, bool replace) {
        if (replace) CompleteWith(false);
        if (onSuccess) _onCompleteEvent.Add(std::move(onSuccess));
    }
    // Calls every stored completion with value and clears them: each show completes once.
    void CompleteWith(bool value) {
        if (!_onCompleteEvent.HasSubscribers()) return;
        ServiceEvent<bool> completing = std::move(_onCompleteEvent);
        _onCompleteEvent = ServiceEvent<bool>();
        completing.Invoke(value);
    }

    static void SendToBoth(void (IAdTrackingService::*event)()) {
        (AdTrackingService::Firebase().*event)();
        (AdTrackingService::Other().*event)();
    }
    // The held ad's unit id and response information (none without an ad) with the paid value.
    void LogRevenue(IaaFormatType format, bool toBoth, const sdk::adnetwork::AdValue& value) const {
        const std::string id = _ad ? _ad->GetAdUnitID() : std::string();
        const sdk::adnetwork::ResponseInfo* info = _ad ? _ad->GetResponseInfo() : nullptr;
        AdTrackingService::Firebase().LogRevenueEvent(id, format, info, value.Value);
        if (toBoth) AdTrackingService::Other().LogRevenueEvent(id, format, info, value.Value);
    }
    std::weak_ptr<bool> Alive() const { return _alive; }

    ServiceEvent<bool> _onCompleteEvent;
    LoadedAd _ad;
    std::string _unitId;
    int _retryLoad = 0;
    std::string _placement;

private:
    std::shared_ptr<sdk::adnetwork::IAdNetwork> _sdk;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<std::function<void()>> _unbind;
    LoadedAd _released;
};

}  // namespace Zelk::Service
