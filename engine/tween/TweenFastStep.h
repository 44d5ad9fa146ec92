#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/ObjectTable.h"
#include "engine/core/SlotTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTraits.h"

namespace engine {

// The fast step of plain running tweens (a transform move or scale, or a delayed call: one pass, no
// per-step callback). The tween pass keeps one entry per tween in creation order and the step state of
// each kind in a dense array of its own, so a step reads nothing else but the object table's in-play
// keys and the transform it writes. While a tween has a fast step, that state is its position and clock;
// anything that reaches the tween from outside the pass first hands them back (TweenCore::LeaveFastStep).
// A step that would end the pass, or whose target or owner is out of play, leaves the tween to its
// general step, which then plays exactly as without this.

// The clock of one pass of a tween.
struct TweenFastClock {
    double position = 0;
    double lastTime = 0;

    // One step at `now`; false (nothing changed) when the general step has to take it, from `end` on.
    bool Tick(double now, double end) {
        const double delta = std::max(now - lastTime, 0.0);
        const double next = position + delta;
        if (next >= end) return false;
        lastTime = now;
        position = next;
        return true;
    }

    // Float durations against summed double frame times (the same slack as TweenCore's).
    static constexpr double kEndSlack = 1e-6;
    // Where the general step takes over a pass of `duration`.
    static double EndOf(double duration) { return duration - kEndSlack; }
};

// What a fast step reads only when objects left play since its links were last found (and a move's
// ease and period, for the curves Easing::Evaluate computes): kept apart, so a pass streams less.
struct TweenFastLinks {
    // Target and owner; where one is missing it repeats the other.
    HandleId link0, link1;
    float period = 0;
    Ease ease = Ease::Unset;

    // linksHeld: the links were found in play and no object left play since.
    bool Hold(const ObjectTable& objects, bool linksHeld) const {
        return linksHeld || (objects.InPlay(link0) && (link1 == link0 || objects.InPlay(link1)));
    }
};

// A delayed call. Each clock's pass ticks all of its delayed calls in one run before it walks its entries,
// keeping where each stood, so that a call the walk had not reached yet when something reaches it from a
// callback is handed back as it stood before this frame's tick. A second tick at the same time changes
// nothing, so the walk may tick a call the run ticked.
struct TweenFastWait {
    TweenFastClock clock;
    // Where the general step takes over: the pass's end, less the slack.
    double end = 0;
    double positionBefore = 0;
    double lastTimeBefore = 0;

    // A step of the walk.
    bool Tick(double now) { return clock.Tick(now, end); }
    // One step of the run; false (nothing changed) when the entry must be met by the walk.
    bool TickInRun(double now) {
        positionBefore = clock.position;
        lastTimeBefore = clock.lastTime;
        return Tick(now);
    }
    // Back to where it stood before the run.
    void Untick() {
        clock.position = positionBefore;
        clock.lastTime = lastTimeBefore;
    }
};
static_assert(sizeof(TweenFastWait) == 40);

// A transform move or scale (all three axes): one cache line.
struct alignas(64) TweenFastMove {
    // The curves computed inline; Other goes through Easing::Evaluate.
    enum class Curve : uint8_t { Linear, OutQuad, OutBack, Other };
    enum class Property : uint8_t { LocalScale, LocalPosition, Position };

    TweenFastClock clock;
    double duration = 0;
    Transform* transform = nullptr;
    Vector3 start, change;
    float overshoot = 0;
    Curve curve = Curve::Other;
    Property property = Property::LocalScale;

    // links: this move's, read only when they were not held or for a curve Easing::Evaluate computes.
    bool Advance(double now, const ObjectTable& objects, bool linksHeld, const TweenFastLinks& links) {
        if (!links.Hold(objects, linksHeld)) return false;
        if (!clock.Tick(now, TweenFastClock::EndOf(duration))) return false;
        // The eased fraction exactly as TweenCore computes it; a tick keeps the position in [0, end), so
        // TweenCore's clamp to [0, 1] never acts here.
        const double t = clock.position / duration;
        // The crowd's shows and hides (a scale on a back curve) tested first.
        double e;
        if (curve == Curve::OutBack)
            e = Easing::OutBack(static_cast<float>(t), overshoot);
        else if (curve == Curve::Linear)
            e = t;
        else if (curve == Curve::OutQuad)
            e = Easing::OutQuad(static_cast<float>(t));
        else
            e = Easing::Evaluate(links.ease, static_cast<float>(t), overshoot, links.period);
        const Vector3 value = TweenTraits<Vector3>::At(start, change, e);
        if (property == Property::LocalScale)
            transform->SetLocalScale(value);
        else if (property == Property::LocalPosition)
            transform->SetLocalPosition(value);
        else
            transform->SetPosition(value);
        return true;
    }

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
};

static_assert(sizeof(TweenFastMove) == 64);

// One tween of the pass: how it is stepped, and where its state is.
struct TweenFastStep {
    // General: the general step, looked at again after each pass. Slow: a kind of tween that never takes
    // the fast step, looked at after a pass only once it ended (it tells its entry).
    enum class Kind : uint8_t { General, Slow, Dead, Wait, Move };
    Kind kind = Kind::General;
    bool realTime = false;
    // The tween's slot index, by which the pass finds this entry.
    uint32_t slot = 0;
    // Index into the pass's array of this kind.
    uint32_t record = 0;

    bool Fast() const { return kind > Kind::Dead; }
};

}  // namespace engine
