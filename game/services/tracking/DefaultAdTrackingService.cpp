/*
 * Implements the whole tracking interface with empty bodies, so code that needs a tracker can call
 * one without a null check and without reaching an SDK. No state is kept and no call order
 * matters.
 */
#include "game/services/tracking/DefaultAdTrackingService.h"

namespace Zelk::Service {

// The bodies stay empty rather than being left out, since a missing one would keep the class
// abstract.
void DefaultAdTrackingService::LogInterstitialDisplayEvent() {}
void DefaultAdTrackingService::LogInterstitialLoadedEvent() {}
void DefaultAdTrackingService::LogInterstitialLoadFailedEvent() {}
void DefaultAdTrackingService::LogInterstitialAvailableEvent() {}
void DefaultAdTrackingService::LogInterstititalCallShowEvent() {}
void DefaultAdTrackingService::LogInterstititalPassCappingEvent() {}
void DefaultAdTrackingService::LogRewardDisplayEvent() {}
void DefaultAdTrackingService::LogRewardLoadedEvent() {}
void DefaultAdTrackingService::LogRewardLoadFailedEvent() {}
void DefaultAdTrackingService::LogRewardAvailableEvent() {}
void DefaultAdTrackingService::LogRewardCallShowEvent() {}
void DefaultAdTrackingService::LogRewardCompleteEvent() {}
void DefaultAdTrackingService::LogAoaDisplayEvent() {}
void DefaultAdTrackingService::LogAoaLoadedEvent() {}
void DefaultAdTrackingService::LogAoaLoadFailedEvent() {}
void DefaultAdTrackingService::LogAoaAvailableEvent() {}
void DefaultAdTrackingService::LogBannerDisplayEvent() {}
void DefaultAdTrackingService::LogBannerLoadedEvent() {}
void DefaultAdTrackingService::LogBannerLoadFailedEvent() {}
void DefaultAdTrackingService::LogMrecDisplayEvent() {}
void DefaultAdTrackingService::LogMrecLoadedEvent() {}
void DefaultAdTrackingService::LogMrecLoadFailedEvent() {}
void DefaultAdTrackingService::LogNativeDisplayEvent() {}
// The parameters are unnamed because nothing reads them, so a null response information is as
// acceptable here as in the overload below.
void DefaultAdTrackingService::LogRevenueEvent(const sdk::admediation::AdInfo&) {}
void DefaultAdTrackingService::LogRevenueEvent(const std::string&, IaaFormatType,
                                               const sdk::adnetwork::ResponseInfo*, int64_t) {}

}  // namespace Zelk::Service
