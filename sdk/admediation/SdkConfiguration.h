#pragma once

#include <string>

namespace sdk::admediation {

// The ad-mediation platform's configuration once it has started.
struct SdkConfiguration {
    std::string CountryCode;  // two letters, upper case, as the platform reports it
};

}  // namespace sdk::admediation
