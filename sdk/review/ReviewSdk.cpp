/*
 * Keeps one review service for the whole process, with a mutex around its creation and
 * replacement.
 */
#include "sdk/review/ReviewSdk.h"

#include <mutex>

#include "sdk/review/LocalReview.h"

namespace sdk::review {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IReviewService>& Slot() {
    static std::shared_ptr<IReviewService> service;
    return service;
}
}  // namespace

IReviewService& ReviewSdk::Get() {
    std::lock_guard lock(Mutex());
    // After a null Install the slot is empty and a new LocalReview is made here.
    if (!Slot()) Slot() = std::make_shared<LocalReview>();
    return *Slot();
}

void ReviewSdk::Install(std::shared_ptr<IReviewService> service) {
    std::lock_guard lock(Mutex());
    Slot() = std::move(service);
}

}  // namespace sdk::review
