/*
 * Runs a store review as a coroutine with two waits, first for the request and then for the
 * launch, which uses the info the request returned. A call that throws becomes a null operation in
 * Guarded, and Failed counts null as an error, so both kinds of failure end at the store page.
 */
#include "game/ui/ReviewClient.h"

#include <exception>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

using sdk::review::ReviewErrorCode;
using sdk::review::ReviewOperation;

namespace {

// A service that throws instead of answering has failed as surely as one that answers with an error.
template <typename Call>
std::shared_ptr<ReviewOperation> Guarded(Call call) {
    try {
        return call();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The review service failed: ") + e.what());
        return nullptr;
    }
}

bool Failed(const std::shared_ptr<ReviewOperation>& op) {
    return !op || op->Error() != ReviewErrorCode::NoError;
}

}  // namespace

void ReviewClient::StartRequestReview() {
    StartCoroutine(RequestReview());
}

void ReviewClient::OpenStorePage() {
    engine::Application::OpenURL(kStorePagePrefix + engine::Application::Identifier());
}

engine::Routine ReviewClient::RequestReview() {
    _reviewManager = std::make_shared<sdk::review::ReviewManager>();
    // The local copy keeps this run's manager alive across the waits, even if another request
    // replaces the member.
    std::shared_ptr<sdk::review::ReviewManager> manager = _reviewManager;
    std::shared_ptr<ReviewOperation> request = Guarded([&] { return manager->RequestReviewFlow(); });
    if (request) {
        // The condition holds its own share of the operation, so it stays valid for as long as it
        // is polled.
        engine::WaitUntil requested{[request] { return request->IsDone(); }};
        co_await requested;
    }
    if (Failed(request)) {
        OpenStorePage();
        co_return;
    }
    _playReviewInfo = request->Result();
    const sdk::review::ReviewInfo info = _playReviewInfo.value_or(sdk::review::ReviewInfo{});
    std::shared_ptr<ReviewOperation> launch = Guarded([&] { return manager->LaunchReviewFlow(info); });
    if (launch) {
        engine::WaitUntil launched{[launch] { return launch->IsDone(); }};
        co_await launched;
    }
    _playReviewInfo.reset();
    if (Failed(launch)) {
        OpenStorePage();
        co_return;
    }
    co_await engine::NextFrame{};
}
