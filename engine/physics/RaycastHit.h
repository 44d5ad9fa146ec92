#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class Transform;

// What a ray cast hit: the collider, the world point where the ray entered it, the surface
// normal there and the distance from the ray's origin. Valid within the frame of the query.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Transform* GetTransform() const { return collider ? collider->GetTransform() : nullptr; }
    Rigidbody* GetRigidbody() const { return collider ? collider->GetAttachedRigidbody() : nullptr; }
};

}  // namespace engine
