/*
 * Gives the network name written into ad-revenue lines; a value outside the enum, such as 5,
 * becomes "5".
 */
#include "sdk/attribution/MediationNetwork.h"

namespace sdk::attribution {

std::string MediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::Max:
            return "max";
        case MediationNetwork::Gma:
            return "gma";
    }
    return std::to_string(static_cast<int>(network));
}

}  // namespace sdk::attribution
