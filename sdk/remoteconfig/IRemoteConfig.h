#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "sdk/common/TaskStatus.h"
#include "sdk/remoteconfig/ConfigInfo.h"
#include "sdk/remoteconfig/ConfigValue.h"

namespace sdk::remoteconfig {

// The remote-configuration platform as the game calls it. Completions may arrive on any thread;
// callers move them to the main thread before touching game state.
class IRemoteConfig {
  public:
    virtual ~IRemoteConfig() = default;
    virtual void SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                  std::function<void(TaskStatus)> done) = 0;
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskStatus)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual void ActivateAsync(std::function<void(TaskStatus)> done) = 0;
    // The activated value of key, else its default, else an empty static value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace sdk::remoteconfig
