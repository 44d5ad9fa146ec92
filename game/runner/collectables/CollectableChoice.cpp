/*
 * Makes the child collectables exclusive: when one reports being collected, all the live ones are
 * marked collected, so the rest refuse later contacts but stay visible. The list is built on
 * waking and then subscribed to on each enable.
 */
#include "game/runner/collectables/CollectableChoice.h"

#include "engine/core/GameObject.h"

namespace Runner {

void CollectableChoice::Awake() {
    _collectables.clear();
    for (Collectable* collectable : GetGameObject()->GetComponentsInChildren<Collectable>(false))
        _collectables.emplace_back(collectable);
}

void CollectableChoice::OnEnable() {
    _subscriptions.clear();
    for (const auto& collectable : _collectables)
        _subscriptions.push_back(
            collectable
                ? collectable->Collected.Add(*this, [this](Collectable* c) { Collectable_Collected(c); })
                : 0);
}

void CollectableChoice::OnDisable() {
    for (size_t i = 0; i < _collectables.size() && i < _subscriptions.size(); ++i)
        if (_collectables[i]) _collectables[i]->Collected.Remove(_subscriptions[i]);
    _subscriptions.clear();
}

void CollectableChoice::Collectable_Collected(Collectable* obj) {
    for (const auto& collectable : _collectables) {
        if (!collectable) continue;
        if (collectable == obj) collectable->GetGameObject()->SetActive(false);
        collectable->IsCollected = true;
    }
}

}  // namespace Runner
