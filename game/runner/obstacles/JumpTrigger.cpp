/*
 * Passes a contact that resolves to a crowd member on as a jump and a sound; other colliders are
 * ignored, and a missing sound manager costs only the sound.
 */
#include "game/runner/obstacles/JumpTrigger.h"

#include "game/battle/SoundManager.h"
#include "game/runner/collectables/CrowdContact.h"
#include "game/runner/entity/PopulatedEntity.h"

namespace Runner {

void JumpTrigger::OnTriggerEnter(engine::Collider* other) {
    Entity::PopulatedEntity* member = CrowdContact::MemberOf(other);
    if (!member) return;
    member->Jump(_jumpPower, _duration);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(sound->sfxJump);
}

}  // namespace Runner
