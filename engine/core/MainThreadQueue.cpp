/*
 * Callbacks wait in a list held in the current world's state, guarded by the mutex beside it. Post
 * appends to the list, and Drain empties it and logs a callback's standard exception so the rest
 * still run.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct PostedCalls {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};
std::mutex& Mutex() { return World::Current().GetState<PostedCalls>().mutex; }
std::vector<std::function<void()>>& Queue() { return World::Current().GetState<PostedCalls>().calls; }
}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(Mutex());
    Queue().push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    // Swapped out under the lock but run after its release, so a callback can call Post without
    // deadlock; what it posts waits for the next Drain.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Mutex());
        batch.swap(Queue());
    }
    for (auto& a : batch) {
        try {
            a();
        } catch (const std::exception& e) {
            Log::Error(std::string("Main-thread callback failed: ") + e.what());
        }
    }
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(Mutex());
    return Queue().size();
}

}  // namespace engine
