#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

class AsyncOperation;

constexpr int kDontDestroyOnLoadScene = -1;

namespace detail {
// A small number per type and family, handed out on first use: the index of that type's entry in the
// world's lookup caches, so a hot GetState/HandleTable/GetSystem needs neither the lock nor a hash.
size_t NextTypeSlot(int family);
template <int Family, typename T>
size_t TypeSlot() {
    static const size_t slot = NextTypeSlot(Family);
    return slot;
}
}  // namespace detail

// The running game: every object, the clock, the routine scheduler and the engine systems, and the
// frame loop that calls them in the order written down in engine/README.md.
class World {
public:
    static World& Current();
    // Tears down every object (with their callbacks) and starts an empty world with every module's
    // state (GetState) and system back at its start: the one reset there is.
    static void Reset();

    World();
    ~World();

    // One frame of realDelta seconds of real time.
    void Step(double realDelta);
    void RunFrames(int frames, double realDelta = 1.0 / 60.0);
    void RunFor(double seconds, double fps = 60.0);
    bool InFrame() const { return inFrame_; }
    bool EndOfFramePassed() const { return endOfFramePassed_; }

    TimeState& GetTime() { return time_; }
    RoutineScheduler& GetRoutines() { return routines_; }
    // The slot table every handle resolves through; it outlives a Reset, so objects kept across one
    // (assets) keep their slots and no old handle can name a new object.
    ObjectTable& Handles() { return *objectTable_; }

    GameObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void MarkDontDestroyOnLoad(GameObject* object);
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    // While a build scope is open, Awake/OnEnable of new objects wait for its end (so a template or
    // scene is wired before its components wake).
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }
    void DeferRefresh(GameObject* object) { builtObjects_.push_back(Ref<GameObject>(object)); }

    template <typename T>
    T* FindFirstObjectByType() const {
        for (auto& o : objects_) {
            if (!o || !o->IsAlive() || !o->ActiveInHierarchy() || o->IsPendingDestroy()) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsByType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (!o || !o->IsAlive() || o->IsPendingDestroy()) continue;
            if (!includeInactive && !o->ActiveInHierarchy()) continue;
            for (T* t : o->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }

    // The systems' order within every phase of the frame, the one place it is written down: input
    // before the UI reads it, physics in the fixed steps, then tweens and delayed calls, animation,
    // skeletons, effects and sound in Animate, drawing last. Each slot holds at most one system.
    static constexpr std::array kSystemOrder{SystemSlot::Input,   SystemSlot::Ui,        SystemSlot::Physics,
                                             SystemSlot::Tweens,  SystemSlot::Animation, SystemSlot::Skeleton,
                                             SystemSlot::Effects, SystemSlot::Audio,     SystemSlot::Draw};
    static size_t PlaceOf(SystemSlot slot);

    // Systems are made on first use and live as long as the world.
    template <typename T>
    T& GetSystem() {
        if (T* cached = FindSystem<T>()) return *cached;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <typename T>
    T* FindSystem() const {
        const size_t slot = detail::TypeSlot<kSystemFamily, T>();
        if (slot < kCachedTypes && systemCache_[slot]) return static_cast<T*>(systemCache_[slot]);
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        if (it == systemIndex_.end()) return nullptr;
        if (slot < kCachedTypes) systemCache_[slot] = it->second;
        return static_cast<T*>(it->second);
    }

    // The state of the engine's modules that is not a system (registries of scenes, resources and
    // clips, the screen, the log, the application, preferences, layers, the clock of dates, ...): one
    // of each type, made on first use and gone with the world, so that Reset starts them all over.
    // Safe from other threads (the log and the main-thread queue are used from there).
    template <typename T>
    T& GetState() {
        const size_t cacheSlot = detail::TypeSlot<kStateFamily, T>();
        if (cacheSlot < kCachedTypes)
            if (void* cached = stateCache_[cacheSlot].load(std::memory_order_acquire))
                return *static_cast<T*>(cached);
        std::lock_guard lock(statesMutex_);
        auto& slot = states_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        if (cacheSlot < kCachedTypes) stateCache_[cacheSlot].store(slot.get(), std::memory_order_release);
        return *static_cast<T*>(slot.get());
    }

    // The slot table of handles to T (tweens, routines): one per type, made on first use. Like the
    // object table it outlives Reset, so a handle kept across a reset never names a new T.
    template <typename T>
    SlotTable<T*>& HandleTable() {
        const size_t cacheSlot = detail::TypeSlot<kHandleFamily, T>();
        if (cacheSlot < kCachedTypes)
            if (void* cached = handleCache_[cacheSlot].load(std::memory_order_acquire))
                return *static_cast<SlotTable<T*>*>(cached);
        std::lock_guard lock(statesMutex_);
        auto& slot = handleTables_[std::type_index(typeid(SlotTable<T*>))];
        if (!slot) slot = std::make_shared<SlotTable<T*>>();
        if (cacheSlot < kCachedTypes) handleCache_[cacheSlot].store(slot.get(), std::memory_order_release);
        return *static_cast<SlotTable<T*>*>(slot.get());
    }

    // Scenes.
    int ActiveSceneId() const { return activeSceneId_; }
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    void LoadSceneNow(const std::string& name);
    void RequestSceneLoad(const std::string& name);
    void AddAsyncLoad(std::shared_ptr<AsyncOperation> op);

    // Application events.
    void SendApplicationQuit();
    void SendApplicationPause(bool paused);
    bool QuitSent() const { return quitSent_; }

    // Components registered for frame callbacks (tests, diagnostics).
    size_t BehaviourCount() const { return behaviourCount_; }
    // The components that draw (`Component::Draws`), alive, in the order of a walk over `Objects()` and
    // each object's components.
    const std::vector<Component*>& DrawnComponents() const { return drawn_; }
    // Beside each of DrawnComponents: whether it is shown (enabled, its object active in the hierarchy
    // and not waiting to be destroyed), kept up to date as they change, so a reader skips a hidden
    // component without touching it.
    const std::vector<uint8_t>& DrawnShown() const { return drawnShown_; }

private:
    friend class GameObject;
    friend class Component;

    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    template <typename F>
    void ForEachSystem(F call) {
        for (auto& system : systems_)
            if (system) call(*system);
    }
    void RegisterBehaviour(Component* c);
    void UnregisterBehaviour(Component* c);
    void RegisterDrawn(Component* c);
    void UnregisterDrawn(Component* c);
    // Brings the shown state of the object's drawn components up to date.
    void RefreshDrawn(const GameObject* object);
    void DestroyObjectImmediate(GameObject* object);
    void DestroyComponentImmediate(Component* component);
    void RunStarts();
    void FlushDestroyed();
    void Compact();
    void AdvanceSceneLoads();
    void Shutdown();

    static constexpr int kStateFamily = 0;
    static constexpr int kHandleFamily = 1;
    static constexpr int kSystemFamily = 2;
    // Types past this many in a family are looked up in the maps only.
    static constexpr size_t kCachedTypes = 64;
    using AddressCache = std::array<std::atomic<void*>, kCachedTypes>;
    void ClearCaches();

    // Declared first: it goes last, after every object and system that may still log or read it.
    std::recursive_mutex statesMutex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> handleTables_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
    // The addresses of the entries above by type slot, written once each under the lock, so a read
    // from any thread needs neither.
    AddressCache stateCache_{};
    AddressCache handleCache_{};
    mutable std::array<EngineSystem*, kCachedTypes> systemCache_{};
    std::unique_ptr<ObjectTable> objectTable_ = std::make_unique<ObjectTable>();
    TimeState time_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;
    // The drawn components and, beside each, its object, that object's slot in objects_ (the order
    // they are kept in) and whether it is shown.
    std::vector<Component*> drawn_;
    std::vector<const GameObject*> drawnObjects_;
    std::vector<long> drawnSlots_;
    std::vector<uint8_t> drawnShown_;
    size_t behaviourCount_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Ref<GameObject>> builtObjects_;
    // By place in kSystemOrder: a system made during a phase shifts none of the others.
    std::array<std::unique_ptr<EngineSystem>, kSystemOrder.size()> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    int buildDepth_ = 0;
    int activeSceneId_ = 1;
    int nextSceneId_ = 2;
    std::string activeSceneName_;
    bool inFrame_ = false;
    bool endOfFramePassed_ = false;
    bool quitSent_ = false;
    bool shuttingDown_ = false;
    bool needsCompact_ = false;
};

// RAII build scope.
class BuildScope {
public:
    BuildScope() { World::Current().BeginBuild(); }
    ~BuildScope() { World::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// Deferred to the end of the frame; the object and its children get no callbacks meanwhile.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);

template <typename T>
T* FindFirstObjectByType() {
    return World::Current().FindFirstObjectByType<T>();
}
template <typename T>
std::vector<T*> FindObjectsByType(bool includeInactive = false) {
    return World::Current().FindObjectsByType<T>(includeInactive);
}

template <typename TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent, std::make_unique<TTransform>());
}

}  // namespace engine
