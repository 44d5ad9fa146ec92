/*
 * Caches each collider's world shape and attached body, and renews them only when a stamp shows
 * that something they depend on has changed. Setters mark the shape dirty, and transform versions
 * reveal movement anywhere up the parent chain. A stale shape is then either shifted or built anew
 * from the pose. Enabling and disabling add the collider to the physics system and remove it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldPose.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
    if (IsController()) return;
    isTrigger_ = trigger;
    // The geometry stays the same, so only the stamp moves on and the cached shape is kept.
    ++changeStamp_;
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
    shapeDirty_ = true;
    ++changeStamp_;
}

bool Collider::IsInPlay() const {
    const GameObject* go = GetGameObject();
    return IsAlive() && IsActiveAndEnabled() && go && !go->IsPendingDestroy();
}

Rigidbody* Collider::GetAttachedRigidbody() const {
    if (attachBodyStamp_ != Rigidbody::RegistrationStamp() ||
        attachHierarchyStamp_ != Transform::HierarchyStamp()) {
        attachBodyStamp_ = Rigidbody::RegistrationStamp();
        attachHierarchyStamp_ = Transform::HierarchyStamp();
        // Cleared before the walk, so finding no enabled body is cached as none too.
        attached_.Reset();
        for (const Transform* t = GetTransform(); t; t = t->GetParent()) {
            Rigidbody* body = t->GetGameObject()->GetComponent<Rigidbody>();
            if (body && body->IsActiveAndEnabled()) {
                attached_ = Ref<Rigidbody>(body);
                break;
            }
        }
    }
    return attached_.Get();
}

bool Collider::ShapeStale() const {
    bool stale = shapeDirty_;
    // A parent's change moves this shape as well, so one newer version anywhere in the chain is
    // enough.
    for (const Transform* t = GetTransform(); t && !stale; t = t->GetParent())
        if (t->Version() > shapeStamp_) stale = true;
    return stale;
}

const WorldShape& Collider::GetWorldShape() const {
    if (!ShapeStale()) return shape_;
    return RebuildShape(WorldPose::Of(GetTransform()));
}

const WorldShape& Collider::WorldShapeAt(const WorldPose& pose) const {
    if (!ShapeStale()) return shape_;
    return RebuildShape(pose);
}

const WorldShape& Collider::RebuildShape(const WorldPose& pose) const {
    const Quaternion& r = pose.rotation;
    const bool samePlacement = r.x == poseRotation_.x && r.y == poseRotation_.y && r.z == poseRotation_.z &&
                               r.w == poseRotation_.w && pose.scale == poseScale_;
    // The comparison is exact: any turn or scaling needs a full build. After 64 shifts the next
    // stale request also builds, which resets the rounding error.
    if (!shapeDirty_ && samePlacement && movesSinceBuild_ < kMovesBeforeRebuild) {
        shape_.Translate(pose.position - posePosition_);
        ++movesSinceBuild_;
    } else {
        BuildShapeInto(pose, shape_);
        movesSinceBuild_ = 0;
    }
    posePosition_ = pose.position;
    poseRotation_ = pose.rotation;
    poseScale_ = pose.scale;
    shapeStamp_ = Transform::LatestVersion();
    shapeDirty_ = false;
    return shape_;
}

void Collider::MovedBy(Vector3 delta) const {
    // A dirty shape gets its full pose at the next rebuild. Otherwise the cache must have been
    // current before this move, because the new stamp below would hide any other change.
    if (shapeDirty_) return;
    shape_.Translate(delta);
    posePosition_ += delta;
    ++movesSinceBuild_;
    shapeStamp_ = Transform::LatestVersion();
}

Bounds Collider::GetBounds() const {
    return GetWorldShape().bounds;
}

void Collider::OnEnable() {
    shapeDirty_ = true;
    World::Current().GetSystem<PhysicsSystem>().Add(this);
}

void Collider::OnDisable() {
    // Unlike OnEnable, this copes with there being no physics system.
    if (auto* system = World::Current().FindSystem<PhysicsSystem>()) system->Remove(this);
}

}  // namespace engine
