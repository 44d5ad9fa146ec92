#pragma once

#include <memory>
#include <mutex>
#include <optional>

namespace sdk::review {

// What the store's review service answers with.
enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2 };

// The handle of a review flow the service has prepared.
struct ReviewInfo {
    int Id = 0;
};

// An asynchronous review-service call: done once the service has answered, then its error code and,
// for a request, the review information. Answers may come on any thread.
class ReviewOperation {
public:
    bool IsDone() const;
    ReviewErrorCode Error() const;
    std::optional<ReviewInfo> Result() const;

    void Finish(ReviewErrorCode error, std::optional<ReviewInfo> result = std::nullopt);

private:
    mutable std::mutex mutex_;
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> result_;
};

}  // namespace sdk::review
