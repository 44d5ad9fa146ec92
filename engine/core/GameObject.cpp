/*
 * Keeps objects and their components in step with the active flags: a change runs down the
 * transform tree, and components get Awake, OnEnable or OnDisable as their state requires. Attach
 * and RefreshHierarchyActive both lead to RefreshComponentStates, which puts its work off while
 * the world is building. Callbacks may change or destroy the object being refreshed, so liveness
 * is tested again after they run.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

#include "engine/core/GuardedCall.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent, nullptr);
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->transform_ = transform_;
    components_.push_back(std::move(component));
    // The object's mark was set before this component existed, so the newcomer is taken out of
    // play here.
    if (pendingDestroy_) ObjectTable::Current().TakeOutOfPlay(c->GetHandleId());
    if (c->WantsFrameCallbacks()) World::Current().RegisterBehaviour(c);
    if (c->Draws()) World::Current().RegisterDrawn(c);
    RefreshComponentStates();
}

GameObject::PendingDestroyMark& GameObject::PendingDestroyMark::operator=(bool pending) {
    // The mark only goes from false to true: assigning false never clears it, and a second true
    // does no table work.
    if (!pending || pending_) {
        pending_ = pending_ || pending;
        return *this;
    }
    pending_ = true;
    ObjectTable& table = ObjectTable::Current();
    table.TakeOutOfPlay(object_->GetHandleId());
    for (const auto& c : object_->components_)
        if (c) table.TakeOutOfPlay(c->GetHandleId());
    return *this;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchyActive();
}

void GameObject::RefreshHierarchyActive() {
    if (destroying_) return;
    Transform* parent = transform_->GetParent();
    // Reads the parent's stored flag, so a parent must be updated before its children, as the
    // recursion below does.
    const bool now = activeSelf_ && (!parent || parent->GetGameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World::Current().RefreshDrawn(this);
    if (!now) World::Current().GetRoutines().StopOwnedByObject(this);
    RefreshComponentStates();
    // A copy, because callbacks run for one child may add or move children and upset the loop.
    std::vector<Transform*> children = transform_->children_;
    for (Transform* child : children)
        if (child->IsAlive()) child->GetGameObject()->RefreshHierarchyActive();
}

void GameObject::RefreshComponentStates() {
    if (destroying_ || !IsAlive()) return;
    auto& world = World::Current();
    if (world.Building()) {
        // Also objects made before the scope: what changed on them wakes when the build ends.
        world.DeferRefresh(this);
        return;
    }
    // Goes by index and reads the size each time, since a callback may add components and make the
    // vector reallocate.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c || !c->IsAlive() || c->destroying_) continue;
        if (activeInHierarchy_ && !c->awoken_) {
            // Set before the call, so that a refresh started from inside Awake does not run Awake
            // again.
            c->awoken_ = true;
            GuardedCall(c, "Awake", [c] { c->Awake(); });
            if (destroying_ || !c->IsAlive()) return;
        }
        // Worked out after Awake, which may itself have changed the enabled or active flag.
        const bool want = activeInHierarchy_ && c->enabled_ && c->awoken_;
        if (want && !c->enableCalled_) {
            c->enableCalled_ = true;
            NoteActivityChange();
            GuardedCall(c, "OnEnable", [c] { c->OnEnable(); });
        } else if (!want && c->enableCalled_) {
            c->enableCalled_ = false;
            NoteActivityChange();
            GuardedCall(c, "OnDisable", [c] { c->OnDisable(); });
        }
        if (destroying_) return;
    }
}

void GameObject::SetSceneRecursive(int sceneId) {
    sceneId_ = sceneId;
    for (Transform* child : transform_->children_) child->GetGameObject()->SetSceneRecursive(sceneId);
}

}  // namespace engine
