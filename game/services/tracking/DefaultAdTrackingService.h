/*
 * Declares a concrete tracker that overrides each operation of IAdTrackingService and adds no
 * fields, so an instance can stand in wherever the interface is expected. An operation added to
 * the interface as pure virtual needs an override here too, or the class can no longer be created.
 */
#pragma once

#include "game/services/tracking/IAdTrackingService.h"

namespace Zelk::Service {

// A sink that drops everything.
class DefaultAdTrackingService : public IAdTrackingService {
  public:
    void LogInterstitialDisplayEvent() override;
    void LogInterstitialLoadedEvent() override;
    void LogInterstitialLoadFailedEvent() override;
    void LogInterstitialAvailableEvent() override;
    void LogInterstititalCallShowEvent() override;
    void LogInterstititalPassCappingEvent() override;
    void LogRewardDisplayEvent() override;
    void LogRewardLoadedEvent() override;
    void LogRewardLoadFailedEvent() override;
    void LogRewardAvailableEvent() override;
    void LogRewardCallShowEvent() override;
    void LogRewardCompleteEvent() override;
    void LogAoaDisplayEvent() override;
    void LogAoaLoadedEvent() override;
    void LogAoaLoadFailedEvent() override;
    void LogAoaAvailableEvent() override;
    void LogBannerDisplayEvent() override;
    void LogBannerLoadedEvent() override;
    void LogBannerLoadFailedEvent() override;
    void LogMrecDisplayEvent() override;
    void LogMrecLoadedEvent() override;
    void LogMrecLoadFailedEvent() override;
    void LogNativeDisplayEvent() override;

    // Both revenue overloads are declared together: overriding just one would hide the other for
    // calls made through this class.
    void LogRevenueEvent(const sdk::admediation::AdInfo& info) override;
    void LogRevenueEvent(const std::string& id, IaaFormatType format,
                         const sdk::adnetwork::ResponseInfo* info, int64_t value) override;
};

}  // namespace Zelk::Service
