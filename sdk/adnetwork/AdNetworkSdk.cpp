/*
 * Keeps one process-wide backend behind a mutex and creates a LocalAdNetwork when a request finds
 * the slot empty.
 */
#include "sdk/adnetwork/AdNetworkSdk.h"

#include <mutex>

#include "sdk/adnetwork/LocalAdNetwork.h"

namespace sdk::adnetwork {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IAdNetwork>& Slot() {
    static std::shared_ptr<IAdNetwork> backend;
    return backend;
}
}  // namespace

// The lock ends on return, so the reference lasts only while the slot or a Shared() holder owns
// the backend.
IAdNetwork& AdNetworkSdk::Get() {
    std::lock_guard lock(Mutex());
    if (!Slot()) Slot() = std::make_shared<LocalAdNetwork>();
    return *Slot();
}

std::shared_ptr<IAdNetwork> AdNetworkSdk::Shared() {
    std::lock_guard lock(Mutex());
    if (!Slot()) Slot() = std::make_shared<LocalAdNetwork>();
    return Slot();
}

// Null empties the slot, and the next Get or Shared creates a fresh LocalAdNetwork.
void AdNetworkSdk::Install(std::shared_ptr<IAdNetwork> backend) {
    std::lock_guard lock(Mutex());
    Slot() = std::move(backend);
}

}  // namespace sdk::adnetwork
