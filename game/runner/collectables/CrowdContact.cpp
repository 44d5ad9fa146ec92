/*
 * Resolves a trigger's collider to a member or a crowd by the components on the collider's own
 * object. A null collider gives null in each lookup, so callers need no check before asking.
 */
#include "game/runner/collectables/CrowdContact.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "game/runner/managers/CrowdManager.h"

namespace Runner {

Entity::PopulatedEntity* CrowdContact::MemberOf(engine::Collider* other) {
    return other ? other->GetGameObject()->GetComponent<Entity::PopulatedEntity>() : nullptr;
}

Managers::CrowdManager* CrowdContact::RunnerCrowdOf(engine::Collider* other) {
    return other ? other->GetGameObject()->GetComponent<Managers::CrowdManager>() : nullptr;
}

Managers::PopulationManagerBase* CrowdContact::CrowdOf(engine::Collider* other) {
    if (!other) return nullptr;
    // A crowd on the object itself wins; the member is asked only when there is none, and may
    // itself have no crowd.
    if (auto* crowd = other->GetGameObject()->GetComponent<Managers::PopulationManagerBase>()) return crowd;
    Entity::PopulatedEntity* member = MemberOf(other);
    return member ? member->PopulationManagerBase() : nullptr;
}

}  // namespace Runner
