/*
 * Runs routines as coroutine frames: starting one runs it at once up to its first suspension, and
 * the passes later resume those whose wait is over. Stopping only marks a state and sets dirty_;
 * the passes skip marked states, and Sweep, which ends each pass, takes them out and destroys
 * their frames. States are otherwise only appended, so a walk by index stays valid while the
 * routines it resumes start or stop others.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    CancelAll();
    Sweep();
}

std::shared_ptr<RoutineState> RoutineScheduler::NewState() {
    return std::make_shared<RoutineState>(World::Current().HandleTable<RoutineState>());
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Object& owner, GameObject* ownerObject) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto state = NewState();
    state->handle = h;
    state->owner = Ref<Object>(const_cast<Object*>(&owner));
    if (ownerObject) {
        state->ownerObject = Ref<GameObject>(ownerObject);
        ++ownerObject->routineCount_;
    }
    // Linked and listed before the first Resume, which runs the body at once; the body may itself
    // start or stop routines.
    h.promise().state = state;
    states_.push_back(state);
    Resume(state);
    return RoutineHandle(state->slot.Id());
}

// The child takes on its parent's owners, so a stop by owner finds both. It has already run once
// on return and may even be finished.
std::shared_ptr<RoutineState> RoutineScheduler::StartChild(Routine::Handle child, const RoutineState& parent) {
    if (!child) return nullptr;
    auto state = NewState();
    state->handle = child;
    state->owner = parent.owner;
    state->ownerObject = parent.ownerObject;
    if (GameObject* go = state->ownerObject.Get()) ++go->routineCount_;
    child.promise().state = state;
    states_.push_back(state);
    Resume(state);
    return state;
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.IsFinished()) return;
    state.cancelled = true;
    dirty_ = true;
    // Follows the chain of awaited children downwards, so none runs on for a stopped parent.
    if (auto c = state.child.lock()) Stop(*c);
}

void RoutineScheduler::StopOwnedBy(const Object* owner) {
    const HandleId id = owner->GetHandleId();
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->owner.Id() == id) Stop(*states_[i]);
}

void RoutineScheduler::StopOwnedByObject(const GameObject* object) {
    // The count includes finished states until Sweep drops them, so zero proves there is nothing
    // to find and saves the scan.
    if (object->routineCount_ == 0) return;
    const HandleId id = object->GetHandleId();
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->ownerObject.Id() == id) Stop(*states_[i]);
}

// A routine of an object already asked to go waits for the destroy that stops it.
bool RoutineScheduler::OwnerPendingDestroy(const RoutineState& s) {
    const GameObject* go = s.ownerObject.Get();
    return go && go->IsPendingDestroy();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    // Cleared before the resume, since clearing afterwards would wipe the next wait the body sets.
    state->wait = RoutineWait::None;
    state->predicate = nullptr;
    state->handle.resume();
    if (state->IsFinished()) dirty_ = true;
}

// Timed waits need both the frame and the clock: with wakeFrame 11 and deadline 2.5, frame 10 at
// time 2.6 is too early. EndOfFrame and Child are never ready here.
bool RoutineScheduler::Ready(RoutineState& s, long frame, double gameTime, double realTime) const {
    switch (s.wait) {
        case RoutineWait::NextFrame: return frame >= s.wakeFrame;
        case RoutineWait::GameSeconds: return frame >= s.wakeFrame && gameTime >= s.deadline;
        case RoutineWait::RealSeconds: return frame >= s.wakeFrame && realTime >= s.deadline;
        case RoutineWait::Predicate: return s.predicate && s.predicate();
        default: return false;
    }
}

void RoutineScheduler::RunFramePass(long frame, double gameTime, double realTime) {
    // Fixed up front: a routine started during the pass has already had its first run and waits
    // for the next pass.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a start during Resume can make the vector reallocate.
        auto s = states_[i];
        if (s->IsFinished()) continue;
        if (!s->owner) {
            Stop(*s);
            continue;
        }
        if (OwnerPendingDestroy(*s)) continue;
        if (Ready(*s, frame, gameTime, realTime)) Resume(s);
    }
    Sweep();
}

void RoutineScheduler::RunEndOfFramePass(long frame) {
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        auto s = states_[i];
        if (s->IsFinished() || s->wait != RoutineWait::EndOfFrame || frame < s->wakeFrame) continue;
        if (!s->owner) {
            Stop(*s);
            continue;
        }
        if (OwnerPendingDestroy(*s)) continue;
        Resume(s);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (!dirty_) return;
    // Cleared first, because destroying a frame runs destructors that may stop further routines;
    // their mark must last until the next Sweep.
    dirty_ = false;
    std::vector<std::shared_ptr<RoutineState>> finished;
    // Stable, so the routines left keep being resumed in the order they were started.
    auto it = std::stable_partition(states_.begin(), states_.end(),
                                    [](const std::shared_ptr<RoutineState>& s) { return !s->IsFinished(); });
    finished.assign(std::make_move_iterator(it), std::make_move_iterator(states_.end()));
    states_.erase(it, states_.end());
    for (auto& s : finished) {
        if (GameObject* go = s->ownerObject.Get()) --go->routineCount_;
        s->continuation.reset();
        auto h = s->handle;
        s->handle = nullptr;
        if (h) {
            // s still holds the state, so dropping the promise's link can't delete it before the
            // frame is gone.
            h.promise().state.reset();
            h.destroy();
        }
    }
}

void RoutineScheduler::CancelAll() {
    for (auto& s : states_) s->cancelled = true;
    dirty_ = true;
}

}  // namespace engine
