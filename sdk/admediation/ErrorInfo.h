#pragma once

#include <string>

namespace sdk::admediation {

// Why a load or a display failed, as the ad-mediation platform reports it.
struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

}  // namespace sdk::admediation
