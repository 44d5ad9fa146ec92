#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "game/runner/interfaces/IInitializable.h"
#include "game/runner/managers/PopulationManagerBase.h"

namespace Runner::GenericModifiers {

// A relay on the runner's object that passes a change to one component T on every pooled member,
// hidden ones included. The receivers are looked up once, when the runner is created.
template <typename T>
class GenericModifier : public engine::Component, public Interfaces::IInitializable {
public:
    // One entry per pooled member: the shown ones in list order, then the hidden ones.
    std::vector<engine::Ref<T>> EffectReceivers;

    bool WantsFrameCallbacks() const override { return false; }

    void Initialize(Managers::PopulationManagerBase* populationManagerBase) override {
        SetEnabled(true);
        EffectReceivers.clear();
        if (!populationManagerBase) return;
        EffectReceivers.reserve(
            static_cast<size_t>(std::max(populationManagerBase->MaxPopulationCount(), 0)));
        for (const auto* list : {&populationManagerBase->ShownPopulatedEntities(),
                                 &populationManagerBase->HiddenPopulatedEntities()})
            for (const auto& entity : *list)
                if (entity) EffectReceivers.emplace_back(entity->GetGameObject()->template GetComponent<T>());
    }
};

}  // namespace Runner::GenericModifiers
