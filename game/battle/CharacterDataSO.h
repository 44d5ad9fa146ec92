#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/render/Mesh.h"
#include "game/battle/CharacterID.h"

// The stats of one fighter kind, read-only at run time.
class CharacterDataSO : public engine::Asset {
  public:
    CharacterID ID = CharacterID::None;
    int Hp = 0;
    int Atk = 0;
    // Distance at which the fighter stops and attacks.
    float RangeAttack = 0.0f;
    // Seconds between attacks.
    float Cooldown = 3.0f;
    // Height by which the body is raised when the fighter dies.
    float OffsetPosYDie = 0.25f;
    // Units per second.
    float Speed = 5.0f;
    // The kind's animation state machine and skeleton: the battle content gives every kind the
    // fighter's own when its data names none, and the fighter's animation driver takes them at set-up.
    std::shared_ptr<engine::Asset> AnimatorController;
    std::shared_ptr<engine::Asset> SkeletonDataAsset;
    // The look of a ranged kind's projectile (shape, size, colour); a fighter's projectile template
    // takes it at set-up. None keeps the template's look.
    std::shared_ptr<const engine::Mesh> MeshBullet;

    int Index() const;
    CharacterID NextID() const;
    bool IsRangedAttack() const;
};
