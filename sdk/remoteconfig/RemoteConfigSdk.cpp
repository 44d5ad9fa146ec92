/*
 * Keeps one backend for the whole process in a function-local static, with a mutex around its
 * creation and replacement.
 */
#include "sdk/remoteconfig/RemoteConfigSdk.h"

#include <mutex>

#include "sdk/remoteconfig/LocalRemoteConfig.h"

namespace sdk::remoteconfig {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IRemoteConfig>& Slot() {
    static std::shared_ptr<IRemoteConfig> backend;
    return backend;
}
}  // namespace

IRemoteConfig& RemoteConfigSdk::Get() {
    std::lock_guard lock(Mutex());
    // Installing a null pointer empties the slot, so the next Get creates a fresh local backend.
    if (!Slot()) Slot() = std::make_shared<LocalRemoteConfig>();
    return *Slot();
}

void RemoteConfigSdk::Install(std::shared_ptr<IRemoteConfig> backend) {
    std::lock_guard lock(Mutex());
    Slot() = std::move(backend);
}

}  // namespace sdk::remoteconfig
