#pragma once

#include "engine/core/Component.h"

namespace Runner::Managers {
class PopulationManagerBase;
}

namespace Runner::CollectableEffects {

// One effect of a Collectable, applied to the crowd that took it.
class CollectableEffectBase : public engine::Component {
public:
    virtual void ApplyEffect(Managers::PopulationManagerBase* populationManager) = 0;
};

}  // namespace Runner::CollectableEffects
