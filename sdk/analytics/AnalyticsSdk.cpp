/*
 * Keeps one analytics backend for the whole process behind a mutex. Get fills an empty slot with a
 * LocalAnalytics, and Install replaces the backend, so installing null makes the next Get build a
 * new local one.
 */
#include "sdk/analytics/AnalyticsSdk.h"

#include <mutex>

#include "sdk/analytics/LocalAnalytics.h"

namespace sdk::analytics {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IAnalytics>& Slot() {
    static std::shared_ptr<IAnalytics> backend;
    return backend;
}
}  // namespace

IAnalytics& AnalyticsSdk::Get() {
    std::lock_guard lock(Mutex());
    if (!Slot()) Slot() = std::make_shared<LocalAnalytics>();
    return *Slot();
}

void AnalyticsSdk::Install(std::shared_ptr<IAnalytics> backend) {
    std::lock_guard lock(Mutex());
    Slot() = std::move(backend);
}

}  // namespace sdk::analytics
