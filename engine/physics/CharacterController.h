#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Which sides of a character controller touched something during its last Move.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// An upright capsule moved only by Move, which slides it along the solid colliders in its way.
// It is never a trigger and is not moved by the physics step; dynamic bodies that run into it are
// pushed aside as by a kinematic body, and it touches triggers like a body does. Colliders on its
// own object do not block it.
class CharacterController : public Collider {
public:
    float GetRadius() const { return radius_; }
    void SetRadius(float radius);
    float GetHeight() const { return height_; }
    void SetHeight(float height);

    // Moves by motion (world units), stopping at and sliding along solid colliders of colliding
    // layers. Returns the sides that touched something; touching from above counts as ground.
    // A motion that is not finite does not move it.
    CollisionFlags Move(Vector3 motion);
    // Whether the last Move ended on ground.
    bool IsGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags GetCollisionFlags() const { return flags_; }

protected:
    WorldShape BuildShape(const WorldPose& pose) const override;
    bool IsController() const override { return true; }

private:
    friend class PhysicsSystem;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
