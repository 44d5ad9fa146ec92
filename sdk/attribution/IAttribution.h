#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/attribution/AdRevenueData.h"

namespace sdk::attribution {

// Text parameters in the order they are given.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

// The mobile attribution platform as the game calls it.
class IAttribution {
  public:
    virtual ~IAttribution() = default;
    virtual void SendEvent(const std::string& name, const TextParameters& values) = 0;
    virtual void LogAdRevenue(const AdRevenueData& revenue, const TextParameters& additionalParameters) = 0;
};

}  // namespace sdk::attribution
