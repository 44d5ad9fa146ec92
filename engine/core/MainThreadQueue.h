#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Callbacks posted from other threads (SDK results) run on the main thread at the start of the next
// frame, in the order they were posted.
class MainThreadQueue {
public:
    static void Post(std::function<void()> action);
    static void Drain();
    static size_t Pending();
};

}  // namespace engine
