/*
 * Startup fixes the start point and the change, and Apply places the transform on that line and
 * lifts it by the current hop. One eased fraction drives both the travel and the hops, so easing
 * also alters the rhythm of the hops.
 */
#include "engine/tween/JumpTweenCore.h"

#include <cmath>

namespace engine {

JumpTweenCore::JumpTweenCore(Transform* transform, Vector3 endValue, float jumpPower, int numJumps,
                             float duration, bool local)
    : transform_(transform),
      end_(endValue),
      power_(jumpPower),
      jumps_(numJumps < 1 ? 1 : numJumps),
      local_(local) {
    InitDuration(duration);
    SetTarget(transform);
}

bool JumpTweenCore::Startup() {
    Transform* t = transform_.Get();
    if (!t) return false;
    start_ = local_ ? t->GetLocalPosition() : t->GetPosition();
    const Vector3 end = relative_ ? start_ + end_ : end_;
    change_ = end - start_;
    return true;
}

void JumpTweenCore::Apply(double loopTime, int loopIndex) {
    Transform* t = transform_.Get();
    if (!t || !LinksAlive()) {
        KillSilently();
        return;
    }
    const double e = EasedFraction(loopTime);
    // Kept apart from e because incremental loops move the line onward while the hops begin anew
    // in each pass.
    const double base = loopType_ == LoopType::Incremental ? loopIndex : 0;
    Vector3 p = start_ + change_ * static_cast<float>(base + e);
    // Which hop we are in and how far through it; the last hop ends exactly on the ground.
    const double hops = e * jumps_;
    double frac = hops - std::floor(hops);
    if (hops >= jumps_ || hops <= 0) frac = 0;
    // The product peaks at a quarter, so the factor 4 makes power_ the full height: three hops at
    // e = 0.5 give frac 0.5 and the top of the second hop.
    p.y += static_cast<float>(power_ * 4.0 * frac * (1.0 - frac));
    if (local_)
        t->SetLocalPosition(p);
    else
        t->SetPosition(p);
}

}  // namespace engine
