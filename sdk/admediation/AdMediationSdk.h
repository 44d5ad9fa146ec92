#pragma once

#include <memory>

#include "sdk/admediation/IAdMediation.h"

namespace sdk::admediation {

// The installed ad-mediation platform (a LocalAdMediation until one is installed).
class AdMediationSdk {
public:
    static IAdMediation& Get();
    // The same platform, kept alive by whoever holds it (a listener that must unsubscribe later).
    static std::shared_ptr<IAdMediation> Shared();
    static void Install(std::shared_ptr<IAdMediation> backend);
};

}  // namespace sdk::admediation
