/*
 * On contact, picks one crowd member, pulls it to the enemy's position and lets it take a hit on
 * arrival. Touching a member selects that one; touching the runner selects the first shown member
 * not yet suiciding. _isHandling is set at the first pull and stays set, so each enemy takes at
 * most one victim.
 */
#include "game/runner/obstacles/EnemySuicideEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/SoundManager.h"
#include "game/runner/collectables/CrowdContact.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "game/runner/managers/CrowdManager.h"

using Runner::Entity::PopulatedEntity;

void EnemySuicideEffect::OnTriggerEnter(engine::Collider* other) {
    if (PopulatedEntity* member = Runner::CrowdContact::MemberOf(other)) {
        if (member->IsSuiciding || _isHandling) return;
        Pull(member);
        return;
    }
    Runner::Managers::CrowdManager* crowd = Runner::CrowdContact::RunnerCrowdOf(other);
    if (!crowd || _isHandling) return;
    for (const auto& shown : crowd->ShownPopulatedEntities())
        if (shown && !shown->IsSuiciding) {
            Pull(shown.Get());
            return;
        }
}

void EnemySuicideEffect::Pull(PopulatedEntity* victim) {
    _isHandling = true;
    _victim = victim;
    engine::Transform* tf = victim->GetTransform();
    // The target is read once, so the pull does not follow an enemy that moves. At distance 6 and
    // speed 3 it lasts 2 seconds; a speed of 0 or less gives zero duration.
    const engine::Vector3 target = GetTransform()->GetPosition();
    const float distance = (target - tf->GetPosition()).Magnitude();
    const float duration = speedRun > 0 ? distance / speedRun : 0;
    // Owned by the enemy as well: destroying the enemy ends the pull (OnDestroy puts the victim back).
    engine::Tween pull =
        engine::DOMove(tf, target, duration).SetEase(engine::Ease::Linear).SetOwner(*this).OnComplete([this] {
            OnPullEnded();
        });
    victim->BeginPull(pull);
}

void EnemySuicideEffect::OnPullEnded() {
    if (PopulatedEntity* victim = _victim.Get()) {
        // Cleared before the calls below, so that if they lead to this enemy's destruction,
        // OnDestroy finds no victim and does not end the pull twice.
        _victim.Reset();
        victim->EndPull();
        victim->TakeHit();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(sound->death);
    if (engine::Transform* parent = GetTransform()->GetParent()) parent->GetGameObject()->SetActive(false);
}

void EnemySuicideEffect::OnDestroy() {
    // A pull that would outlive its enemy (a cleared level) gives its victim back instead.
    if (PopulatedEntity* victim = _victim.Get()) victim->EndPull();
    _victim.Reset();
}
