/*
 * Builds the member pool and turns gate and pick-up arithmetic into single Populate and Depopulate
 * calls, which a derived class carries out. Requests pass through AddPopulation or
 * MultiplyPopulation to the two Multiple methods, which limit them to the free room or the shown
 * count. A batch of gains is announced once at its end, while losses are left for the derived
 * Depopulate to announce. Initialize has to fill the hidden stack before anything can be shown.
 */
#include "game/runner/managers/PopulationManagerBase.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/runner/entity/PopulatedEntity.h"

namespace Runner::Managers {

void PopulationManagerBase::Initialize() {
    if (!populatedEntityPrefab) {
        engine::Log::Error("PopulationManagerBase: no member template is set; the crowd stays empty.");
        return;
    }
    engine::Transform* parent = _shouldSpawnEntitiesAsChild ? instantiateRoot.Get() : nullptr;
    // A negative count cast to size_t would become a huge reservation, hence the floor of 0.
    _hiddenPopulatedEntities.reserve(static_cast<size_t>(std::max(maxPopulationCount, 0)));
    _shownPopulatedEntities.reserve(static_cast<size_t>(std::max(maxPopulationCount, 0)));
    for (int i = 0; i < maxPopulationCount; ++i) {
        engine::GameObject* copy = engine::Instantiate(*populatedEntityPrefab, parent);
        auto* entity = copy ? copy->GetComponent<Entity::PopulatedEntity>() : nullptr;
        // Stops at the first bad copy, since the others come from the same template.
        if (!entity) {
            engine::Log::Error("PopulationManagerBase: the member template has no PopulatedEntity.");
            return;
        }
        entity->Initialize(this);
        _hiddenPopulatedEntities.emplace_back(entity);
    }
}

void PopulationManagerBase::AddPopulation(int amount) {
    if (amount < 0)
        // -INT_MIN does not exist; no crowd is that large anyway.
        DepopulateMultiple(amount == INT_MIN ? INT_MAX : -amount);
    else
        PopulateMultiple(amount);
}

void PopulationManagerBase::MultiplyPopulation(float ratio) {
    if (std::isnan(ratio)) return;
    const int shown = ShownCount();
    // Clamped before the conversion, so no ratio makes it overflow.
    const float product = std::clamp(static_cast<float>(shown) * ratio, 0.0f,
                                     static_cast<float>(std::max(maxPopulationCount, 0)));
    // With 5 shown, a ratio of 1.5 gives 7.5, rounded to 8, so 3 are added; 0.5 gives 2.5, rounded
    // to 2, so 3 are removed.
    const int target = static_cast<int>(std::nearbyint(product));
    const int difference = std::abs(target - shown);
    if (ratio > 1.0f)
        PopulateMultiple(difference);
    else
        DepopulateMultiple(difference);
}

void PopulationManagerBase::PopulateMultiple(int amount) {
    // With a cap of 20 and 18 shown, a request for 5 adds 2. A full crowd returns without any
    // notification.
    const int room = maxPopulationCount - ShownCount();
    if (room <= 0) return;
    const int n = amount > room ? room : amount;
    for (int i = 0; i < n; ++i) Populate();
    OnPopulationChanged();
}

void PopulationManagerBase::DepopulateMultiple(int amount) {
    const int shown = ShownCount();
    if (shown == 0) return;
    const int n = amount <= shown ? amount : shown;
    if (n < 1) return;
    for (int i = 0; i < n; ++i) Depopulate();
}

// Raises PopulationChanged directly instead of calling OnPopulationChanged, so a derived crowd's
// reaction, such as regrouping, does not run.
void PopulationManagerBase::AddOnePopulation(engine::Vector3 spawnPoint) {
    Populate(spawnPoint);
    PopulationChanged.Invoke(ShownCount());
}

void PopulationManagerBase::OnPopulationChanged() {
    NotifyPopulationChanged();
}

void PopulationManagerBase::NotifyPopulationChanged() {
    PopulationChanged.Invoke(ShownCount());
    // Tests for an empty crowd, not for the moment it became empty, so repeated notifications at 0
    // raise this again.
    if (ShownCount() == 0) OnLastEntityDied.Invoke();
}

void PopulationManagerBase::ClearPopulate() {
    if (ShownCount() == 1) return;
    StartCoroutine(ClearPopulateRoutine());
}

engine::Routine PopulationManagerBase::ClearPopulateRoutine() {
    // The count is read after the wait: 4 shown gives -3, and an empty crowd gains 1.
    co_await engine::NextFrame{};
    // Whatever the count has become within the frame, the crowd ends with exactly one member.
    AddPopulation(1 - ShownCount());
}

}  // namespace Runner::Managers
