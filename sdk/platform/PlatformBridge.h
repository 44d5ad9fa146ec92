#pragma once

#include <memory>

#include "sdk/platform/IPlatformBridge.h"

namespace sdk::platform {

// The installed platform bridge (a LocalPlatformBridge until one is installed).
class PlatformBridge {
public:
    static IPlatformBridge& Get();
    static void Install(std::shared_ptr<IPlatformBridge> bridge);
};

}  // namespace sdk::platform
