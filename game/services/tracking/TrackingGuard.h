#pragma once

#include <functional>

namespace Zelk::Service {

// Tracking must never stop the game: a failure of the outside SDK is logged as an error and the
// caller goes on.
class TrackingGuard {
  public:
    static void Run(const char* operation, const std::function<void()>& call);
};

}  // namespace Zelk::Service
