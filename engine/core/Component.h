#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// A behaviour attached to a game object. The engine calls its hooks in the order documented in
// engine/README.md. A destroyed component gets no more callbacks.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const { return transform_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return IsAlive() && enableCalled_; }

    const std::string& GetName() const override;
    void SetName(std::string name) override;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Routines run on the engine's scheduler and stop when this component is destroyed or its
    // object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool paused) {}
    // The empty versions mark themselves as run (overrides do not call them), so the physics step
    // calls a hook the component's class does not handle only once.
    virtual void OnTriggerEnter(Collider* other) { unhandledTriggers_ |= kTriggerEnterHook; }
    virtual void OnTriggerStay(Collider* other) { unhandledTriggers_ |= kTriggerStayHook; }
    virtual void OnTriggerExit(Collider* other) { unhandledTriggers_ |= kTriggerExitHook; }
    static constexpr uint8_t kTriggerEnterHook = 1, kTriggerStayHook = 2, kTriggerExitHook = 4;
    // The trigger hooks (bits above) found not handled by this component's class.
    uint8_t UnhandledTriggerHooks() const { return unhandledTriggers_; }

    // Components that never need per-frame calls (transforms, colliders) stay off the update list.
    virtual bool WantsFrameCallbacks() const { return true; }
    // Components the render list draws (meshes, sprites, labels, lines, particles) are listed by the
    // world, so drawing a frame does not walk every component of every object.
    virtual bool Draws() const { return false; }

private:
    friend class GameObject;
    friend class World;

    // First, beside the object's liveness, which IsActiveAndEnabled reads with them.
    bool enabled_ = true;
    bool awoken_ = false;
    uint8_t unhandledTriggers_ = 0;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool drawListed_ = false;
    GameObject* gameObject_ = nullptr;
    // The object's transform, fixed when the component is attached.
    Transform* transform_ = nullptr;
    long updateSlot_ = -1;
};

}  // namespace engine
