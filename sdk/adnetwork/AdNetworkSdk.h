#pragma once

#include <memory>

#include "sdk/adnetwork/IAdNetwork.h"

namespace sdk::adnetwork {

// The installed second ad network (a LocalAdNetwork until one is installed).
class AdNetworkSdk {
public:
    static IAdNetwork& Get();
    // The same network, kept alive by whoever holds it.
    static std::shared_ptr<IAdNetwork> Shared();
    static void Install(std::shared_ptr<IAdNetwork> backend);
};

}  // namespace sdk::adnetwork
