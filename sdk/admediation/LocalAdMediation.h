#pragma once

#include <mutex>
#include <string>

#include "sdk/admediation/IAdMediation.h"

namespace sdk::admediation {

// The ad-mediation platform on this machine; its country code is a setting.
class LocalAdMediation : public IAdMediation {
  public:
    explicit LocalAdMediation(std::string countryCode = "US") : countryCode_(std::move(countryCode)) {}

    SdkConfiguration GetSdkConfiguration() const override;
    void SetCountryCode(std::string countryCode);

  private:
    mutable std::mutex mutex_;
    std::string countryCode_;
};

}  // namespace sdk::admediation
