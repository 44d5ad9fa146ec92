#pragma once

#include "engine/core/Component.h"

// Keeps its object across scene loads. When the scene that holds it loads again, the copy in the new
// scene finds the kept object of the same name and removes itself, so kept objects never pile up.
class DontDestroyOnLoad : public engine::Component {
public:
    bool WantsFrameCallbacks() const override { return false; }
    void Awake() override;
};
