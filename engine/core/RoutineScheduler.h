#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Component;

enum class RoutineWait { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Predicate, Child };

struct RoutineState {
    explicit RoutineState(SlotTable<RoutineState*>& table) : slot(table, this) {}
    SlotLease<RoutineState> slot;  // what handles name; released when the state goes
    Routine::Handle handle;
    Ref<Object> owner;            // the routine dies with it
    Ref<GameObject> ownerObject;  // the game object whose deactivation stops it, if any
    RoutineWait wait = RoutineWait::None;
    long wakeFrame = 0;
    double deadline = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> continuation;  // parent awaiting this one
    std::weak_ptr<RoutineState> child;
    bool done = false;
    bool cancelled = false;
    bool failed = false;
    bool IsFinished() const { return done || cancelled; }
};

// Owns the frames of every started routine. Frames are destroyed only in Sweep, never while one
// of them runs.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, const Object& owner, GameObject* ownerObject);
    std::shared_ptr<RoutineState> StartChild(Routine::Handle child, const RoutineState& parent);
    void Stop(RoutineState& state);
    void StopOwnedBy(const Object* owner);
    void StopOwnedByObject(const GameObject* object);

    // Resumes routines whose wait is over; EndOfFrame waits only in the end-of-frame pass.
    void RunFramePass(long frame, double gameTime, double realTime);
    void RunEndOfFramePass(long frame);
    void Sweep();
    void CancelAll();
    size_t Count() const { return states_.size(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    static bool OwnerPendingDestroy(const RoutineState& s);
    bool Ready(RoutineState& s, long frame, double gameTime, double realTime) const;
    std::shared_ptr<RoutineState> NewState();

    std::vector<std::shared_ptr<RoutineState>> states_;
    bool dirty_ = false;
};

}  // namespace engine
