/*
 * Holds one process-wide backend behind a mutex and creates a LocalAdMediation on first use.
 */
#include "sdk/admediation/AdMediationSdk.h"

#include <mutex>

#include "sdk/admediation/LocalAdMediation.h"

namespace sdk::admediation {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IAdMediation>& Slot() {
    static std::shared_ptr<IAdMediation> backend;
    return backend;
}
}  // namespace

IAdMediation& AdMediationSdk::Get() {
    std::lock_guard lock(Mutex());
    if (!Slot()) Slot() = std::make_shared<LocalAdMediation>();
    // The lock covers only the lookup. The reference does not own the backend, so code that must
    // outlast an Install uses Shared.
    return *Slot();
}

std::shared_ptr<IAdMediation> AdMediationSdk::Shared() {
    std::lock_guard lock(Mutex());
    if (!Slot()) Slot() = std::make_shared<LocalAdMediation>();
    return Slot();
}

void AdMediationSdk::Install(std::shared_ptr<IAdMediation> backend) {
    std::lock_guard lock(Mutex());
    // Installing null makes the next Get or Shared create a new LocalAdMediation.
    Slot() = std::move(backend);
}

}  // namespace sdk::admediation
