#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Rigidbody;
class PhysicsSystem;
struct WorldPose;

// Base of the shapes that take part in physics. A collider is in play while it is enabled on an
// active object that is not marked for destruction; only then does it block, touch triggers or show
// up in queries. Its shape follows the transform's position, rotation and scale.
class Collider : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }

    // A trigger reports contacts (OnTriggerEnter/Stay/Exit) instead of blocking.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Centre of the shape in the object's local space.
    Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center);

    // The nearest enabled rigid body on this object or one of its parents, or none (a static
    // collider).
    Rigidbody* GetAttachedRigidbody() const;
    // The world box around the shape where the transform stands now.
    Bounds GetBounds() const;
    bool IsInPlay() const;

    // The shape where the transform stands now; not valid when the collider has no size.
    const WorldShape& GetWorldShape() const;

    // Moves on whenever a collider's shape settings change (queries use it to skip re-syncing).
    static uint64_t ChangeStamp() { return changeStamp_; }

protected:
    void OnEnable() final;
    void OnDisable() final;

    virtual WorldShape BuildShape(const WorldPose& pose) const = 0;
    // BuildShape into a shape already made (the cache), for shapes that can be built in place.
    virtual void BuildShapeInto(const WorldPose& pose, WorldShape& out) const { out = BuildShape(pose); }
    // A character controller: always solid, moved only by its Move.
    virtual bool IsController() const { return false; }
    void MarkShapeChanged();

private:
    friend class PhysicsSystem;

    // The physics step moved the object by delta and nothing else changed: the cache moves along.
    void MovedBy(Vector3 delta) const;
    // GetWorldShape when the caller already holds the world pose of this collider's transform.
    const WorldShape& WorldShapeAt(const WorldPose& pose) const;
    bool ShapeStale() const;
    const WorldShape& RebuildShape(const WorldPose& pose) const;

    bool isTrigger_ = false;
    Vector3 center_;

    mutable WorldShape shape_;
    mutable uint64_t shapeStamp_ = 0;
    mutable bool shapeDirty_ = true;
    // The placement the cached shape was made for: when only the position has changed since, the
    // shape is moved instead of rebuilt (and rebuilt now and then, so rounding cannot add up).
    mutable Vector3 posePosition_;
    mutable Quaternion poseRotation_;
    mutable Vector3 poseScale_;
    mutable int movesSinceBuild_ = 0;
    mutable Ref<Rigidbody> attached_;
    mutable uint64_t attachBodyStamp_ = ~uint64_t{0};
    mutable uint64_t attachHierarchyStamp_ = ~uint64_t{0};

    long registryIndex_ = -1;
    uint64_t serial_ = 0;
    // Place in the broad phase's last sweep order, where the next sort starts from.
    int sweepRank_ = -1;

    static constexpr int kMovesBeforeRebuild = 64;
    inline static uint64_t changeStamp_ = 0;
};

}  // namespace engine
