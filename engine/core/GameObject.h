/*
 * Declares the scene node that owns its components and finds its relatives through its transform.
 * Lookups walk the component list or the transform tree, skip components that are no longer alive
 * and match by dynamic_cast, so asking for a base type also finds derived ones. Two flags mark the
 * way out: pendingDestroy_ takes the object and its components out of play, and destroying_ stops
 * further refreshes. The lookup templates of Component are defined at the end because they need
 * the full GameObject type.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

// A node of a scene: a name, a layer, an active flag, a transform and components it owns.
class GameObject : public Object {
public:
    // Creates an object in the active scene (under parent when given). While a scene or template is
    // being built, Awake and OnEnable wait until the build ends.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    template <typename TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }
    // Null when the transform is of another type.
    template <typename TTransform>
    TTransform* GetTransformAs() const { return dynamic_cast<TTransform*>(transform_); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int GetLayer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    int SceneId() const { return sceneId_; }
    bool IsPendingDestroy() const { return pendingDestroy_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before ownership moves into the list; the object keeps the component, and the
        // caller only borrows it. Attach may run Awake and OnEnable before this returns, so values
        // the caller sets afterwards come too late for them, unless the object is inactive or the
        // world is building.
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    // Returns the first match in list order, or null. The object's own active state and the
    // component's enabled flag play no part.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c && c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c && c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // The raw list, which may hold empty slots or components no longer alive; test both before
    // use, as GetComponent does.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Component;
    friend class Transform;
    friend class RoutineScheduler;
    // Private, so only the class itself and its friends can construct one; other code goes through
    // Create.
    GameObject() = default;

    void Attach(std::unique_ptr<Component> component);
    void RefreshHierarchyActive();
    void RefreshComponentStates();
    void SetSceneRecursive(int sceneId);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // The object's own flag combined with those of its ancestors, stored so that reading it needs
    // no walk up the tree. An active child of an inactive parent has activeSelf_ true and this
    // false.
    bool activeInHierarchy_ = true;
    // Set once the object is asked to be destroyed; takes it and its components out of play in the
    // object table, so passes over many handles test liveness without reaching the objects.
    class PendingDestroyMark {
    public:
        explicit PendingDestroyMark(GameObject& object) : object_(&object) {}
        PendingDestroyMark& operator=(bool pending);
        // Lets the mark be tested like a plain bool, while assignment goes through the operator
        // that updates the object table.
        operator bool() const { return pending_; }

    private:
        GameObject* object_;
        bool pending_ = false;
    };
    // Only the address of this object is stored here, so it does not matter that the object is
    // still under construction. The mark relies on the object staying at that address.
    PendingDestroyMark pendingDestroy_{*this};
    bool destroying_ = false;
    int layer_ = 0;
    int sceneId_ = 0;
    int routineCount_ = 0;
    long objectSlot_ = -1;
    bool needsCompact_ = false;
    std::string tag_ = "Untagged";
};

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Tested again at each level, so an inactive child hides its whole branch unless inactive
    // objects are asked for.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    // Depth first: one child's entire branch is searched before the next child, so a deep match
    // under the first child wins over a direct match on the second.
    for (Transform* child : transform_->Children())
        if (auto* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    // Own components come first, then each child's branch in turn, the same order in which
    // GetComponentInChildren searches.
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->Children()) {
        auto more = child->GetGameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object itself, so its own component wins over an ancestor's. Active flags are
    // not looked at.
    for (const Transform* t = transform_; t; t = t->GetParent())
        if (auto* found = t->GetGameObject()->GetComponent<T>()) return found;
    return nullptr;
}

// A component has no object until Attach sets one, so in its constructor this and the two lookups
// below return null.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
