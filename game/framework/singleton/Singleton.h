#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "game/framework/singleton/ResourceAttribute.h"

namespace com::zelk::pattern::singleton {

template <typename T>
concept HasResourceAttribute = requires {
    { T::Resource() } -> std::convertible_to<ResourceAttribute>;
};

// One live instance of T for the whole program: adopted from the loaded scenes or made on first use,
// from the template T::Resource() names or as a new object.
template <typename T>
class Singleton : public engine::Component {
public:
    static constexpr const char* PREF_NAME = "[Singleton]";

    static T* Instance();
    static bool IsAvailable() { return static_cast<bool>(_instance); }

    void Load(engine::GameObject* parent) { SetParent(parent); }

    // Drops the served instance; with isAutoDestroy its object is destroyed at once.
    void ResetSingleton(bool isAutoDestroy) {
        if (isAutoDestroy && IsAvailable()) engine::DestroyImmediate(_instance->GetGameObject());
        _instance.Reset();
    }

    void OnApplicationQuit() override { _applicationIsQuitting = true; }

    virtual void Init() {}
    virtual void Reset() {}
    virtual engine::Transform* GetParent() { return nullptr; }
    virtual void SetParent(engine::GameObject* parent) {
        if (parent) GetGameObject()->GetTransform()->SetParent(parent->GetTransform());
    }

    // Tests start each case from a program that has not quit.
    static void ResetStaticsForTests() {
        _instance.Reset();
        _applicationIsQuitting = false;
    }

protected:
    Singleton() = default;

private:
    static void CreateInstance();

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool _applicationIsQuitting = false;
};

template <typename T>
T* Singleton<T>::Instance() {
    if (_applicationIsQuitting) {
        engine::Log::Warning("[Singleton] Instance '" + engine::FullTypeName<T>() +
                             "' already destroyed. Recreate again");
    }
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (IsAvailable()) return _instance.Get();

    _instance = engine::FindFirstObjectByType<T>();
    if (IsAvailable()) return _instance.Get();

    // Nothing may be made while the program shuts down: objects made now would outlive teardown.
    if (_applicationIsQuitting) return nullptr;

    // Awake and OnEnable of the new component wait until _instance is set, so a nested Instance
    // call from them finds it.
    auto& world = engine::World::Current();
    world.BeginBuild();
    try {
        CreateInstance();
    } catch (...) {
        world.EndBuild();
        throw;
    }
    world.EndBuild();
    if (IsAvailable()) _instance->Init();
    return _instance.Get();
}

template <typename T>
void Singleton<T>::CreateInstance() {
    const std::string objectName = std::string(PREF_NAME) + engine::SimpleTypeName<T>();
    bool persist = true;
    engine::GameObject* object = nullptr;
    if constexpr (HasResourceAttribute<T>) {
        const ResourceAttribute attribute = T::Resource();
        persist = attribute.IsDontDestroyOnLoad();
        if (attribute.Name() && !attribute.Name()->empty()) {
            engine::InstantiateResult made = engine::Resources::InstantiateByName(*attribute.Name());
            if (made.object) {
                object = made.object;
            } else {
                engine::Log::Error("Could not instantiate prefab even though prefab attribute was set: " +
                                   made.error);
            }
        }
    }
    if (!object) object = engine::GameObject::Create(objectName);
    if (persist) engine::DontDestroyOnLoad(object);
    object->SetName(objectName);
    T* component = object->GetComponent<T>();
    if (!component) component = object->AddComponent<T>();
    _instance = component;
    if (IsAvailable())
        if (engine::Transform* parent = component->GetParent()) object->GetTransform()->SetParent(parent);
}

}  // namespace com::zelk::pattern::singleton
