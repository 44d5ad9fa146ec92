#pragma once

#include <cstdint>
#include <string>

#include "game/services/ads/IaaFormatType.h"
#include "sdk/admediation/AdInfo.h"
#include "sdk/adnetwork/ResponseInfo.h"

namespace Zelk::Service {

// The sink of ad events and ad revenue; one implementation per outside service. No operation lets
// a failure of its SDK reach the caller.
class IAdTrackingService {
  public:
    virtual ~IAdTrackingService() = default;

    virtual void LogInterstitialDisplayEvent() = 0;
    virtual void LogInterstitialLoadedEvent() = 0;
    virtual void LogInterstitialLoadFailedEvent() = 0;
    virtual void LogInterstitialAvailableEvent() = 0;
    virtual void LogInterstititalCallShowEvent() = 0;
    virtual void LogInterstititalPassCappingEvent() = 0;
    virtual void LogRewardDisplayEvent() = 0;
    virtual void LogRewardLoadedEvent() = 0;
    virtual void LogRewardLoadFailedEvent() = 0;
    virtual void LogRewardAvailableEvent() = 0;
    virtual void LogRewardCallShowEvent() = 0;
    virtual void LogRewardCompleteEvent() = 0;
    virtual void LogAoaDisplayEvent() = 0;
    virtual void LogAoaLoadedEvent() = 0;
    virtual void LogAoaLoadFailedEvent() = 0;
    virtual void LogAoaAvailableEvent() = 0;
    virtual void LogBannerDisplayEvent() = 0;
    virtual void LogBannerLoadedEvent() = 0;
    virtual void LogBannerLoadFailedEvent() = 0;
    virtual void LogMrecDisplayEvent() = 0;
    virtual void LogMrecLoadedEvent() = 0;
    virtual void LogMrecLoadFailedEvent() = 0;
    virtual void LogNativeDisplayEvent() = 0;

    // Revenue of an ad of the ad-mediation SDK.
    virtual void LogRevenueEvent(const sdk::admediation::AdInfo& info) = 0;
    // Revenue of an ad of the second network: its unit id, format, response information (may be
    // none) and paid value in millionths of the currency unit.
    virtual void LogRevenueEvent(const std::string& id, IaaFormatType format,
                                 const sdk::adnetwork::ResponseInfo* info, int64_t value) = 0;
};

}  // namespace Zelk::Service
