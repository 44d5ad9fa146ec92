#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

// What an editor's "on enable" event is: actions set up with the scene that run each time the
// object is switched on (also when it first wakes active).
class EnableEvent : public engine::Component {
public:
    std::vector<std::function<void()>> Actions;

    void OnEnable() override;
    bool WantsFrameCallbacks() const override { return false; }
};
