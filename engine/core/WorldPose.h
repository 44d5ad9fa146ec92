#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// A transform's world position, rotation and (lossy) scale, composed once from the root down.
// The same values as composing the chain afresh; the transforms keep it until their chain changes.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};

    static WorldPose Of(const Transform* transform);
    // Most objects stand unturned: skip the rotation then.
    Vector3 Rotate(Vector3 v) const {
        return rotation.x == 0 && rotation.y == 0 && rotation.z == 0 ? v : rotation * v;
    }
    Vector3 TransformPoint(Vector3 local) const { return position + Rotate(Vector3::Scale(scale, local)); }
};

}  // namespace engine
