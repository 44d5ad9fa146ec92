#pragma once

#include <memory>

#include "sdk/analytics/IAnalytics.h"

namespace sdk::analytics {

// The installed analytics platform (an in-memory LocalAnalytics until one is installed).
class AnalyticsSdk {
  public:
    static IAnalytics& Get();
    static void Install(std::shared_ptr<IAnalytics> backend);
};

}  // namespace sdk::analytics
