#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/runner/OwnedEvent.h"

namespace Runner::Entity {
class PopulatedEntity;
}

namespace Runner::Managers {

// The crowd: a pool of members made once, shown and hidden from two stacks, and the count arithmetic
// of gates and pick-ups. The crowd's size is always the number of shown members, between 0 and the
// pool size.
class PopulationManagerBase : public engine::Component {
public:
    using EntityList = std::vector<engine::Ref<Entity::PopulatedEntity>>;
    static constexpr int kMinPopulationCount = 1;
    static constexpr int kMaxPopulationCount = 500;

    // Set in the scene. The pool size and the cap on shown members for the whole run.
    int maxPopulationCount = 20;
    std::shared_ptr<const engine::ObjectTemplate> populatedEntityPrefab;
    bool _shouldSpawnEntitiesAsChild = true;
    engine::Ref<engine::Transform> instantiateRoot;
    // Raised when a change notification finds the crowd empty.
    OwnedEvent<> OnLastEntityDied;

    // The shown count after a change.
    OwnedEvent<int> PopulationChanged;
    OwnedEvent<Entity::PopulatedEntity*> PopulatedEntityEnabled;
    // Never raised.
    OwnedEvent<Entity::PopulatedEntity*> PopulatedEntityDisabled;

    int MaxPopulationCount() const { return maxPopulationCount; }
    // Oldest first; used as stacks at their ends.
    EntityList& ShownPopulatedEntities() { return _shownPopulatedEntities; }
    const EntityList& ShownPopulatedEntities() const { return _shownPopulatedEntities; }
    void SetShownPopulatedEntities(EntityList list) { _shownPopulatedEntities = std::move(list); }
    // The last one is the next to be shown.
    EntityList& HiddenPopulatedEntities() { return _hiddenPopulatedEntities; }
    const EntityList& HiddenPopulatedEntities() const { return _hiddenPopulatedEntities; }
    void SetHiddenPopulatedEntities(EntityList list) { _hiddenPopulatedEntities = std::move(list); }
    int ShownCount() const { return static_cast<int>(_shownPopulatedEntities.size()); }

    // Builds the pool; once, when the runner is created.
    virtual void Initialize();
    virtual void Depopulate(Entity::PopulatedEntity* populatedEntity) = 0;
    virtual void Populate() = 0;
    virtual void Populate(engine::Vector3 positionSpawn) = 0;
    virtual void Depopulate() = 0;
    virtual void OnPopulationChanged();

    // Adds or removes members by the sign of amount.
    void AddPopulation(int amount);
    // Scales the count by ratio (single precision, half to even), within 0 and the pool size; a ratio
    // that is not a number changes nothing.
    void MultiplyPopulation(float ratio);
    void PopulateMultiple(int amount);
    void DepopulateMultiple(int amount);
    void AddOnePopulation(engine::Vector3 spawnPoint);
    // Brings the crowd to exactly one member one frame later; returns at once.
    void ClearPopulate();

    // Shortcuts for editor buttons.
    void PopulateOne() { AddPopulation(1); }
    void DepopulateOne() { AddPopulation(-1); }
    void PopulateTen() { AddPopulation(10); }
    void DepopulateTen() { AddPopulation(-10); }

protected:
    // The change notification of the base alone, without what a derived crowd adds.
    void NotifyPopulationChanged();

    EntityList _shownPopulatedEntities;
    EntityList _hiddenPopulatedEntities;

private:
    engine::Routine ClearPopulateRoutine();
};

}  // namespace Runner::Managers
