/*
 * Builds tween cores for the current world's manager and passes kill, complete and query requests
 * on to it. Each factory checks that its object is alive, takes a core from the pool, links it to
 * that object and ends in Register, which returns a handle made from the slot id. A dead object
 * yields an empty handle and no core.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/tween/CountTweenCore.h"
#include "engine/tween/IntervalCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween Tweens::Register(TweenCoreRef<TweenCore> core) {
    if (!core) return Tween();
    auto& world = World::Current();
    // Both clocks are stamped before the manager gets the core, because its first step counts from
    // the moment of creation.
    core->SetCreationTimes(world.GetTime().GameTime(), world.GetTime().RealTime());
    // Must be read before std::move hands the core over below.
    const HandleId id = core->SlotId();
    world.GetSystem<TweenManager>().Add(std::move(core));
    return Tween(id);
}

namespace {

template <typename T>
Tween Count(const Object& target, T from, T to, float duration, std::function<void(T)> onValue) {
    if (!target.IsAlive()) return Tween();
    auto core = MakeTweenCore<CountTweenCore<T>>(from, to, duration, std::move(onValue));
    core->SetTarget(&target);
    return Tweens::Register(std::move(core));
}

}  // namespace

Tween Tweens::Value(const Object& target, float from, float to, float duration,
                    std::function<void(float)> onValue) {
    return Count(target, from, to, duration, std::move(onValue));
}

Tween Tweens::Value(const Object& target, int from, int to, float duration, std::function<void(int)> onStep) {
    return Count(target, from, to, duration, std::move(onStep));
}

Tween Tweens::DelayedCall(const Object& owner, float seconds, std::function<void()> action, TimeBase base) {
    if (!owner.IsAlive()) return Tween();
    // NaN, infinite, zero and negative delays all become 0, so the action runs at the first step.
    auto core = MakeTweenCore<IntervalCore>(std::isfinite(seconds) && seconds > 0 ? seconds : 0);
    core->SetOwner(&owner);
    core->SetTimeBase(base);
    // The action is the interval's completion callback, so killing the handle before the end
    // cancels it.
    core->SetOnComplete(std::move(action));
    return Register(std::move(core));
}

Sequence Tweens::NewSequence(const Object& owner) {
    if (!owner.IsAlive()) return Sequence();
    auto core = MakeTweenCore<SequenceCore>();
    core->SetOwner(&owner);
    // Register returns a plain Tween, so the Sequence handle is made again from the same slot id.
    return Sequence(Register(std::move(core)).SlotId());
}

int Tweens::Kill(const Object* target, bool complete) {
    return World::Current().GetSystem<TweenManager>().KillByTarget(target, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
    return World::Current().GetSystem<TweenManager>().KillById(id, complete);
}

int Tweens::KillAll(bool complete) {
    return World::Current().GetSystem<TweenManager>().KillAll(complete);
}

int Tweens::Complete(const Object* target) {
    return World::Current().GetSystem<TweenManager>().CompleteByTarget(target);
}

bool Tweens::IsTweening(const Object* target) {
    return World::Current().GetSystem<TweenManager>().IsTweening(target);
}

size_t Tweens::ActiveCount() {
    return World::Current().GetSystem<TweenManager>().ActiveCount();
}

}  // namespace engine
