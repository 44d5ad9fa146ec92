#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/ObjectTable.h"
#include "engine/core/SlotTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTraits.h"

namespace engine {

// The step state of a plain running tween (a transform move or scale, or a delayed call, one pass, no
// per-step callback), kept by the tween pass in one dense array in creation order, so a step reads
// nothing else but the object table's in-play keys and the transform it writes. While a tween has one,
// this is its position and clock; anything that reaches the tween from outside the pass first hands
// them back to the tween (TweenCore::LeaveFastStep). A step that would end the pass, or whose target or
// owner is out of play, leaves the tween to its general step, which then plays exactly as without this.
struct TweenFastStep {
    enum class Kind : uint8_t { General, Dead, Interval, LocalScale, LocalPosition, Position };
    // The curves computed inline; Other goes through Easing::Evaluate.
    enum class Curve : uint8_t { Linear, OutQuad, OutBack, Other };

    Transform* transform = nullptr;
    double position = 0;
    double lastTime = 0;
    double duration = 0;
    Vector3 start, change;
    // Target and owner; where one is missing it repeats the other.
    HandleId link0, link1;
    float overshoot = 0;
    float period = 0;
    // The tween's slot index (where the pass finds its entry by slot).
    uint32_t slot = 0;
    Kind kind = Kind::General;
    Ease ease = Ease::Unset;
    Curve curve = Curve::Other;
    bool realTime = false;

    bool Fast() const { return kind > Kind::Dead; }

    static Curve CurveOf(Ease ease) {
        switch (Easing::Resolve(ease)) {
            case Ease::Linear:
                return Curve::Linear;
            case Ease::OutQuad:
                return Curve::OutQuad;
            case Ease::OutBack:
                return Curve::OutBack;
            default:
                return Curve::Other;
        }
    }

    // Asks for what a step of this entry reads and writes, some entries ahead of the step.
    void Prefetch(const ObjectTable& objects) const {
        objects.Prefetch(link0);
        objects.Prefetch(link1);
        if (transform) {
            const char* p = reinterpret_cast<const char*>(transform);
            for (size_t line = 0; line < kTransformLines; ++line) __builtin_prefetch(p + 64 * line, 1);
        }
    }

    // One step at `now`; false (and nothing changed) when the general step has to take it.
    bool Advance(double now, const ObjectTable& objects) {
        if (!objects.InPlay(link0) || !objects.InPlay(link1)) return false;
        double delta = now - lastTime;
        if (delta < 0) delta = 0;
        const double next = position + delta;
        if (next >= duration - kEndSlack) return false;
        lastTime = now;
        position = next;
        if (kind == Kind::Interval) return true;
        // The eased fraction exactly as TweenCore computes it.
        double t = next / duration;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        double e;
        switch (curve) {
            case Curve::Linear:
                e = t;
                break;
            case Curve::OutQuad:
                e = Easing::OutQuad(static_cast<float>(t));
                break;
            case Curve::OutBack:
                e = Easing::OutBack(static_cast<float>(t), overshoot);
                break;
            default:
                e = Easing::Evaluate(ease, static_cast<float>(t), overshoot, period);
                break;
        }
        const Vector3 value = TweenTraits<Vector3>::At(start, change, e);
        switch (kind) {
            case Kind::LocalScale:
                transform->SetLocalScale(value);
                break;
            case Kind::LocalPosition:
                transform->SetLocalPosition(value);
                break;
            default:
                transform->SetPosition(value);
                break;
        }
        return true;
    }

    // Float durations against summed double frame times (the same slack as TweenCore's).
    static constexpr double kEndSlack = 1e-6;
    static constexpr size_t kTransformLines = sizeof(Transform) / 64 < 4 ? sizeof(Transform) / 64 : 4;
};

}  // namespace engine
