/*
 * Keeps one attribution backend for the whole process, with every access to the slot made under
 * one mutex. An empty slot, at first use or after installing null, is filled with a
 * LocalAttribution by Get.
 */
#include "sdk/attribution/AttributionSdk.h"

#include <mutex>

#include "sdk/attribution/LocalAttribution.h"

namespace sdk::attribution {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IAttribution>& Slot() {
    static std::shared_ptr<IAttribution> backend;
    return backend;
}
}  // namespace

IAttribution& AttributionSdk::Get() {
    std::lock_guard lock(Mutex());
    if (!Slot()) Slot() = std::make_shared<LocalAttribution>();
    return *Slot();
}

void AttributionSdk::Install(std::shared_ptr<IAttribution> backend) {
    std::lock_guard lock(Mutex());
    Slot() = std::move(backend);
}

}  // namespace sdk::attribution
