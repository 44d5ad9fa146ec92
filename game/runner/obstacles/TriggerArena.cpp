/*
 * Starts the arena on the first contact by a member or by the crowd itself; a latch that nothing
 * here resets swallows later contacts.
 */
#include "game/runner/obstacles/TriggerArena.h"

#include "engine/core/GameObject.h"
#include "game/battle/GameManager.h"
#include "game/battle/SoundManager.h"
#include "game/runner/collectables/CrowdContact.h"

namespace {

void PlayReady() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayOneShot(sound->GetAudioSoundFree(), sound->sfxReady);
}

void Prepare() {
    if (GameManager* game = GameManager::Instance()) game->PrepareArena();
}

}  // namespace

void TriggerArena::OnTriggerEnter(engine::Collider* other) {
    if (_isTrigger) return;
    if (Runner::CrowdContact::MemberOf(other)) {
        // Latched before the calls, so a contact raised while they run cannot prepare the arena
        // twice.
        _isTrigger = true;
        PlayReady();
        Prepare();
    } else if (Runner::CrowdContact::RunnerCrowdOf(other)) {
        _isTrigger = true;
        Prepare();
        PlayReady();
    }
}
