#include "game/battle/VFXEvent.h"

#include "game/battle/GameConfig.h"

void VFXEvent::OnParticleSystemStopped() {
    // Without a configuration there is no pool to go back to.
    if (GameConfig::IsAvailable()) GameConfig::Instance()->ReleaseVFX(_type, GetGameObject());
}
