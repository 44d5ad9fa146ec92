/*
 * Counts a simulated scene load up to 0.9 with Advance and ends it with Complete, which runs the
 * callbacks stored until then.
 */
#include "engine/core/AsyncOperation.h"

#include <algorithm>

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (done_) callback();
    else completed_.push_back(std::move(callback));
}

void AsyncOperation::Advance() {
    if (framesLoaded_ < kLoadFrames) {
        ++framesLoaded_;
        progress_ = std::min(0.9f, 0.9f * static_cast<float>(framesLoaded_) / kLoadFrames);
    }
}

void AsyncOperation::Complete() {
    progress_ = 1.0f;
    done_ = true;
    // done_ is already set and the list moved out, so a callback that calls OnCompleted runs its
    // new callback at once and leaves this loop's list alone.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& c : callbacks) c();
}

}  // namespace engine
