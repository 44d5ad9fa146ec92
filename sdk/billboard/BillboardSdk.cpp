/*
 * Keeps one billboard backend for the whole process, guarded by a mutex. Get builds a
 * LocalBillboard when the slot is empty, which is also the case after Install is given null.
 */
#include "sdk/billboard/BillboardSdk.h"

#include <mutex>

#include "sdk/billboard/LocalBillboard.h"

namespace sdk::billboard {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IBillboard>& Slot() {
    static std::shared_ptr<IBillboard> backend;
    return backend;
}
}  // namespace

IBillboard& BillboardSdk::Get() {
    std::lock_guard lock(Mutex());
    if (!Slot()) Slot() = std::make_shared<LocalBillboard>();
    return *Slot();
}

void BillboardSdk::Install(std::shared_ptr<IBillboard> backend) {
    std::lock_guard lock(Mutex());
    Slot() = std::move(backend);
}

}  // namespace sdk::billboard
