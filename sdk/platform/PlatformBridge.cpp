/*
 * Holds the process-wide platform bridge behind a mutex and fills an empty slot with a
 * LocalPlatformBridge on Get.
 */
#include "sdk/platform/PlatformBridge.h"

#include <mutex>

#include "sdk/platform/LocalPlatformBridge.h"

namespace sdk::platform {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IPlatformBridge>& Slot() {
    static std::shared_ptr<IPlatformBridge> bridge;
    return bridge;
}
}  // namespace

IPlatformBridge& PlatformBridge::Get() {
    std::lock_guard lock(Mutex());
    if (!Slot()) Slot() = std::make_shared<LocalPlatformBridge>();
    return *Slot();
}

void PlatformBridge::Install(std::shared_ptr<IPlatformBridge> bridge) {
    std::lock_guard lock(Mutex());
    // Installing null empties the slot, so the next Get makes a new LocalPlatformBridge.
    Slot() = std::move(bridge);
}

}  // namespace sdk::platform
