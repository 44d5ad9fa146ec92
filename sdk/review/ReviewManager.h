#pragma once

#include <memory>

#include "sdk/review/ReviewOperation.h"

namespace sdk::review {

// What the game makes for each review: it hands its calls to the installed service (ReviewSdk).
class ReviewManager {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace sdk::review
