/*
 * Keeps one process-wide consent backend behind a mutex, creating a LocalConsent on the first Get
 * when the slot is empty.
 */
#include "sdk/consent/ConsentSdk.h"

#include <mutex>

#include "sdk/consent/LocalConsent.h"

namespace sdk::consent {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IConsent>& Slot() {
    static std::shared_ptr<IConsent> backend;
    return backend;
}
}  // namespace

IConsent& ConsentSdk::Get() {
    std::lock_guard lock(Mutex());
    if (!Slot()) Slot() = std::make_shared<LocalConsent>();
    // The reference carries no ownership; replacing the backend can end its life.
    return *Slot();
}

void ConsentSdk::Install(std::shared_ptr<IConsent> backend) {
    std::lock_guard lock(Mutex());
    Slot() = std::move(backend);
}

}  // namespace sdk::consent
