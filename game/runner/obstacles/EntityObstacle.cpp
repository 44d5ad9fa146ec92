/*
 * Turns contacts with crowd members into hits. The trigger handler resolves the collider to a
 * member and sends it down one of two paths: the kill path can use up the obstacle, while the
 * abyss path leaves a short-lived falling look behind and does not count against the hit limit.
 */
#include "game/runner/obstacles/EntityObstacle.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/DelayedCalls.h"
#include "game/battle/SoundManager.h"
#include "game/runner/collectables/CrowdContact.h"
#include "game/runner/entity/PopulatedEntity.h"

using Runner::Entity::PopulatedEntity;

void EntityObstacle::OnTriggerEnter(engine::Collider* other) {
    PopulatedEntity* member = Runner::CrowdContact::MemberOf(other);
    if (!member) return;
    if (_obstacleType == ObstacleType::Abyss)
        FeedAbyss(member);
    else
        FeedKill(member);
}

void EntityObstacle::FeedKill(PopulatedEntity* entity) {
    if (!_hasLimitedLife) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(sound->death);
        entity->TakeHit();
        return;
    }
    // A spent obstacle takes no more members if contacts still arrive after Destroy was requested.
    // Starting from 5, the fifth hit brings the count to 0 and destroys the target.
    if (_hitCountBeforeDestroyed <= 0) return;
    entity->TakeHit();
    if (--_hitCountBeforeDestroyed > 0) return;
    engine::World::Current().Destroy(_targetDestroy ? _targetDestroy.Get() : GetGameObject());
}

void EntityObstacle::FeedAbyss(PopulatedEntity* entity) {
    if (_fallingLook) {
        engine::Transform* tf = entity->Visuals() ? entity->Visuals() : entity->GetTransform();
        engine::GameObject* copy = engine::Instantiate(*_fallingLook, tf->GetPosition(), tf->GetRotation());
        if (copy) {
            copy->AddComponent<engine::Rigidbody>();
            engine::DelayedCall::After(*copy, kFallingCopyLife,
                                       [copy] { engine::World::Current().Destroy(copy); });
        }
    }
    // Comes last, so the copy's pose is read before the hit can change the member.
    entity->TakeHit();
}
