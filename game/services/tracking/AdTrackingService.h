#pragma once

#include <memory>

#include "game/services/tracking/IAdTrackingService.h"

namespace Zelk::Service {

// The shared ad-event trackers: the analytics service and the attribution service, each made on
// first use. Main thread only.
class AdTrackingService {
  public:
    static IAdTrackingService& Firebase();
    static IAdTrackingService& Other();

  private:
    static inline std::unique_ptr<IAdTrackingService> _fbService;
    static inline std::unique_ptr<IAdTrackingService> _otherService;
};

}  // namespace Zelk::Service
