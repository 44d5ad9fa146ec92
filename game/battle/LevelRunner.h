#pragma once

#include "engine/core/Component.h"

// The runner of a normal level as the level flow sees it. The running stage (game/runner) implements it,
// so that the level flow calls the runner without depending on it.
class LevelRunner : public engine::Component {
public:
    // The name is spelled so.
    virtual void TryStartMovent() = 0;
    virtual void TryStopMovement() = 0;
    // The allies that reach the arena.
    virtual int AmountUnit() const = 0;
    virtual void ClearPopulate() = 0;
    virtual void StateIdleAnim() = 0;
    // 1 while the runner runs forward, else 0.
    virtual int CanGoForward() const = 0;
};
