#pragma once

#include <string>

#include "sdk/attribution/MediationNetwork.h"

namespace sdk::attribution {

// One ad-revenue record as the attribution platform takes it.
struct AdRevenueData {
    std::string MonetizationNetwork;
    MediationNetwork Mediation = MediationNetwork::Max;
    std::string CurrencyIso4217Code;
    double EventRevenue = 0;
    bool operator==(const AdRevenueData&) const = default;
};

}  // namespace sdk::attribution
