#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/TimeBase.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCoreRef.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {

// Entry points of the tween library on the current world.
//
// Tweens run on game time unless `SetUpdate(true)` asks for real time. A tween dies with its target
// (or owner): once the object is destroyed (or its destroy is pending) the setter is not
// called again and the tween goes silently, without completion or end action. A zero-length tween
// completes at its first step (this frame's tween pass when made before it) and fires its callbacks;
// call `Complete()` for "at once".
class Tweens {
public:
    // Every tween names the object it belongs to first; the owner cannot be left out (there is no
    // overload without one), and the tween dies with it. A global timer names a service object.
    //
    // The generic tween: from whatever `getter` returns when the tween starts (after its delay) to
    // `endValue` in `duration` seconds, writing through `setter`. T: float, double, int (the setter
    // then runs only when the whole value changes), Vector2, Vector3, Color, or any type with a
    // TweenTraits specialisation. `target` is the object the tween animates and belongs to.
    template <typename T>
    static Tween To(const Object& target, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        if (!target.IsAlive()) return Tween();
        auto core =
            MakeTweenCore<ValueTweenCore<T>>(std::move(getter), std::move(setter), endValue, duration);
        core->SetTarget(&target);
        return Register(std::move(core));
    }

    // A value counted from `from` to `to`, reported to `onValue` on every update.
    static Tween Value(const Object& target, float from, float to, float duration,
                       std::function<void(float)> onValue);
    // An integer counted from `from` to `to`; `onStep` gets each new whole value once, in order, the end
    // value last. It runs at most once a frame: values passed over within one frame are not reported.
    static Tween Value(const Object& target, int from, int to, float duration,
                       std::function<void(int)> onStep);

    // Runs `action` after `seconds`; dropped when `owner` dies first. Kill the handle to cancel.
    static Tween DelayedCall(const Object& owner, float seconds, std::function<void()> action,
                             TimeBase base = TimeBase::Game);

    // A sequence that dies with `owner` (its children also die with their own targets).
    static Sequence NewSequence(const Object& owner);

    // Kill (or complete, then kill) every tween whose target is `target`, or whose id is `id`.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static size_t ActiveCount();

    // Hands a core to the current world's manager; the returned handle is weak.
    static Tween Register(TweenCoreRef<TweenCore> core);
};

}  // namespace engine
