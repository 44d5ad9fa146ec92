/*
 * Guards the values a body can be given, so that mass stays above zero, drag is never negative and
 * a number that is not finite leaves the old value standing. Position is not stored here but read
 * from and written to the transform. Enabling and disabling register the body with the current
 * world's PhysicsSystem.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {
constexpr float kMinMass = 1e-7f;
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass)) return;
    // Zero and negative masses become 1e-7, so one divided by the mass stays finite.
    mass_ = mass < kMinMass ? kMinMass : mass;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Only the change to kinematic clears the velocity; repeating the call on a kinematic body
    // keeps it.
    if (kinematic && !kinematic_) velocity_ = Vector3::Zero();
    kinematic_ = kinematic;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!velocity.IsFinite()) {
        Log::Warning("Rigidbody '" + GetName() +
                     "' was given a velocity that is not a number; it keeps its old one.");
        return;
    }
    velocity_ = velocity;
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag)) return;
    drag_ = drag < 0 ? 0 : drag;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
}

Vector3 Rigidbody::GetPosition() const {
    return GetTransform()->GetPosition();
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!position.IsFinite()) return;
    GetTransform()->SetPosition(position);
}

void Rigidbody::MovePosition(Vector3 position) {
    SetPosition(position);
}

void Rigidbody::OnEnable() {
    ++registrationStamp_;
    World::Current().GetSystem<PhysicsSystem>().Add(this);
}

void Rigidbody::OnDisable() {
    ++registrationStamp_;
    if (auto* system = World::Current().FindSystem<PhysicsSystem>()) system->Remove(this);
}

}  // namespace engine
