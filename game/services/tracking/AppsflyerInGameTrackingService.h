#pragma once

namespace Zelk::Service {

// Level events to the attribution service: none are sent there.
class AppsflyerInGameTrackingService {};

}  // namespace Zelk::Service
