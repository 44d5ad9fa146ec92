#pragma once

#include "engine/core/Component.h"

namespace Runner {

// A jump pad: each crowd member that enters hops in place, untouchable while in the air.
class JumpTrigger : public engine::Component {
public:
    float _jumpPower = 4;
    float _duration = 1.5f;

    void OnTriggerEnter(engine::Collider* other) override;
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Runner
