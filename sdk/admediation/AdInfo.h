#pragma once

#include <string>

namespace sdk::admediation {

// What the ad-mediation platform tells about one ad with its load, show and revenue events.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    double Revenue = 0;  // in US dollars
};

}  // namespace sdk::admediation
