/*
 * Holds the scripted answers for one kind of call: Push and SetDefault fill it, and Next uses it
 * up. Each method locks the mutex for its own duration, and Queue and Default return copies, so a
 * caller never holds a reference into guarded state.
 */
#pragma once

#include <deque>
#include <mutex>
#include <utility>

namespace sdk {

// The answers a stand-in gives to one kind of call: a queue taken in order, then a default once
// the queue is spent.
template <typename Answer>
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(Answer fallback = {}) : default_(std::move(fallback)) {}
    ScriptedAnswers(const ScriptedAnswers& other) : queue_(other.Queue()), default_(other.Default()) {}
    ScriptedAnswers& operator=(const ScriptedAnswers& other) {
        if (this == &other) return *this;
        // The other object is copied before this one is locked, so the two mutexes are never held
        // together and a = b beside b = a on another thread cannot deadlock.
        auto queue = other.Queue();
        auto fallback = other.Default();
        std::lock_guard lock(mutex_);
        queue_ = std::move(queue);
        default_ = std::move(fallback);
        return *this;
    }

    void Push(Answer answer) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(answer));
    }
    void SetDefault(Answer answer) {
        std::lock_guard lock(mutex_);
        default_ = std::move(answer);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        queue_.clear();
    }
    Answer Next() {
        std::lock_guard lock(mutex_);
        // The default is copied, not taken: with NoFill queued and Fill as default, the calls
        // return NoFill, Fill, Fill and so on.
        if (queue_.empty()) return default_;
        Answer answer = std::move(queue_.front());
        queue_.pop_front();
        return answer;
    }
    std::deque<Answer> Queue() const {
        std::lock_guard lock(mutex_);
        return queue_;
    }
    Answer Default() const {
        std::lock_guard lock(mutex_);
        return default_;
    }

private:
    mutable std::mutex mutex_;
    std::deque<Answer> queue_;
    Answer default_;
};

}  // namespace sdk
