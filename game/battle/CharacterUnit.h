#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/CharacterDataSO.h"
#include "game/battle/HealthBar.h"
#include "game/battle/UnitAnimation.h"
#include "game/battle/UnitLook.h"

class SlotInBoardArena;

// One fighter. Once its fight has started it acts on its own every frame: it keeps one opponent until
// that one dies, walks up to it, and attacks after a wind-up of 0.5 s of real time, a melee fighter
// with a strike, a ranged one with a homing projectile from its own pool. The side that finds no
// opponent left ends the fight through the board's live lists.
class CharacterUnit : public engine::Component {
public:
    static constexpr float kWindUpSeconds = 0.5f;
    static constexpr float kProjectileSpeed = 5.0f;
    static constexpr float kProjectileArrivalDistance = 0.5f;
    static constexpr float kEnemyMass = 1000.0f;

    // Set by the template.
    engine::Ref<engine::Rigidbody> Rb;
    engine::Ref<engine::Collider> Collider;
    engine::Ref<::HealthBar> HealthBar;
    engine::Ref<::UnitAnimation> UnitAnimation;
    // The hidden projectile inside the fighter; copies are made under its parent from
    // ProjectileTemplate and take its look.
    engine::Ref<engine::Transform> TfProjectile;
    std::shared_ptr<const engine::ObjectTemplate> ProjectileTemplate;
    engine::Ref<engine::Transform> TfHitPos;
    engine::Ref<engine::MeshRenderer> MeshBullet;
    // The figure, its poses and its level badge.
    engine::Ref<UnitLook> Look;

    // Right after the fighter is made, before its first frame. `data` is none for a kind the
    // configuration has no stats for: such a fighter never acts.
    void SetData(bool isPlayer, std::shared_ptr<const CharacterDataSO> data);
    void StartBattle();
    // A hit; onDie (may be empty) runs when this hit kills.
    void GetDamage(int damage, std::function<void()> onDie);
    void ResetAttack();
    void PlayIdleAnimation();
    void PlayAnimWin();

    // The slot that holds this fighter; set by the slot. Enemies have none.
    SlotInBoardArena* SlotParent() const;
    void SetSlotParent(SlotInBoardArena* slot);
    bool IsPlayer() const { return _isPlayer; }
    const std::shared_ptr<const CharacterDataSO>& DataSO() const { return _dataSO; }
    bool IsDead() const { return _isDead; }

    // State the fight reads (and tests look at).
    int CurrentHp() const { return _currentHp; }
    CharacterUnit* Target() const { return _targetAttack.Get(); }
    bool IsAttacking() const { return _isAttacking; }
    bool IsInBattle() const { return _isStartBattle; }
    int ProjectilesInFlight() const { return static_cast<int>(_flying.size()); }
    // Projectiles made so far and not discarded; zero before the first shot.
    int ProjectilesMade() const { return _poolProjectile ? _poolProjectile->CountAll() : 0; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using ProjectilePool = engine::ObjectPool<engine::Ref<engine::Transform>>;

    void FindClosestTarget();
    void MoveToTarget();
    void AttackTarget();
    void AdjustUnitScale();
    void PlayAttackAnimation();
    void PlayAttackSound(bool isRanged);
    void Fire();
    void Strike();
    void Die(const std::function<void()>& onDie);
    // Clears this fighter's target when the hit it dealt killed.
    std::function<void()> ClearTargetOnDie();
    engine::Routine TrackTarget(engine::Ref<engine::Transform> projectile,
                                engine::Ref<engine::Transform> target, std::function<void()> onComplete);
    void MakeProjectilePool();
    engine::Transform* TakeProjectile();
    void ReturnProjectile(engine::Transform* projectile);
    void ReturnFlyingProjectiles();

    engine::Ref<SlotInBoardArena> _slotParent;
    bool _isPlayer = true;
    std::shared_ptr<const CharacterDataSO> _dataSO;
    bool _isDead = false;
    int32_t _currentHp = 0;
    engine::Ref<CharacterUnit> _targetAttack;
    bool _isAttacking = false;
    engine::Vector3 _oldScale{1, 1, 1};
    std::unique_ptr<ProjectilePool> _poolProjectile;
    std::vector<engine::Ref<engine::Transform>> _flying;
    bool _isStartBattle = false;
};
