#pragma once

#include "engine/core/Component.h"

// The end of the track: the first contact of the crowd hands it over to the board.
class TriggerArena : public engine::Component {
public:
    bool IsTriggered() const { return _isTrigger; }

    void OnTriggerEnter(engine::Collider* other) override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    bool _isTrigger = false;
};
