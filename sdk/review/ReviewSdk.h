#pragma once

#include <memory>

#include "sdk/review/IReviewService.h"

namespace sdk::review {

// The installed review service (an in-memory LocalReview until one is installed).
class ReviewSdk {
public:
    static IReviewService& Get();
    static void Install(std::shared_ptr<IReviewService> service);
};

}  // namespace sdk::review
