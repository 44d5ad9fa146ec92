#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/review/ReviewManager.h"

// Asks the store's in-app review service for its review flow; when the request or the launch fails,
// opens the game's page in the store instead. It sits on an object of its own, so a review goes on
// after the rating prompt has closed.
class ReviewClient : public engine::Component {
public:
    static constexpr const char* kStorePagePrefix = "market://details?id=";

    bool WantsFrameCallbacks() const override { return false; }
    void StartRequestReview();

    // Made anew for each request.
    std::shared_ptr<sdk::review::ReviewManager> _reviewManager;
    std::optional<sdk::review::ReviewInfo> _playReviewInfo;

private:
    engine::Routine RequestReview();
    static void OpenStorePage();
};
