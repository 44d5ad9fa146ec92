#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
    if (core) tweens_.push_back(std::move(core));
}

void TweenManager::Animate(float, float) {
    auto& time = World::Current().GetTime();
    // Tweens made while this pass runs wait for the next frame.
    const size_t count = tweens_.size();
    const uint64_t changes = TweenCore::TimeBaseChanges();
    const double gameNow = time.GameTime();
    realTime_.clear();
    for (size_t i = 0; i < count; ++i) {
        // The vector may grow (and move) under a callback; the core itself stays put.
        TweenCore* core = tweens_[i].get();
        if (core->IsKilled() || core->IsNested()) continue;
        if (core->GetTimeBase() != TimeBase::Game) {
            realTime_.push_back(i);
            continue;
        }
        core->Step(gameNow);
    }
    const double realNow = time.RealTime();
    // Real time next, in the same order. The list holds while no callback moved a tween to another clock;
    // once one did, the rest of the pass checks every tween, as a full pass would.
    if (TweenCore::TimeBaseChanges() != changes) {
        StepRealFrom(0, count, realNow);
    } else {
        for (size_t i : realTime_) {
            TweenCore* core = tweens_[i].get();
            if (core->IsKilled() || core->IsNested() || core->GetTimeBase() != TimeBase::Real) continue;
            core->Step(realNow);
            if (TweenCore::TimeBaseChanges() != changes) {
                StepRealFrom(i + 1, count, realNow);
                break;
            }
        }
    }
    Compact();
}

void TweenManager::StepRealFrom(size_t from, size_t count, double now) {
    for (size_t i = from; i < count; ++i) {
        TweenCore* core = tweens_[i].get();
        if (core->IsKilled() || core->IsNested() || core->GetTimeBase() != TimeBase::Real) continue;
        core->Step(now);
    }
}

void TweenManager::Compact() {
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(),
                       [](const std::shared_ptr<TweenCore>& c) { return c->IsKilled() || c->IsNested(); }),
        tweens_.end());
}

template <typename Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    // Collect first: killing runs end actions, which may make or kill tweens.
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (auto& top : tweens_) {
        if (top->IsKilled() || top->IsNested()) continue;
        top->ForEach([&](TweenCore& c) {
            if (!c.IsKilled() && pred(c)) hits.push_back(c.shared_from_this());
        });
    }
    for (auto& c : hits) {
        if (complete) c->Complete();
        c->Kill();
    }
    return static_cast<int>(hits.size());
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenCore& c) { return c.TargetIs(target); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const TweenCore& c) { return !c.Id().empty() && c.Id() == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore& c) { return !c.IsNested(); }, complete);
}

int TweenManager::CompleteByTarget(const Object* target) {
    if (!target) return 0;
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (auto& top : tweens_)
        if (!top->IsKilled() && !top->IsNested() && top->TargetIs(target)) hits.push_back(top);
    for (auto& c : hits) c->Complete();
    return static_cast<int>(hits.size());
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    bool found = false;
    for (auto& top : tweens_) {
        if (top->IsKilled() || top->IsNested()) continue;
        top->ForEach([&](TweenCore& c) {
            if (!found && c.TargetIs(target) && c.IsPlaying()) found = true;
        });
        if (found) return true;
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& c) {
            return !c->IsKilled() && !c->IsNested() && c->LinksAlive();
        }));
}

}  // namespace engine
