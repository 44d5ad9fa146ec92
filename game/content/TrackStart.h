#pragma once

#include "engine/core/Component.h"

// On a normal level's object: when the level is made, the runner's start and the home camera move to
// where its track begins.
class TrackStart : public engine::Component {
public:
    float Start = 14;

    void Awake() override;
    bool WantsFrameCallbacks() const override { return false; }
};
