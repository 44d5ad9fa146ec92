#pragma once

#include <string>

namespace sdk::attribution {

// The attribution platform's identifiers of the ad networks whose revenue it is told.
enum class MediationNetwork { Max = 0, Gma = 1 };

std::string MediationNetworkName(MediationNetwork network);

}  // namespace sdk::attribution
