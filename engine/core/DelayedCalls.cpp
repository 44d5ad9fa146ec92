#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

bool DelayedCallHandle::IsActive() const {
    auto e = entry_.lock();
    return e && !e->finished && (!e->hasOwner || e->ownerLife->alive);
}

void DelayedCallHandle::Kill() {
    if (auto e = entry_.lock()) e->finished = true;
}

DelayedCallHandle DelayedCalls::Schedule(double seconds, std::function<void()> action, const Object* owner,
                                         TimeBase base, double now) {
    auto e = std::make_shared<DelayedCallEntry>();
    e->action = std::move(action);
    if (owner) {
        e->hasOwner = true;
        e->ownerLife = owner->Life();
    }
    e->base = base;
    e->deadline = now + (seconds > 0 ? seconds : 0);
    entries_.push_back(e);
    return DelayedCallHandle(e);
}

void DelayedCalls::Process(double gameTime, double realTime) {
    // Game-time calls first, then real-time ones; calls scheduled while running wait for the next pass.
    const size_t count = entries_.size();
    for (TimeBase base : {TimeBase::Game, TimeBase::Real}) {
        const double now = base == TimeBase::Game ? gameTime : realTime;
        for (size_t i = 0; i < count; ++i) {
            auto e = entries_[i];
            if (e->finished || e->base != base) continue;
            if (e->hasOwner && !e->ownerLife->alive) {
                e->finished = true;
                continue;
            }
            if (now + 1e-9 < e->deadline) continue;
            e->finished = true;
            if (e->action) e->action();
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::shared_ptr<DelayedCallEntry>& e) { return e->finished; }),
                   entries_.end());
}

DelayedCallHandle DelayedCall::After(double seconds, std::function<void()> action, const Object* owner,
                                     TimeBase base) {
    auto& w = World::Current();
    const double now = base == TimeBase::Game ? w.GetTime().GameTime() : w.GetTime().RealTime();
    return w.GetDelayedCalls().Schedule(seconds, std::move(action), owner, base, now);
}

}  // namespace engine
