#pragma once

#include "engine/core/GameObject.h"

// The fighter template every fighter is made from: a body on the layer "Unit" with a rigid body and a
// capsule collider (a trigger until the fight starts), the animated figure, the health bar, the level
// badge, the hidden projectile and the point where hits show.
class CharacterUnitTemplate {
public:
    static constexpr const char* kName = "Prefabs/CharacterUnit";
    static constexpr const char* kProjectileName = "Prefabs/Projectile";

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildProjectile(engine::Transform* parent);
};
