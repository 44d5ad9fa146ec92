#pragma once

#include "engine/core/Component.h"

namespace Runner::Managers {
class CrowdManager;
}

// A waiting ally: joins the crowd where it stands, in any level state.
class AlliesEffect : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    void Join(Runner::Managers::CrowdManager* crowd);
};
