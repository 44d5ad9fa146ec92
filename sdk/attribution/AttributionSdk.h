#pragma once

#include <memory>

#include "sdk/attribution/IAttribution.h"

namespace sdk::attribution {

// The installed attribution platform (an in-memory LocalAttribution until one is installed).
class AttributionSdk {
  public:
    static IAttribution& Get();
    static void Install(std::shared_ptr<IAttribution> backend);
};

}  // namespace sdk::attribution
