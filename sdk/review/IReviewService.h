#pragma once

#include <memory>

#include "sdk/review/ReviewOperation.h"

namespace sdk::review {

// The store's in-app review service: a request prepares the flow (its information or an error), a
// launch with that information runs it (an error code).
class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace sdk::review
