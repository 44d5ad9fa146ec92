#pragma once

#include "engine/core/Component.h"

namespace app {

// Development only (--arena-level): once the first normal level is loaded behind the home screen
// and its board has filled itself, it starts the level and prepares its arena, as the home screen's
// touch and the arena trigger at the end of the track would, then removes itself. With --fight it
// first waits for the arriving fighters to reach their slots and starts the fight, as the fight
// button would.
class ArenaShortcut : public engine::Component {
public:
    static constexpr float kArrivalSeconds = 1.0f;

    bool StartFight = false;

    void Update() override;

private:
    // The frame in which the level was first seen; its board starts in the next one.
    long _levelFrame = -1;
    // Game time at which the arena was prepared; negative before.
    float _preparedAt = -1;
};

}  // namespace app
