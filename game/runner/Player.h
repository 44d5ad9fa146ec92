#pragma once

#include "engine/core/Component.h"

namespace Runner {

// The runner that leads the crowd along a normal level's track; the level flow starts and stops it,
// resets its crowd and reads how many allies it brings to the board. The running stage gives it its
// movement, steering and crowd; until then it stands where the level flow puts it and its crowd is the
// number it starts with.
class Player : public engine::Component {
public:
    // Set in the scene: allies the runner starts with.
    int _startingEntityCount = 0;

    // The name is spelled so.
    void TryStartMovent();
    void TryStopMovement();
    // The allies that reach the arena.
    int AmountUnit() const { return _startingEntityCount; }
    void ClearPopulate() {}
    void StateIdleAnim() {}

    // 1 while the runner runs forward, else 0.
    int CanGoForward() const { return _canGoForward; }

    bool WantsFrameCallbacks() const override { return false; }

private:
    int _canGoForward = 0;
};

}  // namespace Runner
