#pragma once

#include "game/battle/LevelRunner.h"

namespace Runner {

// The runner that leads the crowd along a normal level's track; the level flow starts and stops it,
// resets its crowd and reads how many allies it brings to the board. The running stage gives it its
// movement, steering and crowd; until then it stands where the level flow puts it and its crowd is the
// number it starts with.
class Player : public LevelRunner {
public:
    // Set in the scene: allies the runner starts with.
    int _startingEntityCount = 0;

    void TryStartMovent() override;
    void TryStopMovement() override;
    int AmountUnit() const override { return _startingEntityCount; }
    void ClearPopulate() override {}
    void StateIdleAnim() override {}
    int CanGoForward() const override { return _canGoForward; }

    bool WantsFrameCallbacks() const override { return false; }

private:
    int _canGoForward = 0;
};

}  // namespace Runner
