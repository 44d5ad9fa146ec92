#pragma once

#include "engine/core/Component.h"

namespace VezedEvirarOzured {

// A key for the lucky box: a crowd member that touches it adds one to the saved keys (at most 3), in
// any level state.
class LuckyBoxKey : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace VezedEvirarOzured
