#pragma once

#include "engine/core/Component.h"

namespace app {

// Development only (--arena-level): as soon as the first normal level is loaded behind the home
// screen, it starts the level and prepares its arena, as the home screen's touch and the arena
// trigger at the end of the track would, then removes itself.
class ArenaShortcut : public engine::Component {
public:
    void Update() override;
};

}  // namespace app
