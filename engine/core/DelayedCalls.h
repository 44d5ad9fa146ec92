#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class TimeBase { Game, Real };

struct DelayedCallEntry {
    std::function<void()> action;
    std::shared_ptr<LifeBlock> ownerLife;
    bool hasOwner = false;
    double deadline = 0;
    TimeBase base = TimeBase::Game;
    bool finished = false;
};

class DelayedCallHandle {
public:
    DelayedCallHandle() = default;
    explicit DelayedCallHandle(std::weak_ptr<DelayedCallEntry> entry) : entry_(std::move(entry)) {}
    bool IsActive() const;
    // Drops the call without running it.
    void Kill();

private:
    std::weak_ptr<DelayedCallEntry> entry_;
};

// Calls that run once after a wait on game or real time, dropped when their owner is destroyed.
class DelayedCalls {
public:
    DelayedCallHandle Schedule(double seconds, std::function<void()> action, const Object* owner, TimeBase base,
                               double now);
    void Process(double gameTime, double realTime);
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }

private:
    std::vector<std::shared_ptr<DelayedCallEntry>> entries_;
};

// Static entry on the current world.
class DelayedCall {
public:
    static DelayedCallHandle After(double seconds, std::function<void()> action, const Object* owner = nullptr,
                                   TimeBase base = TimeBase::Game);
};

}  // namespace engine
