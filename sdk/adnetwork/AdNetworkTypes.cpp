/*
 * Names an adapter state; any value but Ready gives "NotReady".
 */
#include "sdk/adnetwork/AdNetworkTypes.h"

namespace sdk::adnetwork {

const char* AdapterStateName(AdapterState state) {
    return state == AdapterState::Ready ? "Ready" : "NotReady";
}

}  // namespace sdk::adnetwork
