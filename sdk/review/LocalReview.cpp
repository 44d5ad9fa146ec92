/*
 * Turns each request or launch into a ReviewOperation that the caller holds while Answer finishes
 * it, either before the call returns or later from AnswerPending. Both kinds share one path and
 * differ only in the launch flag. The mutex is released before an operation is finished.
 */
#include "sdk/review/LocalReview.h"

#include "sdk/common/SdkError.h"

namespace sdk::review {

std::shared_ptr<ReviewOperation> LocalReview::RequestReviewFlow() {
    return Start(false);
}

std::shared_ptr<ReviewOperation> LocalReview::LaunchReviewFlow(const ReviewInfo&) {
    return Start(true);
}

std::shared_ptr<ReviewOperation> LocalReview::Start(bool launch) {
    auto op = std::make_shared<ReviewOperation>();
    Pending p{op, launch};
    {
        std::lock_guard lock(mutex_);
        // Counted before the throw, so a refused call still shows in Requests() or Launches().
        ++(launch ? launches_ : requests_);
        if (answer_ == AnswerMode::Throw) throw SdkError("The review service is not available.");
        if (answer_ == AnswerMode::Late) {
            pending_.push_back(p);
            return op;
        }
    }
    Answer(p);
    return op;
}

void LocalReview::Answer(const Pending& p) {
    bool fail = false;
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        // The failure flags are read when the answer is given, so a late call follows the
        // scripting of that moment.
        fail = p.launch ? failLaunch_ : failRequest_;
        // Launches and failures use up numbers too: a request, a launch and a request take 1, 2
        // and 3.
        id = nextId_++;
    }
    if (p.launch)
        p.operation->Finish(fail ? ReviewErrorCode::ErrorLaunchingFlow : ReviewErrorCode::NoError);
    else if (fail)
        p.operation->Finish(ReviewErrorCode::ErrorRequestingFlow);
    else
        p.operation->Finish(ReviewErrorCode::NoError, ReviewInfo{id});
}

size_t LocalReview::AnswerPending() {
    std::vector<Pending> pending;
    {
        std::lock_guard lock(mutex_);
        pending.swap(pending_);
    }
    for (const Pending& p : pending) Answer(p);
    return pending.size();
}

void LocalReview::SetFailRequest(bool fail) {
    std::lock_guard lock(mutex_);
    failRequest_ = fail;
}
void LocalReview::SetFailLaunch(bool fail) {
    std::lock_guard lock(mutex_);
    failLaunch_ = fail;
}
void LocalReview::SetAnswer(AnswerMode mode) {
    std::lock_guard lock(mutex_);
    answer_ = mode;
}
int LocalReview::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}
int LocalReview::Launches() const {
    std::lock_guard lock(mutex_);
    return launches_;
}

}  // namespace sdk::review
