#pragma once

#include <memory>

#include "sdk/consent/IConsent.h"

namespace sdk::consent {

// The installed consent platform (a LocalConsent that keeps nothing until one is installed).
class ConsentSdk {
public:
    static IConsent& Get();
    static void Install(std::shared_ptr<IConsent> backend);
};

}  // namespace sdk::consent
