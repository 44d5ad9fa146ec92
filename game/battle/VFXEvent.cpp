#include "game/battle/VFXEvent.h"

#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "game/battle/GameConfig.h"

void VFXEvent::Awake() {
    if (auto* particles = GetComponent<engine::ParticleSystem>())
        particles->SetStopCallback([this] { OnParticleSystemStopped(); }, this);
}

void VFXEvent::OnParticleSystemStopped() {
    // Without a configuration there is no pool to go back to.
    if (GameConfig::IsAvailable()) GameConfig::Instance()->ReleaseVFX(_type, GetGameObject());
}
