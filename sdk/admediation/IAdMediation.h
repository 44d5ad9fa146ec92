#pragma once

#include "sdk/admediation/SdkConfiguration.h"

namespace sdk::admediation {

// The ad-mediation platform as the game calls it. Only what the services use so far.
class IAdMediation {
  public:
    virtual ~IAdMediation() = default;
    virtual SdkConfiguration GetSdkConfiguration() const = 0;
};

}  // namespace sdk::admediation
