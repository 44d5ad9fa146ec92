#pragma once

#include <functional>

namespace Zelk::Service {

// The completion of one ad show: true when the ad ran to its end (a rewarded ad: the reward was earned).
using AdCallback = std::function<void(bool)>;

}  // namespace Zelk::Service
