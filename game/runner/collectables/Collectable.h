#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "game/runner/OwnedEvent.h"
#include "game/runner/collectables/CollectableEffectBase.h"

namespace Runner {

// A trigger on the track that applies its effects once, to the crowd of whoever entered it first,
// and only while the level is played.
class Collectable : public engine::Component {
public:
    static constexpr float kDestroyDelay = 5.0f;

    // Set in the level.
    std::vector<engine::Ref<CollectableEffects::CollectableEffectBase>> _collectableEffects;
    engine::Ref<engine::GameObject> _visuals;
    bool _particleFeedbackEnabled = false;
    engine::Ref<engine::ParticleSystem> _collectingParticleFeedback;

    bool IsCollected = false;
    OwnedEvent<Collectable*> Collected;

    void ApplyCollectEffects(Managers::PopulationManagerBase* populationManager);

    void OnTriggerEnter(engine::Collider* other) override;
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Runner
