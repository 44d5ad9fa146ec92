/*
 * Startup stores the starting angles and the change, and Apply scales that change and builds a
 * quaternion from the sum. The angles are read just once per start, so later steps don't depend on
 * how the transform reports its rotation.
 */
#include "engine/tween/RotationTweenCore.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

RotationTweenCore::RotationTweenCore(Transform* transform, Vector3 endEuler, float duration, RotateMode mode,
                                     bool local)
    : transform_(transform), end_(endEuler), mode_(mode), local_(local) {
    InitDuration(duration);
    SetTarget(transform);
}

bool RotationTweenCore::Startup() {
    Transform* t = transform_.Get();
    if (!t) return false;
    start_ = local_ ? t->GetLocalEulerAngles() : t->GetEulerAngles();
    const Vector3 end = relative_ ? start_ + end_ : end_;
    change_ = end - start_;
    // Fast takes the shorter way round on each axis: from 350 to 10 the change is 20, not -340. A
    // relative turn of 360 therefore comes to no turn at all.
    if (mode_ == RotateMode::Fast) {
        change_ = {Mathf::DeltaAngle(0, change_.x), Mathf::DeltaAngle(0, change_.y),
                   Mathf::DeltaAngle(0, change_.z)};
    }
    return true;
}

void RotationTweenCore::Apply(double loopTime, int loopIndex) {
    Transform* t = transform_.Get();
    if (!t || !LinksAlive()) {
        KillSilently();
        return;
    }
    const double factor = LoopFactor(loopTime, loopIndex);
    const Vector3 euler = start_ + change_ * static_cast<float>(factor);
    const Quaternion q = Quaternion::Euler(euler);
    if (local_)
        t->SetLocalRotation(q);
    else
        t->SetRotation(q);
}

}  // namespace engine
