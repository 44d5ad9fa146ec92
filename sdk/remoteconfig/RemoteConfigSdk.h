#pragma once

#include <memory>

#include "sdk/remoteconfig/IRemoteConfig.h"

namespace sdk::remoteconfig {

// The installed remote-configuration platform (a LocalRemoteConfig without a values file until one
// is installed, so every fetch fails as if offline).
class RemoteConfigSdk {
  public:
    static IRemoteConfig& Get();
    static void Install(std::shared_ptr<IRemoteConfig> backend);
};

}  // namespace sdk::remoteconfig
