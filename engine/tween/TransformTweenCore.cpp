/*
 * Animates a transform's position, local position or scale, on all axes or on one. Startup reads
 * the current value and stores the start and the change, which the later steps, the fast step and
 * Distance all use, so it has to come first.
 */
#include "engine/tween/TransformTweenCore.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenFastStep.h"
#include "engine/tween/TweenTraits.h"

namespace engine {
namespace {
// Returns a reference so that the same helper reads and writes. Anything but 0 or 1 selects z, so
// the all-axes case must be handled before calling it.
float& AxisOf(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
}  // namespace

TransformTweenCore::TransformTweenCore(Transform* transform, Property property, int axis, Vector3 endValue,
                                       float duration)
    : TweenCore(Kind::Transform),
      transform_(transform),
      property_(property),
      axis_(static_cast<int8_t>(axis)),
      end_(endValue) {
    InitDuration(duration);
    SetTarget(transform);
}

Vector3 TransformTweenCore::Read() const {
    switch (property_) {
        case Property::Position:
            return transform_->GetPosition();
        case Property::LocalPosition:
            return transform_->GetLocalPosition();
        case Property::LocalScale:
            return transform_->GetLocalScale();
    }
    return {};
}

bool TransformTweenCore::Startup() {
    start_ = Read();
    if (axis_ == kAllAxes) {
        const Vector3 end = relative_ ? TweenTraits<Vector3>::Add(start_, end_) : end_;
        change_ = TweenTraits<Vector3>::Sub(end, start_);
    } else {
        const float start = AxisOf(start_, axis_);
        const float end =
            relative_ ? TweenTraits<float>::Add(start, AxisOf(end_, axis_)) : AxisOf(end_, axis_);
        // Only the animated axis of change_ is set, so the other components must not be used in
        // this mode.
        AxisOf(change_, axis_) = TweenTraits<float>::Sub(end, start);
    }
    return true;
}

bool TransformTweenCore::FillFastStep(TweenFastMove& move) const {
    // A single-axis tween has to read the other two axes back at each step, which a plain start
    // and change can't express.
    if (axis_ != kAllAxes) return false;
    switch (property_) {
        case Property::Position:
            move.property = TweenFastMove::Property::Position;
            break;
        case Property::LocalPosition:
            move.property = TweenFastMove::Property::LocalPosition;
            break;
        case Property::LocalScale:
            move.property = TweenFastMove::Property::LocalScale;
            break;
    }
    move.transform = transform_;
    move.start = start_;
    move.change = change_;
    return true;
}

double TransformTweenCore::Distance() const {
    if (axis_ == kAllAxes) return TweenTraits<Vector3>::Distance(change_);
    // Copied because AxisOf needs a vector it may modify, and this method is const.
    Vector3 change = change_;
    return TweenTraits<float>::Distance(AxisOf(change, axis_));
}

void TransformTweenCore::WriteAxis(double factor) {
    Vector3 start = start_, change = change_;
    const float value = TweenTraits<float>::At(AxisOf(start, axis_), AxisOf(change, axis_), factor);
    // Read afresh so the other axes keep their present values, letting separate tweens move x and
    // y of one transform together.
    Vector3 v = Read();
    AxisOf(v, axis_) = value;
    Write(v);
}

}  // namespace engine
