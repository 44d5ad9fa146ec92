/*
 * Queues picture requests in the current World's state until TakeRequests hands over the whole
 * batch.
 */
#include "engine/core/ScreenCapture.h"
#include "engine/core/World.h"

#include <utility>

namespace engine {

namespace {

struct CaptureRequests {
    std::vector<ScreenCapture::Request> requests;
};
std::vector<ScreenCapture::Request>& Pending() {
    return World::Current().GetState<CaptureRequests>().requests;
}

}  // namespace

void ScreenCapture::RequestPng(std::string path, Done done) {
    Pending().push_back({std::move(path), std::move(done)});
}

std::vector<ScreenCapture::Request> ScreenCapture::TakeRequests() {
    std::vector<Request> taken;
    // Empties the queue before the caller serves anything, so a request made from a done callback
    // joins the next batch.
    taken.swap(Pending());
    return taken;
}

size_t ScreenCapture::PendingCount() {
    return Pending().size();
}

}  // namespace engine
