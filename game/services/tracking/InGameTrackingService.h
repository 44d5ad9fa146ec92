#pragma once

#include <memory>

#include "game/services/tracking/AppsflyerInGameTrackingService.h"
#include "game/services/tracking/FirebaseInGameTrackingService.h"

namespace Zelk::Service {

// The shared level-event trackers, each made on first use. Main thread only.
class InGameTrackingService {
  public:
    static FirebaseInGameTrackingService& Firebase();
    static AppsflyerInGameTrackingService& Appslyer();

  private:
    static inline std::unique_ptr<FirebaseInGameTrackingService> _fbService;
    static inline std::unique_ptr<AppsflyerInGameTrackingService> _appslyerService;
};

}  // namespace Zelk::Service
