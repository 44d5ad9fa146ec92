/*
 * Runs one fighter. Each frame it keeps or picks a target from the ArenaManager's lists, walks
 * until that target is in range, then attacks. An attack is a chain of delayed calls: a wind-up,
 * then Strike or Fire, with ResetAttack after the cooldown to allow the next one. SetData has to
 * supply the stats and StartBattle has to open the fight before Update does anything. Death stops
 * the routines, returns the flying projectiles and destroys this component alone, so the body
 * stays in the scene.
 */
#include "game/battle/CharacterUnit.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/DelayedCalls.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/BattleExtensions.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SlotInBoardArena.h"
#include "game/battle/SoundManager.h"

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// Closer than this, two points give no usable direction: MoveToTarget would divide by almost zero
// and LookAt would have nowhere to look.
constexpr float kSameSpot = 0.00001f;

}  // namespace

void CharacterUnit::SetData(bool isPlayer, std::shared_ptr<const CharacterDataSO> data) {
    _dataSO = std::move(data);
    _isPlayer = isPlayer;
    // Without stats the side is still set, but the fighter stays idle, because Update tests for
    // them.
    if (!_dataSO) return;
    _currentHp = _dataSO->Hp;
    if (Look) Look->Show(_dataSO->ID, isPlayer);
    if (HealthBar) {
        if (Look) HealthBar->SetLookHeight(Look->OverheadHeight());
        HealthBar->SetData(isPlayer, _dataSO->Hp);
    }
    if (UnitAnimation) {
        UnitAnimation->SetAnimationMecanim(_dataSO->AnimatorController, _dataSO->SkeletonDataAsset);
        // The base for both facings in AdjustUnitScale. It has to be read while x is unflipped; a
        // mirrored x stored here would reverse every later turn.
        _oldScale = UnitAnimation->GetTransform()->GetLocalScale();
    }
    // Every projectile copied later takes its look from the template.
    if (BattleExtensions::IsRange(_dataSO->ID) && _dataSO->MeshBullet)
        if (engine::MeshRenderer* bullet = MeshBullet.Get()) {
            bullet->SetShape(_dataSO->MeshBullet->Shape);
            bullet->SetSize(_dataSO->MeshBullet->Size);
            bullet->SetColor(_dataSO->MeshBullet->VertexColor);
        }
}

void CharacterUnit::SetSlotParent(SlotInBoardArena* slot) {
    _slotParent = slot;
}

SlotInBoardArena* CharacterUnit::SlotParent() const {
    return _slotParent.Get();
}

void CharacterUnit::Start() {
    // A fighter made in the frame its fight starts (a challenge's merged fighter) keeps its bar.
    if (HealthBar && !_isStartBattle) HealthBar->GetGameObject()->SetActive(false);
    // TakeProjectile may have made the pool already. Replacing it would lose track of the
    // projectiles it holds.
    if (!_poolProjectile) MakeProjectilePool();
}

void CharacterUnit::MakeProjectilePool() {
    // Null when there is no template; TakeProjectile passes that on and Fire ends without a shot.
    auto create = [this]() -> Ref<Transform> {
        if (!TfProjectile || !ProjectileTemplate) return nullptr;
        engine::GameObject* copy = engine::Instantiate(*ProjectileTemplate, TfProjectile->GetParent());
        if (!copy) return nullptr;
        Transform* t = copy->GetTransform();
        t->SetLocalPosition({});
        t->SetLocalRotation(TfProjectile->GetLocalRotation());
        t->SetLocalScale(TfProjectile->GetLocalScale());
        if (MeshBullet)
            if (auto* look = copy->GetComponent<engine::MeshRenderer>()) {
                look->SetShape(MeshBullet->GetShape());
                look->SetSize(MeshBullet->GetSize());
                look->SetColor(MeshBullet->GetColor());
            }
        return Ref<Transform>(t);
    };
    auto onGet = [](Ref<Transform>& item) {
        if (item) item->GetGameObject()->SetActive(true);
    };
    auto onRelease = [](Ref<Transform>& item) {
        if (item) item->GetGameObject()->SetActive(false);
    };
    auto onDestroy = [](Ref<Transform>& item) {
        if (item) engine::Destroy(item->GetGameObject());
    };
    _poolProjectile = std::make_unique<ProjectilePool>(create, onGet, onRelease, onDestroy, true, 10, 10000);
}

void CharacterUnit::StartBattle() {
    _isStartBattle = true;
    // A trigger lets other bodies pass through; from here on the fighter is solid.
    if (Collider) Collider->SetIsTrigger(false);
    if (HealthBar) HealthBar->GetGameObject()->SetActive(true);
    if (!_isPlayer && Rb) Rb->SetMass(kEnemyMass);
}

void CharacterUnit::Update() {
    if (!_isStartBattle || _isDead || !_dataSO) return;
    // A living target is kept even when another opponent comes closer.
    if (!_targetAttack || _targetAttack->IsDead()) FindClosestTarget();
    // Tested again because a search that finds nobody leaves the old target in place, dead or not.
    if (!_targetAttack || _targetAttack->IsDead()) return;

    const Vector3 self = GetTransform()->GetPosition();
    const Vector3 other = _targetAttack->GetTransform()->GetPosition();
    if (Vector3::Distance(self, other) > _dataSO->RangeAttack)
        MoveToTarget();
    else
        AttackTarget();
}

void CharacterUnit::FindClosestTarget() {
    ArenaManager* arena = ArenaManager::Instance();
    if (!arena) return;
    // These calls also report the result when the other side has no one left, so a fighter's
    // search for a new target is what can end the fight.
    auto list = _isPlayer ? arena->GetListEnemyInBattle() : arena->GetListPlayerInBattle();
    if (!list || list->empty()) return;

    const Vector3 self = GetTransform()->GetPosition();
    CharacterUnit* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    // Strictly smaller: among equal distances the one earlier in the list wins.
    for (CharacterUnit* unit : *list) {
        // Squared distances sort in the same order as real ones and need no square root.
        const float d = (unit->GetTransform()->GetPosition() - self).SqrMagnitude();
        if (d < best) {
            best = d;
            closest = unit;
        }
    }
    _targetAttack = closest;
}

void CharacterUnit::MoveToTarget() {
    if (!_targetAttack) return;
    const Vector3 self = GetTransform()->GetPosition();
    const Vector3 delta = _targetAttack->GetTransform()->GetPosition() - self;
    const float distance = delta.Magnitude();
    const Vector3 direction = distance > kSameSpot ? delta / distance : Vector3{};
    // Speed is per second: 5 units over a frame of 0.02 seconds is a step of 0.1.
    const Vector3 next = self + direction * (_dataSO->Speed * engine::Time::DeltaTime());
    if (Rb)
        Rb->MovePosition(next);
    else
        GetTransform()->SetPosition(next);
    AdjustUnitScale();
    if (UnitAnimation) UnitAnimation->PlayAnimRun();
}

void CharacterUnit::AdjustUnitScale() {
    if (!_targetAttack || !UnitAnimation) return;
    // Facing is the sign of the x scale. With a base of 0.8, a fighter at x 1 whose target is at
    // -2 gets -0.8; at equal x it keeps 0.8.
    const bool faceLeft = _targetAttack->GetTransform()->GetPosition().x < GetTransform()->GetPosition().x;
    UnitAnimation->GetTransform()->SetLocalScale(
        {faceLeft ? -_oldScale.x : _oldScale.x, _oldScale.y, _oldScale.z});
}

void CharacterUnit::AttackTarget() {
    // Update comes here every frame while the target is in range; the flag lets one attack through
    // until ResetAttack clears it.
    if (_isAttacking) return;
    _isAttacking = true;
    PlayAttackAnimation();

    // The wind-up runs on real time, the cooldown on game time. Both belong to this component, so a
    // fighter whose component is gone neither strikes nor fires later.
    if (BattleExtensions::IsRange(_dataSO->ID)) {
        engine::DelayedCall::After(
            *this, kWindUpSeconds, [this] { Fire(); }, engine::TimeBase::Real);
        engine::DelayedCall::After(
            *this, _dataSO->Cooldown, [this] { ResetAttack(); }, engine::TimeBase::Game);
    } else {
        // A target that is already in range skips MoveToTarget, so the turn has to happen here.
        AdjustUnitScale();
        engine::DelayedCall::After(
            *this, kWindUpSeconds, [this] { Strike(); }, engine::TimeBase::Real);
    }
}

void CharacterUnit::PlayAttackAnimation() {
    if (!UnitAnimation) return;
    UnitAnimation->PlayAnimIdle();
    UnitAnimation->PlayAnimAttack(BattleExtensions::IsRange(_dataSO->ID));
}

void CharacterUnit::PlayAttackSound(bool isRanged) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXAttack(isRanged);
}

std::function<void()> CharacterUnit::ClearTargetOnDie() {
    // The callback is run by the victim's Die. It holds a Ref and tests it, so it doesn't rely on
    // the attacker still being there. Clearing the target makes Update search again.
    Ref<CharacterUnit> self(this);
    return [self] {
        if (self) self->_targetAttack.Reset();
    };
}

void CharacterUnit::Fire() {
    // Dead in the frame its wind-up ends: the component is still here until the frame's end.
    if (_isDead) return;
    if (UnitAnimation) UnitAnimation->PlayAnimIdle();
    // The target may have gone during the wind-up. The shot is dropped, but the cooldown is
    // already running, so the fighter can attack again.
    if (!_targetAttack) return;
    Transform* projectile = TakeProjectile();
    if (!projectile) return;
    // The routine is this component's: its end runs only while the component lives.
    StartCoroutine(TrackTarget(projectile, _targetAttack->GetTransform(), [this] {
        if (_isDead) return;
        PlayAttackSound(true);
        // The damage goes to the target held on arrival. If the one fired at died in the meantime
        // and Update chose another, the new one takes the hit.
        if (_targetAttack) _targetAttack->GetDamage(_dataSO->Atk, ClearTargetOnDie());
    }));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's locals would dangle after the first wait.
engine::Routine CharacterUnit::TrackTarget(Ref<Transform> projectile, Ref<Transform> target,
                                           std::function<void()> onComplete) {
    // The projectile flies to the object it was fired at, whose body stays in the scene after death.
    while (projectile && target &&
           Vector3::Distance(projectile->GetPosition(), target->GetPosition()) > kProjectileArrivalDistance) {
        const Vector3 to = target->GetPosition();
        projectile->SetPosition(Vector3::MoveTowards(projectile->GetPosition(), to,
                                                     kProjectileSpeed * engine::Time::DeltaTime()));
        if (Vector3::Distance(projectile->GetPosition(), to) > kSameSpot) projectile->LookAt(to);
        co_await engine::NextFrame{};
    }
    // Reached on arrival and also when the projectile or the target has vanished, so onComplete
    // makes its own checks before dealing damage.
    ReturnProjectile(projectile.Get());
    if (onComplete) onComplete();
}

void CharacterUnit::Strike() {
    if (_isDead) return;
    if (UnitAnimation) UnitAnimation->PlayAnimIdle();
    PlayAttackSound(false);
    // Scheduled before the target is tested: a strike that finds no target must still reach
    // ResetAttack, or the fighter would never attack again.
    engine::DelayedCall::After(
        *this, _dataSO->Cooldown, [this] { ResetAttack(); }, engine::TimeBase::Game);
    // No range test: a target chosen after the first one died takes the hit wherever it stands.
    if (_targetAttack) _targetAttack->GetDamage(_dataSO->Atk, ClearTargetOnDie());
}

void CharacterUnit::ResetAttack() {
    _isAttacking = false;
}

void CharacterUnit::GetDamage(int damage, std::function<void()> onDie) {
    // Several hits can land in one frame. Those after the fatal one are ignored, so Die and its
    // callback run once.
    if (_isDead) return;
    _currentHp -= damage;

    if (GameConfig* config = GameConfig::Instance()) {
        if (engine::GameObject* vfx = config->GetObjVFX(VFXType::Hit)) {
            Transform* at = TfHitPos ? TfHitPos.Get() : GetTransform();
            vfx->GetTransform()->SetPosition(at->GetPosition());
            vfx->GetTransform()->SetRotation(at->GetRotation());
        }
    }
    // The value can be below zero: 3 points left and a hit of 5 send -2 to the bar.
    if (HealthBar) HealthBar->UpdateValue(_currentHp);
    if (Look) Look->Flash();
    if (_currentHp > 0) return;
    Die(onDie);
}

void CharacterUnit::Die(const std::function<void()>& onDie) {
    // Set first, because the component lives until the end of the frame and Update, Fire, Strike
    // and GetDamage all rely on this flag to stop.
    _isDead = true;
    if (UnitAnimation) UnitAnimation->PlayAnimDie();
    if (Collider) Collider->SetEnabled(false);
    if (Rb) Rb->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    if (HealthBar) HealthBar->GetGameObject()->SetActive(false);
    // A dead shooter's shots in the air go back to the pool without dealing damage.
    StopAllCoroutines();
    // Must follow the stop above: a routine still running would go on moving a projectile that is
    // back in the pool.
    ReturnFlyingProjectiles();
    if (onDie) onDie();
    // Destroys the component, not its object. It takes effect at the end of the frame, so the
    // lines below still run.
    engine::Destroy(this);
    const float raise = _dataSO ? _dataSO->OffsetPosYDie : 0.0f;
    GetTransform()->SetPosition(GetTransform()->GetPosition() + Vector3{0, raise, 0});
}

void CharacterUnit::OnDestroy() {
    StopAllCoroutines();
    // Covers a fighter removed without dying; after Die the list is already empty. It comes before
    // Clear so that the flying projectiles are back in the pool when it is emptied.
    ReturnFlyingProjectiles();
    if (_poolProjectile) _poolProjectile->Clear();
}

void CharacterUnit::PlayIdleAnimation() {
    if (UnitAnimation) UnitAnimation->PlayAnimIdle();
}

void CharacterUnit::PlayAnimWin() {
    if (UnitAnimation) UnitAnimation->PlayAnimWin();
}

Transform* CharacterUnit::TakeProjectile() {
    if (!_poolProjectile) MakeProjectilePool();
    Ref<Transform> item = _poolProjectile->Get();
    // A projectile destroyed while it waited in the pool is skipped.
    while (!item && _poolProjectile->CountInactive() > 0) item = _poolProjectile->Get();
    if (!item) return nullptr;
    // Records each projectile that is out of the pool, so that death can bring it back.
    _flying.push_back(item);
    return item.Get();
}

void CharacterUnit::ReturnProjectile(Transform* projectile) {
    auto it = std::find_if(_flying.begin(), _flying.end(),
                           [&](const Ref<Transform>& r) { return r == projectile; });
    // Not in the list means it was already returned; going on would release it to the pool twice.
    if (it == _flying.end()) return;
    _flying.erase(it);
    if (!engine::IsLive(projectile) || !_poolProjectile) return;
    // Back to the parent's origin, where the next shot starts.
    projectile->SetLocalPosition({});
    _poolProjectile->Release(Ref<Transform>(projectile));
}

void CharacterUnit::ReturnFlyingProjectiles() {
    std::vector<Ref<Transform>> flying;
    // Emptying the member list first means a later ReturnProjectile finds nothing there to release
    // again.
    flying.swap(_flying);
    for (auto& projectile : flying) {
        if (!projectile || !_poolProjectile) continue;
        projectile->SetLocalPosition({});
        _poolProjectile->Release(projectile);
    }
}
