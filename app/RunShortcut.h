#pragma once

#include "engine/core/Component.h"

namespace app {

// Development only (--run-level): once the first normal level is loaded behind the home screen, it
// starts the level's run as the home screen's touch would and, once the crowd has been reset to its
// one member, grows it to the given size, then removes itself.
class RunShortcut : public engine::Component {
public:
    int crowd = 1;

    void Update() override;

private:
    // The frame in which the run started; the crowd's reset lands a frame later.
    long _runFrame = -1;
};

}  // namespace app
