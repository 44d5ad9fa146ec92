#include "sdk/admediation/LocalAdMediation.h"

namespace sdk::admediation {

SdkConfiguration LocalAdMediation::GetSdkConfiguration() const {
    std::lock_guard lock(mutex_);
    return {countryCode_};
}

void LocalAdMediation::SetCountryCode(std::string countryCode) {
    std::lock_guard lock(mutex_);
    countryCode_ = std::move(countryCode);
}

}  // namespace sdk::admediation
