#include "game/runner/Player.h"

#include "game/battle/SoundManager.h"

namespace Runner {

void Player::TryStartMovent() {
    _canGoForward = 1;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundRun();
}

void Player::TryStopMovement() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSoundRun();
}

}  // namespace Runner
