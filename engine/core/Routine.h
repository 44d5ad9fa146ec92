#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/SlotTable.h"

namespace engine {

struct RoutineState;
class Object;
class GameObject;

// A C++20 coroutine the engine resumes frame after frame. It runs synchronously up to its first
// await once started (Component::StartCoroutine or Routines::Start). Awaiting another Routine runs
// it as a child with the same owner; the parent resumes in the frame the child ends.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine from inside another routine.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Handle to a started routine: its slot in the world's routine table and the slot's generation, so
// it reads as not running once the routine is gone, whatever routine takes the slot after it.
// Equality is identity.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(HandleId id) : id_(id) {}
    bool IsRunning() const;
    void Stop();
    bool operator==(const RoutineHandle&) const = default;

    // Awaiting a handle waits until that routine ends or is stopped.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

    HandleId SlotId() const { return id_; }
    // The routine's state while it exists, else null.
    RoutineState* Resolve() const;

private:
    HandleId id_;
};

// Awaitables.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits a number of frames (at least one).
struct DelayFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Game time: scaled by the time scale, standing still at 0.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Continues at once when the predicate already holds, else checks it once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Routines that belong to no component. The owner comes first and cannot be left out: the routine
// stops when it is destroyed or, for a game object, deactivated. A global timer names a service
// object.
class Routines {
public:
    static RoutineHandle Start(const Object& owner, Routine routine);
};

}  // namespace engine
