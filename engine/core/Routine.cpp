/*
 * Connects coroutines to the scheduler through the RoutineState in each promise. An awaitable
 * doesn't block: its await_suspend records in that state what the routine waits for, such as a
 * frame, a deadline or a predicate. A child routine is linked to its parent both ways, and its
 * final suspend hands control back. Handles look the state up by slot on each use, so they never
 * keep a routine alive.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& state = h.promise().state;
    // Without a state there is nobody to notify; the no-op coroutine returns control to whoever
    // resumed this one.
    if (!state) return std::noop_coroutine();
    state->done = true;
    // Moved out so the finished child no longer holds its parent's state.
    auto parent = std::move(state->continuation);
    state->continuation.reset();
    if (parent && !parent->IsFinished()) {
        if (state->failed) {
            parent->cancelled = true;  // a failed child ends its caller too
            return std::noop_coroutine();
        }
        parent->wait = RoutineWait::None;
        // Returning the handle resumes the parent directly, in the same frame and without
        // deepening the call stack.
        return parent->handle;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown error";
    try {
        // Rethrown to reach its type and message; anything not derived from std::exception keeps
        // the "unknown error" text.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine failed: " + what);
    // Set before the final suspend, where FinalAwaiter reads it to decide whether the parent may
    // go on.
    if (state) state->failed = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was never started is still owned here.
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    auto& parentState = parent.promise().state;
    // Release gives up ownership of the coroutine, so this Routine's destructor won't destroy it.
    auto child = World::Current().GetRoutines().StartChild(Release(), *parentState);
    // A child finished by now had no continuation to resume, so returning false lets the parent
    // carry on at once.
    if (!child || child->IsFinished()) return false;
    child->continuation = parentState;
    parentState->child = child;
    parentState->wait = RoutineWait::Child;
    return true;
}

RoutineState* RoutineHandle::Resolve() const {
    RoutineState* const* state = World::Current().HandleTable<RoutineState>().Resolve(id_);
    return state ? *state : nullptr;
}

bool RoutineHandle::IsRunning() const {
    const RoutineState* s = Resolve();
    return s && !s->IsFinished();
}

void RoutineHandle::Stop() {
    if (RoutineState* s = Resolve()) World::Current().GetRoutines().Stop(*s);
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->wait = RoutineWait::Predicate;
    // Captures a copy of the handle, so the predicate does not depend on the awaited object's
    // lifetime.
    s->predicate = [other = *this] { return !other.IsRunning(); };
}

namespace {
long Frame() { return World::Current().GetTime().FrameCount(); }
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->wait = RoutineWait::NextFrame;
    s->wakeFrame = Frame() + 1;
}

void DelayFrames::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->wait = RoutineWait::NextFrame;
    // At frame 100, DelayFrames of 0 or 1 wakes at 101 and of 3 at 103.
    s->wakeFrame = Frame() + (frames < 1 ? 1 : frames);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->wait = RoutineWait::GameSeconds;
    // Set along with the deadline, so even a wait of zero seconds names the next frame.
    s->wakeFrame = Frame() + 1;
    s->deadline = World::Current().GetTime().GameTime() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->wait = RoutineWait::RealSeconds;
    s->wakeFrame = Frame() + 1;
    s->deadline = World::Current().GetTime().RealTime() + seconds;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->wait = RoutineWait::EndOfFrame;
    // Awaited after this frame's end-of-frame pass: the next one.
    s->wakeFrame = World::Current().EndOfFramePassed() ? Frame() + 1 : Frame();
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->wait = RoutineWait::Predicate;
    s->predicate = predicate;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->wait = RoutineWait::Predicate;
    auto p = predicate;
    // Negated to share the Predicate wait with WaitUntil, which ends on true.
    s->predicate = [p] { return !p(); };
}

RoutineHandle Routines::Start(const Object& owner, Routine routine) {
    // A dead owner gets an empty handle, and the routine is destroyed without having run.
    if (!owner.IsAlive()) return {};
    return World::Current().GetRoutines().Start(std::move(routine), owner,
                                                dynamic_cast<GameObject*>(const_cast<Object*>(&owner)));
}

}  // namespace engine
