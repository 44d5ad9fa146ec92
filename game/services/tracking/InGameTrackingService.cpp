/*
 * Creates each level-event tracker on its first request and keeps it for later calls, so the
 * returned references refer to shared objects.
 */
#include "game/services/tracking/InGameTrackingService.h"

namespace Zelk::Service {

FirebaseInGameTrackingService& InGameTrackingService::Firebase() {
    if (!_fbService) _fbService = std::make_unique<FirebaseInGameTrackingService>();
    return *_fbService;
}

AppsflyerInGameTrackingService& InGameTrackingService::Appslyer() {
    if (!_appslyerService) _appslyerService = std::make_unique<AppsflyerInGameTrackingService>();
    return *_appslyerService;
}

}  // namespace Zelk::Service
