#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace Runner::Locomotion {

// Shapes the runner's requested motion before the character controller applies it.
class MovementConstrainerBase : public engine::Asset {
public:
    virtual void Initialize(engine::GameObject* runner) {}
    virtual void OnDestroying() {}
    // The motion to apply, given the requested one and the runner's position.
    virtual engine::Vector3 GetConstrainedMotion(engine::Vector3 motionVector, engine::Vector3 position) = 0;
};

}  // namespace Runner::Locomotion
