/*
 * Creates each ad tracker on its first request and returns that same object afterwards; the
 * unlocked null checks are why callers must stay on one thread.
 */
#include "game/services/tracking/AdTrackingService.h"

#include "game/services/tracking/AppsflyerAdTrackingService.h"
#include "game/services/tracking/FirebaseAdTrackingService.h"

namespace Zelk::Service {

IAdTrackingService& AdTrackingService::Firebase() {
    if (!_fbService) _fbService = std::make_unique<FirebaseAdTrackingService>();
    return *_fbService;
}

IAdTrackingService& AdTrackingService::Other() {
    if (!_otherService) _otherService = std::make_unique<AppsflyerAdTrackingService>();
    return *_otherService;
}

}  // namespace Zelk::Service
