#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/runner/collectables/Collectable.h"

namespace Runner {

// Gates of which only one can be taken: the taken one disappears, the others stay but are spent.
class CollectableChoice : public engine::Component {
public:
    std::vector<engine::Ref<Collectable>> _collectables;

    void Collectable_Collected(Collectable* obj);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    std::vector<int> _subscriptions;
};

}  // namespace Runner
