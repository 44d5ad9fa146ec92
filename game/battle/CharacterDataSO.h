#pragma once

#include <memory>

#include "engine/core/Asset.h"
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
    // The kind's animation state machine, skeleton and projectile mesh. The fighters' look fills these
    // in once those assets exist; nothing reads them yet.
    std::shared_ptr<engine::Asset> AnimatorController;
    std::shared_ptr<engine::Asset> SkeletonDataAsset;
    std::shared_ptr<engine::Asset> MeshBullet;

    int Index() const;
    CharacterID NextID() const;
    bool IsRangedAttack() const;
};
