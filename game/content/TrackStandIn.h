#pragma once

#include "engine/core/Component.h"

// The track of a normal level until the running stage is built: the runner reaches the arena as soon
// as the level starts, through the same call the arena trigger at the end of a track makes.
class TrackStandIn : public engine::Component {
public:
    void Update() override;
};
