/*
 * Holds the answer of one call behind a mutex; the first Finish sets it and later ones change
 * nothing.
 */
#include "sdk/review/ReviewOperation.h"

namespace sdk::review {

bool ReviewOperation::IsDone() const {
    std::lock_guard lock(mutex_);
    return done_;
}

ReviewErrorCode ReviewOperation::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::optional<ReviewInfo> ReviewOperation::Result() const {
    std::lock_guard lock(mutex_);
    return result_;
}

void ReviewOperation::Finish(ReviewErrorCode error, std::optional<ReviewInfo> result) {
    std::lock_guard lock(mutex_);
    if (done_) return;
    done_ = true;
    error_ = error;
    // Information passed along with an error is dropped, so a failed operation has no result.
    result_ = error == ReviewErrorCode::NoError ? result : std::nullopt;
}

}  // namespace sdk::review
