#pragma once

namespace engine {

// Each system's place in the frame; World::kSystemOrder puts the places in order.
enum class SystemSlot { Input, Ui, Physics, Tweens, Animation, Skeleton, Effects, Audio, Draw };

// A module of the engine (input, physics, tweens, UI events, drawing) that the world calls at fixed
// points of every frame. Systems belong to the world and go with it.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Before Start and Update: input and pointer-over-UI records.
    virtual void BeginFrame() {}
    // After the FixedUpdate calls of one fixed step: physics and trigger contacts.
    virtual void FixedStep(float dt) {}
    // After the routines pass: tweens and delayed calls (game time, then real time).
    virtual void Animate(float gameDelta, float realDelta) {}
    // After LateUpdate.
    virtual void Draw() {}
    // Last thing in the frame, after deferred destroys.
    virtual void EndFrame() {}
    // Where the system runs within each phase (see World::kSystemOrder); one system per slot.
    virtual SystemSlot Slot() const = 0;
};

}  // namespace engine
