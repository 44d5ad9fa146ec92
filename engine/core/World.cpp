/*
 * Owns the game objects and engine systems and drives them frame by frame. Step runs the frame in
 * a fixed order: clocks, starts, fixed steps, updates, routines, animation, late updates, drawing,
 * then destruction and scene loading. Destruction leaves null holes in the lists and moves the
 * dead into a graveyard, so loops and callbacks under way keep valid indices and pointers; the end
 * of the frame closes the holes and frees the memory. Scene changes requested during a frame also
 * wait for that point. One world is current at a time, and Reset replaces it while handing its
 * object and handle tables on.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
World*& CurrentSlot() {
    static World* current = nullptr;
    return current;
}
}  // namespace

namespace detail {
size_t NextTypeSlot(int family) {
    // The counters are shared by the whole process, one per family, and each call takes the next
    // number. Relaxed order is enough because only uniqueness matters; a family outside 0 to 2
    // makes at() throw.
    static std::array<std::atomic<size_t>, 3> next{};
    return next.at(static_cast<size_t>(family)).fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

World& World::Current() {
    auto& slot = CurrentSlot();
    if (!slot) {
        // The first call creates the world, and the object table pointer is set along with it so
        // that both name the same world.
        slot = new World();
        ObjectTable::current_ = slot->objectTable_.get();
    }
    return *slot;
}

void World::Reset() {
    auto& slot = CurrentSlot();
    World* old = slot;
    // The objects go while their world and its state are still current.
    if (old) old->Shutdown();
    // The new world takes the slot before the old one is deleted, so anything the old members'
    // destructors ask of Current() reaches the new world.
    slot = new World();
    if (old) {
        // The table outlives worlds so an old handle can never name a new object.
        slot->objectTable_ = std::move(old->objectTable_);
        slot->handleTables_ = std::move(old->handleTables_);
        for (size_t i = 0; i < kCachedTypes; ++i)
            slot->handleCache_[i].store(old->handleCache_[i].load(std::memory_order_acquire),
                                        std::memory_order_release);
        delete old;
    }
    // This has to follow the move above: the new world's own table has just been replaced by the
    // inherited one.
    ObjectTable::current_ = slot->objectTable_.get();
    // Set from signal handlers, so it lives outside the world.
    Application::ClearQuitRequest();
}

World::World() = default;

World::~World() {
    // After Reset the world is already shut down, so this runs only for a world deleted without
    // it.
    if (!shuttingDown_) Shutdown();
    // What the members' destructors still ask for goes through the maps.
    ClearCaches();
}

void World::ClearCaches() {
    for (auto& entry : stateCache_) entry.store(nullptr, std::memory_order_release);
    for (auto& entry : handleCache_) entry.store(nullptr, std::memory_order_release);
    systemCache_.fill(nullptr);
}

void World::Shutdown() {
    shuttingDown_ = true;
    // Children go with their roots.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o && o->IsAlive() && !o->GetTransform()->GetParent()) DestroyObjectImmediate(o);
    }
    // Picks up whatever the walk over the roots left alive, whether or not it has a parent.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o && o->IsAlive()) DestroyObjectImmediate(o);
    }
    routines_.CancelAll();
    routines_.Sweep();
    asyncLoads_.clear();
    graveyard_.clear();
    objects_.clear();
    // Systems go in reverse frame order, after the objects whose callbacks may still use them. The
    // index and cache hold raw pointers and are emptied afterwards.
    for (size_t i = systems_.size(); i-- > 0;) systems_[i].reset();
    systemIndex_.clear();
    systemCache_.fill(nullptr);
}

size_t World::PlaceOf(SystemSlot slot) {
    for (size_t i = 0; i < kSystemOrder.size(); ++i)
        if (kSystemOrder[i] == slot) return i;
    throw std::logic_error("A system slot is missing from the frame order.");
}

void World::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    auto& place = systems_[PlaceOf(system->Slot())];
    if (place) throw std::logic_error("Two systems claim the same place in the frame order.");
    // The raw pointer is taken before the move below empties the unique_ptr.
    systemIndex_[type] = system.get();
    place = std::move(system);
}

void World::Step(double realDelta) {
    // A callback that calls Step during a frame gets no nested frame; the call does nothing.
    if (inFrame_) return;
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
    inFrame_ = true;
    endOfFramePassed_ = false;

    auto& t = time_;
    ++t.frameCount_;
    t.unscaledDeltaTime_ = static_cast<float>(realDelta);
    t.realTime_ += realDelta;
    // Only game time is capped and scaled. With a maximum of 0.25 and a scale of 2, a real delta
    // of 1 second advances the game by 0.5, while the unscaled delta and real time take the full
    // second.
    const double gameDelta = std::min(realDelta, static_cast<double>(t.maximumDeltaTime_)) * t.timeScale_;
    t.deltaTime_ = static_cast<float>(gameDelta);
    t.gameTime_ += gameDelta;

    MainThreadQueue::Drain();
    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });

    RunStarts();

    t.fixedAccumulator_ += gameDelta;
    int steps = 0;
    // Limits how many fixed steps one frame may run. With a maximum delta of 0.25 and a step of
    // 0.125 this is 2 + 1 = 3.
    const int maxSteps = static_cast<int>(std::ceil(t.maximumDeltaTime_ / t.fixedDeltaTime_)) + 1;
    // The small tolerance lets a step run when rounding leaves the accumulator a hair short of a
    // whole step.
    while (t.fixedAccumulator_ + 1e-6 >= t.fixedDeltaTime_ && steps < maxSteps) {
        t.inFixedStep_ = true;
        // The count is taken once, so behaviours added during the pass aren't visited in it.
        // Removed ones become null in place, which keeps the indices valid.
        for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
            Component* c = behaviours_[i];
            if (c) AssertRegistered(c);
            if (c && c->enableCalled_ && c->started_ && !c->gameObject_->pendingDestroy_)
                GuardedCall(c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
        ForEachSystem([&t](EngineSystem& s) { s.FixedStep(t.fixedDeltaTime_); });
        t.inFixedStep_ = false;
        t.fixedAccumulator_ -= t.fixedDeltaTime_;
        ++steps;
    }
    // At the limit the backlog is dropped rather than carried over. With the limit of 3 above and
    // a time scale of 4, a frame owes 8 steps, runs 3 and forgets the rest.
    if (steps >= maxSteps) t.fixedAccumulator_ = 0;

    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Component* c = behaviours_[i];
        if (c) AssertRegistered(c);
        if (c && c->enableCalled_ && c->started_ && !c->gameObject_->pendingDestroy_)
            GuardedCall(c, "Update", [c] { c->Update(); });
    }

    routines_.RunFramePass(t.frameCount_, t.gameTime_, t.realTime_);
    ForEachSystem(
        [&](EngineSystem& s) { s.Animate(static_cast<float>(gameDelta), static_cast<float>(realDelta)); });

    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Component* c = behaviours_[i];
        if (c) AssertRegistered(c);
        if (c && c->enableCalled_ && c->started_ && !c->gameObject_->pendingDestroy_)
            GuardedCall(c, "LateUpdate", [c] { c->LateUpdate(); });
    }

    ForEachSystem([](EngineSystem& s) { s.Draw(); });

    routines_.RunEndOfFramePass(t.frameCount_);
    endOfFramePassed_ = true;

    // Pending destructions finish before a scene is replaced, and the second flush takes those
    // requested while it was torn down or built.
    FlushDestroyed();
    AdvanceSceneLoads();
    FlushDestroyed();
    routines_.Sweep();
    Compact();
    // Dead objects and components are freed only here, once the frame's passes are over, since a
    // callback may have destroyed the very component it was running on.
    graveyard_.clear();

    ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
    inFrame_ = false;
}

void World::RunFrames(int frames, double realDelta) {
    for (int i = 0; i < frames; ++i) Step(realDelta);
}

void World::RunFor(double seconds, double fps) {
    if (fps <= 0) fps = 60;
    const double dt = 1.0 / fps;
    // Part of a frame counts as a whole one: 0.51 seconds at 60 fps is 30.6, so 31 frames. The
    // small subtraction keeps a product rounded just above a whole number from adding another.
    const long frames = std::lround(std::ceil(seconds * fps - 1e-6));
    for (long i = 0; i < frames; ++i) Step(dt);
}

void World::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Component>> pending;
    // Taking the list away first means components registered during a Start go into a fresh list
    // and don't disturb this loop.
    pending.swap(pendingStart_);
    std::vector<Ref<Component>> waiting;
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (!c || c->started_) continue;
        if (!c->enableCalled_ || c->gameObject_->pendingDestroy_) {
            // Components that aren't enabled yet keep their place in the queue and are tried again
            // each frame. Dead or already started ones simply drop out.
            waiting.push_back(ref);
            continue;
        }
        c->started_ = true;
        GuardedCall(c, "Start", [c] { c->Start(); });
    }
    // Components added during Start wait for the next frame.
    waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(waiting);
}

GameObject* World::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    // A dead parent counts as none, so the object becomes a root in the active scene.
    if (parent && !parent->IsAlive()) parent = nullptr;
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->SetName(std::move(name));
    Transform* t = transform ? transform.get() : nullptr;
    if (!t) {
        transform = std::make_unique<Transform>();
        t = transform.get();
    }
    t->gameObject_ = go;
    t->transform_ = t;
    // The transform is wired up by hand and marked awake, and it is the first component. The
    // destroy methods treat it specially: it can't be destroyed alone and gets no OnDestroy.
    t->awoken_ = true;
    go->transform_ = t;
    go->components_.push_back(std::move(transform));
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        go->sceneId_ = parent->GetGameObject()->sceneId_;
        go->activeInHierarchy_ = parent->GetGameObject()->activeInHierarchy_;
    } else {
        go->sceneId_ = activeSceneId_;
    }
    // The slot is the index the object is about to take in objects_. The drawn list sorts by it
    // and destruction finds the object through it.
    go->objectSlot_ = static_cast<long>(objects_.size());
    objects_.push_back(std::move(owned));
    // While a build is open, component states aren't refreshed; EndBuild does that for the whole
    // batch.
    if (Building()) builtObjects_.push_back(Ref<GameObject>(go));
    return go;
}

void World::EndBuild() {
    if (buildDepth_ == 0) return;
    // Builds nest, and only the outermost end refreshes the objects, when the whole batch exists.
    if (--buildDepth_ > 0) return;
    std::vector<Ref<GameObject>> built;
    built.swap(builtObjects_);
    for (auto& ref : built)
        if (GameObject* go = ref.Get()) go->RefreshComponentStates();
}

void World::RegisterBehaviour(Component* c) {
    c->updateSlot_ = static_cast<long>(behaviours_.size());
    behaviours_.push_back(c);
    ++behaviourCount_;
    pendingStart_.push_back(Ref<Component>(c));
}

void World::UnregisterBehaviour(Component* c) {
    if (c->updateSlot_ < 0) return;
    // The entry is nulled, not erased, because Step may be walking this list by index. Setting
    // updateSlot_ to -1 makes a second call harmless.
    behaviours_[static_cast<size_t>(c->updateSlot_)] = nullptr;
    c->updateSlot_ = -1;
    --behaviourCount_;
    needsCompact_ = true;
}

// Objects keep their relative order in objects_ (compaction only closes gaps) and an object's
// components are only appended, so ordering by object slot keeps the walk's order; a new component is
// its object's last.
namespace {
bool ShownNow(const Component& c, const GameObject& object) {
    return c.IsEnabled() && object.IsAlive() && object.ActiveInHierarchy() && !object.IsPendingDestroy();
}
}  // namespace

void World::RegisterDrawn(Component* c) {
    const long slot = c->gameObject_->objectSlot_;
    // The four drawn arrays run in parallel, sorted by object slot, and must change together. The
    // upper bound puts a component after its object's others: slot 2 into {0, 2, 2, 5} lands at
    // index 3.
    const auto at = std::upper_bound(drawnSlots_.begin(), drawnSlots_.end(), slot) - drawnSlots_.begin();
    drawn_.insert(drawn_.begin() + at, c);
    drawnObjects_.insert(drawnObjects_.begin() + at, c->gameObject_);
    drawnSlots_.insert(drawnSlots_.begin() + at, slot);
    drawnShown_.insert(drawnShown_.begin() + at, ShownNow(*c, *c->gameObject_));
    c->drawListed_ = true;
}

void World::UnregisterDrawn(Component* c) {
    if (!c->drawListed_) return;
    c->drawListed_ = false;
    const long slot = c->gameObject_->objectSlot_;
    // The search needs the object's slot, so this must run before DestroyObjectImmediate sets it
    // to -1. It finds the object's first entry, and the loop walks on to the component itself.
    auto i = std::lower_bound(drawnSlots_.begin(), drawnSlots_.end(), slot) - drawnSlots_.begin();
    while (static_cast<size_t>(i) < drawn_.size() && drawn_[static_cast<size_t>(i)] != c) ++i;
    assert(static_cast<size_t>(i) < drawn_.size() && "a drawn component is missing from the drawn list");
    if (static_cast<size_t>(i) == drawn_.size()) return;
    drawn_.erase(drawn_.begin() + i);
    drawnObjects_.erase(drawnObjects_.begin() + i);
    drawnSlots_.erase(drawnSlots_.begin() + i);
    drawnShown_.erase(drawnShown_.begin() + i);
}

void World::RefreshDrawn(const GameObject* object) {
    // Just the object's own stretch is recomputed: with slots {0, 2, 2, 5}, slot 2 covers indices
    // 1 and 2. An object with nothing drawn gives an empty range.
    const auto range = std::equal_range(drawnSlots_.begin(), drawnSlots_.end(), object->objectSlot_);
    for (auto i = static_cast<size_t>(range.first - drawnSlots_.begin()),
              end = static_cast<size_t>(range.second - drawnSlots_.begin());
         i < end; ++i)
        drawnShown_[i] = ShownNow(*drawn_[i], *object);
}

void World::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->pendingDestroy_) return;
        // The whole subtree is marked at once, so it stops updating and being shown in this frame.
        // Only the top object is queued, since its destruction takes the children along.
        std::function<void(GameObject*)> mark = [&](GameObject* g) {
            g->pendingDestroy_ = true;
            RefreshDrawn(g);
            for (Transform* child : g->transform_->children_) mark(child->GetGameObject());
        };
        mark(go);
    }
    pendingDestroy_.push_back(Ref<Object>(object));
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyObjectImmediate(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentImmediate(c);
}

void World::DestroyComponentImmediate(Component* c) {
    if (!c || !c->IsAlive() || c->destroying_) return;
    GameObject* go = c->gameObject_;
    if (c == go->transform_) {
        Log::Warning("Destroying the transform of '" + go->GetName() +
                     "' is not allowed; destroy the object.");
        return;
    }
    // Set before the callbacks, so an OnDisable or OnDestroy that destroys the same component
    // again returns at the first check.
    c->destroying_ = true;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        Object::NoteActivityChange();
        GuardedCall(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) GuardedCall(c, "OnDestroy", [c] { c->OnDestroy(); });
    routines_.StopOwnedBy(c);
    UnregisterBehaviour(c);
    UnregisterDrawn(c);
    c->MarkDead();
    for (auto& slot : go->components_) {
        if (slot.get() == c) {
            // Ownership moves to the graveyard and leaves a null in the object's list, so the
            // pointer stays usable for callers still on the stack.
            graveyard_.push_back(std::move(slot));
            go->needsCompact_ = true;
            needsCompact_ = true;
            break;
        }
    }
}

void World::DestroyObjectImmediate(GameObject* go) {
    if (!go || !go->IsAlive() || go->destroying_) return;
    // The order from here is the object's OnDisable calls, then the children in full, then its own
    // OnDestroy calls, and only then removal from the lists.
    go->destroying_ = true;
    go->pendingDestroy_ = true;
    if (go->activeInHierarchy_) {
        go->activeInHierarchy_ = false;
        routines_.StopOwnedByObject(go);
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c && c->enableCalled_) {
                c->enableCalled_ = false;
                Object::NoteActivityChange();
                GuardedCall(c, "OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    // A copy, because each child detaches from this transform as it is destroyed.
    std::vector<Transform*> children = go->transform_->children_;
    for (Transform* child : children) DestroyObjectImmediate(child->GetGameObject());
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c || !c->IsAlive()) continue;
        c->destroying_ = true;
        if (c->awoken_ && c != go->transform_) GuardedCall(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    // Stopped a second time, since the OnDisable and OnDestroy callbacks may have started new
    // routines.
    routines_.StopOwnedByObject(go);
    for (auto& slot : go->components_) {
        if (!slot) continue;
        routines_.StopOwnedBy(slot.get());
        UnregisterBehaviour(slot.get());
        UnregisterDrawn(slot.get());
        slot->MarkDead();
    }
    go->transform_->DetachFromParent();
    go->MarkDead();
    if (go->objectSlot_ >= 0 && static_cast<size_t>(go->objectSlot_) < objects_.size() &&
        objects_[static_cast<size_t>(go->objectSlot_)].get() == go) {
        graveyard_.push_back(std::move(objects_[static_cast<size_t>(go->objectSlot_)]));
        go->objectSlot_ = -1;
        needsCompact_ = true;
    }
}

void World::FlushDestroyed() {
    // Callbacks may ask for more destruction, so batches repeat until none is left. An object that
    // already went with its parent no longer resolves and is skipped.
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroy_);
        for (auto& ref : batch)
            if (Object* o = ref.Get()) DestroyImmediate(o);
    }
}

void World::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->updateSlot_ = static_cast<long>(i);
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    // The drawn list follows the objects' order, so its slots are renumbered in the same walk.
    size_t drawnAt = 0;
    // Objects A, null, B become A, B, and B's slot drops from 2 to 1 together with its drawn
    // entries. One pass is enough only because both lists are in the same order.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        go->objectSlot_ = static_cast<long>(i);
        for (; drawnAt < drawn_.size() && drawnObjects_[drawnAt] == go; ++drawnAt)
            drawnSlots_[drawnAt] = static_cast<long>(i);
        if (go->needsCompact_) {
            go->needsCompact_ = false;
            go->components_.erase(std::remove(go->components_.begin(), go->components_.end(), nullptr),
                                  go->components_.end());
        }
    }
    assert(drawnAt == drawn_.size() && "a drawn component's object is missing from the objects");
}

void World::MarkDontDestroyOnLoad(GameObject* object) {
    if (!IsLive(object)) return;
    // The whole tree is marked from its root, because a scene load looks only at the scene of the
    // roots.
    Transform* root = object->transform_->GetRoot();
    root->GetGameObject()->SetSceneRecursive(kDontDestroyOnLoadScene);
}

void World::RequestSceneLoad(const std::string& name) {
    // Only the name is stored, so of several requests in a frame the last one wins.
    pendingScene_ = name;
    hasPendingScene_ = true;
}

void World::AddAsyncLoad(std::shared_ptr<AsyncOperation> op) {
    asyncLoads_.push_back(std::move(op));
}

void World::LoadSceneNow(const std::string& name) {
    // Looked up before anything is destroyed, so an unknown name leaves the present scene
    // untouched.
    const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
    if (!builder) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return;
    }
    auto copy = *builder;
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o && o->IsAlive() && !o->transform_->GetParent() && o->sceneId_ != kDontDestroyOnLoadScene)
            DestroyObjectImmediate(o);
    }
    // The new id must be set before the builder runs, because root objects take the active scene's
    // id when created.
    activeSceneId_ = nextSceneId_++;
    activeSceneName_ = name;
    {
        BuildScope scope;
        copy();
    }
    SceneManager::NotifySceneLoaded(name);
}

void World::AdvanceSceneLoads() {
    if (hasPendingScene_) {
        hasPendingScene_ = false;
        LoadSceneNow(pendingScene_);
    }
    if (asyncLoads_.empty()) return;
    // One activation per frame, in request order.
    auto ops = asyncLoads_;
    for (auto& op : ops) op->Advance();
    auto& front = asyncLoads_.front();
    // Just the front operation may activate. While it disallows activation, those behind it wait
    // even if they have loaded.
    if (front->framesLoaded_ >= AsyncOperation::kLoadFrames && front->allowSceneActivation_) {
        // The copy keeps the operation alive after its entry is erased. It completes even when the
        // scene name turns out to be unknown.
        auto op = front;
        asyncLoads_.erase(asyncLoads_.begin());
        LoadSceneNow(op->sceneName_);
        op->Complete();
    }
}

void World::SendApplicationQuit() {
    if (quitSent_) return;
    // Set before the callbacks, so a quit sent again from one of them is ignored. Inactive and
    // disabled components are told too, provided they have awoken.
    quitSent_ = true;
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o || !o->IsAlive()) continue;
        for (size_t j = 0; j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            if (c && c->IsAlive() && c->awoken_)
                GuardedCall(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
        }
    }
    Application::NotifyQuit();
}

void World::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o || !o->IsAlive() || !o->activeInHierarchy_) continue;
        for (size_t j = 0; j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            // Unlike quitting, pausing reaches only enabled components on active objects, and it
            // may be sent repeatedly.
            if (c && c->enableCalled_)
                GuardedCall(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
        }
    }
    Application::NotifyPause(paused);
}

// These free functions act on the current world and create one if none exists yet.
void Destroy(Object* object) {
    World::Current().Destroy(object);
}
void DestroyImmediate(Object* object) {
    World::Current().DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject* object) {
    World::Current().MarkDontDestroyOnLoad(object);
}

}  // namespace engine
