#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace testing_support {

// Objects with one collider each, for physics tests.
engine::GameObject* MakeBox(const std::string& name, engine::Vector3 position,
                            engine::Vector3 size = {1, 1, 1}, bool trigger = false,
                            engine::Transform* parent = nullptr);
engine::GameObject* MakeSphere(const std::string& name, engine::Vector3 position, float radius = 0.5f,
                               bool trigger = false, engine::Transform* parent = nullptr);
engine::GameObject* MakeCapsule(const std::string& name, engine::Vector3 position, float radius = 0.5f,
                                float height = 2.0f, bool trigger = false);
// A body without gravity unless asked: most tests move bodies on purpose.
engine::Rigidbody* AddBody(engine::GameObject* object, bool kinematic = false, bool gravity = false);
// Frames of exactly one fixed step each.
void RunFixedSteps(int steps);

}  // namespace testing_support
