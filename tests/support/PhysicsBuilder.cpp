/*
 * Puts together small physics scenes: each Make function creates an object, places it and gives it
 * one collider, and AddBody turns such an object into a moving one. RunFixedSteps then advances
 * the current world, so the objects have to be made in that same world.
 */
#include "tests/support/PhysicsBuilder.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace testing_support {

using namespace engine;

GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size, bool trigger,
                    Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

GameObject* MakeSphere(const std::string& name, Vector3 position, float radius, bool trigger,
                       Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetPosition(position);
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(trigger);
    return go;
}

GameObject* MakeCapsule(const std::string& name, Vector3 position, float radius, float height, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    capsule->SetIsTrigger(trigger);
    return go;
}

// Without a call to this, an object has just its collider. The returned body is owned by the
// object, so callers must not delete it.
Rigidbody* AddBody(GameObject* object, bool kinematic, bool gravity) {
    auto* body = object->AddComponent<Rigidbody>();
    body->SetIsKinematic(kinematic);
    body->SetUseGravity(gravity);
    return body;
}

// Each frame lasts exactly the world's fixed delta, so time left over never builds up into an
// extra step. With a delta of 0.02, 5 steps advance 0.1 s. A count of zero or less does nothing.
void RunFixedSteps(int steps) {
    auto& world = World::Current();
    for (int i = 0; i < steps; ++i) world.Step(world.GetTime().FixedDeltaTime());
}

}  // namespace testing_support
