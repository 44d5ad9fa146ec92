#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Requests for a picture of the screen as it is drawn. The front end serves them after the frame is
// drawn and reports each result; without a front end that draws, they wait.
class ScreenCapture {
public:
    // ok false comes with the reason.
    using Done = std::function<void(bool ok, const std::string& error)>;
    struct Request {
        std::string path;
        Done done;
    };

    // A PNG of the next drawn frame to path.
    static void RequestPng(std::string path, Done done = {});
    // The requests not served yet, oldest first; the caller serves them.
    static std::vector<Request> TakeRequests();
    static size_t PendingCount();
};

}  // namespace engine
