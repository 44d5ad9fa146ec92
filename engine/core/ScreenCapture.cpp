#include "engine/core/ScreenCapture.h"

#include <utility>

namespace engine {

namespace {

std::vector<ScreenCapture::Request>& Pending() {
    static std::vector<ScreenCapture::Request> requests;
    return requests;
}

}  // namespace

void ScreenCapture::RequestPng(std::string path, Done done) {
    Pending().push_back({std::move(path), std::move(done)});
}

std::vector<ScreenCapture::Request> ScreenCapture::TakeRequests() {
    std::vector<Request> taken;
    taken.swap(Pending());
    return taken;
}

size_t ScreenCapture::PendingCount() {
    return Pending().size();
}

}  // namespace engine
