#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(Mutex());
    Queue().push_back(std::move(action));
}

void MainThreadQueue::Drain() {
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
