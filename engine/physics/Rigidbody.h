#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsSystem;

// Axes a body may not move along (position) or turn around (rotation); values as in the phone
// engine. Bodies never turn by themselves here, so the rotation flags are only kept.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body the physics step moves: a dynamic body falls with gravity, keeps its velocity and is
// pushed out of other solid colliders; a kinematic one is moved only by its transform or
// MovePosition and pushes dynamic bodies aside. The colliders on its object and on children
// without a body of their own move with it. A body may be added at run time.
class Rigidbody : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }

    float GetMass() const { return mass_; }
    // Mass sets how two dynamic bodies share a push; it is kept above zero.
    void SetMass(float mass);
    bool IsKinematic() const { return kinematic_; }
    // Becoming kinematic drops the velocity.
    void SetIsKinematic(bool kinematic);
    bool GetUseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
    Vector3 GetVelocity() const { return velocity_; }
    // A velocity that is not finite is refused (with a warning) and the old one kept.
    void SetVelocity(Vector3 velocity);
    // Linear drag: the speed falls by the factor 1 / (1 + drag x dt) each step.
    float GetDrag() const { return drag_; }
    void SetDrag(float drag);
    RigidbodyConstraints GetConstraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // World position of the body (its transform's).
    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    // Moves the body to the point at once; the next physics step resolves what it now overlaps.
    // Unlike the phone engine this is not held back until the step, so calls made between two steps
    // add up instead of replacing each other.
    void MovePosition(Vector3 position);

    // Moves on whenever a body is enabled or disabled (colliders then look for their body again).
    static uint64_t RegistrationStamp() { return registrationStamp_; }

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsSystem;

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    Vector3 velocity_;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    long registryIndex_ = -1;

    inline static uint64_t registrationStamp_ = 0;
};

}  // namespace engine
