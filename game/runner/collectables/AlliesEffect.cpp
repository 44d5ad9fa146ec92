#include "game/runner/collectables/AlliesEffect.h"

#include "engine/core/GameObject.h"
#include "game/battle/SoundManager.h"
#include "game/runner/collectables/CrowdContact.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "game/runner/managers/CrowdManager.h"

void AlliesEffect::OnTriggerEnter(engine::Collider* other) {
    // Both tests run: an object that is a member and carries a crowd would join twice.
    if (Runner::Entity::PopulatedEntity* member = Runner::CrowdContact::MemberOf(other))
        Join(dynamic_cast<Runner::Managers::CrowdManager*>(member->PopulationManagerBase()));
    if (Runner::Managers::CrowdManager* crowd = Runner::CrowdContact::RunnerCrowdOf(other)) Join(crowd);
}

void AlliesEffect::Join(Runner::Managers::CrowdManager* crowd) {
    // Switched off by an earlier contact of the same step.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (crowd) {
        crowd->AddOnePopulation(GetTransform()->GetPosition());
        crowd->StartOrganizing();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(sound->addUnit);
    GetGameObject()->SetActive(false);
}
