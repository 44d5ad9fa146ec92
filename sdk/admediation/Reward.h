#pragma once

#include <string>

namespace sdk::admediation {

// What a rewarded ad pays once it has been watched to its end.
struct Reward {
    std::string Label;
    int Amount = 0;
};

}  // namespace sdk::admediation
