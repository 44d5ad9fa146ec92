/*
 * Guards a one-time pickup: a contact counts if the item is not yet collected, the level is being
 * played and the collider leads to a crowd. It then applies the effects, hides the visuals,
 * schedules the object's destruction and tells the listeners of Collected.
 */
#include "game/runner/collectables/Collectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/DelayedCalls.h"
#include "game/battle/GameManager.h"
#include "game/runner/collectables/CrowdContact.h"

namespace Runner {

void Collectable::OnTriggerEnter(engine::Collider* other) {
    if (IsCollected) return;
    GameManager* game = GameManager::Instance();
    if (!game || game->CurrentState != LevelState::Playing) return;
    Managers::PopulationManagerBase* crowd = CrowdContact::CrowdOf(other);
    if (!crowd) return;
    ApplyCollectEffects(crowd);
    // Set before the event goes out, so listeners already see the item as taken.
    IsCollected = true;
    Collected.Invoke(this);
}

void Collectable::ApplyCollectEffects(Managers::PopulationManagerBase* populationManager) {
    for (const auto& effect : _collectableEffects)
        if (effect) effect->ApplyEffect(populationManager);
    if (_particleFeedbackEnabled && _collectingParticleFeedback) _collectingParticleFeedback->Play();
    if (_visuals) _visuals->SetActive(false);
    engine::DelayedCall::After(*this, kDestroyDelay,
                               [this] { engine::World::Current().Destroy(GetGameObject()); });
}

}  // namespace Runner
