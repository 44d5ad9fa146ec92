#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "sdk/common/AnswerMode.h"
#include "sdk/review/IReviewService.h"

namespace sdk::review {

// The review service on this machine: it records every call and answers with success, at once,
// unless scripted to fail a request or a launch, or to answer late (released by AnswerPending).
class LocalReview : public IReviewService {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

    // Scripting.
    void SetFailRequest(bool fail);
    void SetFailLaunch(bool fail);
    void SetAnswer(AnswerMode mode);
    size_t AnswerPending();

    int Requests() const;
    int Launches() const;

private:
    struct Pending {
        std::shared_ptr<ReviewOperation> operation;
        bool launch;
    };
    // One request or launch: counted, then answered now, later or with a throw as scripted.
    std::shared_ptr<ReviewOperation> Start(bool launch);
    void Answer(const Pending& p);

    mutable std::mutex mutex_;
    std::vector<Pending> pending_;
    AnswerMode answer_ = AnswerMode::AtOnce;
    bool failRequest_ = false;
    bool failLaunch_ = false;
    int requests_ = 0;
    int launches_ = 0;
    int nextId_ = 1;
};

}  // namespace sdk::review
