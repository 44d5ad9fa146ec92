/*
 * Keeps the controller's capsule settings, builds its upright world shape and hands each Move to
 * the physics system, whose answer stays in flags_ for the grounded test until the next Move.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/core/WorldPose.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    MarkShapeChanged();
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    flags_ = World::Current().GetSystem<PhysicsSystem>().MoveController(*this, motion);
    return flags_;
}

WorldShape CharacterController::BuildShape(const WorldPose& pose) const {
    // Always upright, whatever the rotation: only the centre turns with the object.
    const float across = std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.z));
    const float radius = std::fabs(radius_) * across;
    // At scale y 2, height 2 and a world radius of 0.5 give 2 - 0.5 = 1.5 from the centre to each
    // segment end. A short capsule stops at 0 and becomes a sphere.
    const float halfSegment = std::max(0.0f, std::fabs(height_) * std::fabs(pose.scale.y) * 0.5f - radius);
    const Vector3 c = pose.TransformPoint(GetCenter());
    return WorldShape::Capsule(c - Vector3::Up() * halfSegment, c + Vector3::Up() * halfSegment, radius);
}

}  // namespace engine
