/*
 * Looks the service up on each call, so one installed between a request and its launch receives
 * the launch.
 */
#include "sdk/review/ReviewManager.h"

#include "sdk/review/ReviewSdk.h"

namespace sdk::review {

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    return ReviewSdk::Get().RequestReviewFlow();
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    return ReviewSdk::Get().LaunchReviewFlow(info);
}

}  // namespace sdk::review
