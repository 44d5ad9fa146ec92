#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenCoreRef.h"

namespace engine {

// What `Tween` and `Sequence` share: a handle to a running tween (its slot in the tween table and the
// slot's generation) with the fluent settings. Every call is safe on an empty handle and after the tween
// has died, even once a new tween took its slot (it then does nothing and the queries answer false / 0).
// Equality is identity. Settings return the handle so that they chain:
//   DOMove(t, end, 0.2f).SetDelay(0.1f).SetEase(Ease::Linear).OnComplete([] { ... });
template <typename Self>
class TweenHandle {
public:
    TweenHandle() = default;

    // True when the handle names a tween at all (alive or not); "none" reads false.
    explicit operator bool() const { return static_cast<bool>(id_); }
    bool operator==(const TweenHandle& other) const { return id_ == other.id_ && id_; }

    Self SetEase(Ease ease) {
        return Set([&](TweenCore& c) { c.SetEase(ease, Easing::kDefaultOvershoot, 0); });
    }
    // Back curves: the overshoot; elastic curves: the amplitude.
    Self SetEase(Ease ease, float overshootOrAmplitude) {
        return Set([&](TweenCore& c) { c.SetEase(ease, overshootOrAmplitude, 0); });
    }
    Self SetEase(Ease ease, float amplitude, float period) {
        return Set([&](TweenCore& c) { c.SetEase(ease, amplitude, period); });
    }
    Self SetDelay(float seconds) {
        return Set([&](TweenCore& c) { c.SetDelay(seconds); });
    }
    // loops: the number of passes, -1 for endless.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](TweenCore& c) { c.SetLoops(loops, type); });
    }
    // The end value is added to the start value.
    Self SetRelative(bool relative = true) {
        return Set([&](TweenCore& c) { c.SetRelative(relative); });
    }
    // The duration given at creation becomes a speed in units per second.
    Self SetSpeedBased(bool speedBased = true) {
        return Set([&](TweenCore& c) { c.SetSpeedBased(speedBased); });
    }
    // true: real time, independent of the time scale; false: game time (the default).
    Self SetUpdate(bool independentOfTimeScale) {
        return Set(
            [&](TweenCore& c) { c.SetTimeBase(independentOfTimeScale ? TimeBase::Real : TimeBase::Game); });
    }
    Self SetUpdate(TimeBase base) {
        return Set([&](TweenCore& c) { c.SetTimeBase(base); });
    }
    Self SetId(std::string id) {
        return Set([&](TweenCore& c) { c.SetId(std::move(id)); });
    }
    // The object the tween animates: it dies with it and `Tweens::Kill(target)` finds it.
    Self SetTarget(const Object& target) {
        return Set([&](TweenCore& c) { c.SetTarget(&target); });
    }
    // An object the tween belongs to besides its target: it dies with it too.
    Self SetOwner(const Object& owner) {
        return Set([&](TweenCore& c) { c.SetOwner(&owner); });
    }
    // false keeps a completed tween alive (and queryable) until it is killed.
    Self SetAutoKill(bool autoKill) {
        return Set([&](TweenCore& c) { c.SetAutoKill(autoKill); });
    }

    // Callbacks; each call replaces the previous callback of its kind.
    Self OnStart(std::function<void()> cb) {
        return Set([&](TweenCore& c) { c.SetOnStart(std::move(cb)); });
    }
    Self OnUpdate(std::function<void()> cb) {
        return Set([&](TweenCore& c) { c.SetOnUpdate(std::move(cb)); });
    }
    // After each pass of a looping tween.
    Self OnStepComplete(std::function<void()> cb) {
        return Set([&](TweenCore& c) { c.SetOnStepComplete(std::move(cb)); });
    }
    Self OnComplete(std::function<void()> cb) {
        return Set([&](TweenCore& c) { c.SetOnComplete(std::move(cb)); });
    }
    // The end action: runs when the tween dies, whether it completed or was killed (not when it died
    // with its target or owner).
    Self OnKill(std::function<void()> cb) {
        return Set([&](TweenCore& c) { c.SetOnKill(std::move(cb)); });
    }

    // Stops where it stands, or first jumps to the end when `complete` is true.
    void Kill(bool complete = false) const {
        if (auto c = Core()) {
            if (complete) c->Complete();
            c->Kill();
        }
    }
    void Complete() const {
        if (auto c = Core()) c->Complete();
    }
    void Pause() const {
        if (auto c = Resolve()) c->Pause();
    }
    void Play() const {
        if (auto c = Resolve()) c->Play();
    }

    // Alive: not killed, not completed-and-removed, target and owner alive.
    bool IsActive() const {
        auto c = Resolve();
        return c && c->IsActive();
    }
    // Active, not paused and not yet complete (a tween waiting for its delay counts as playing).
    bool IsPlaying() const {
        auto c = Resolve();
        return c && c->IsPlaying();
    }
    bool IsComplete() const {
        auto c = Resolve();
        return c && c->IsComplete();
    }
    float Duration(bool includeLoops = true) const {
        auto c = Resolve();
        return c ? static_cast<float>(c->Duration(includeLoops)) : 0.0f;
    }
    float Elapsed(bool includeLoops = true) const {
        auto c = Resolve();
        return c ? static_cast<float>(c->Elapsed(includeLoops)) : 0.0f;
    }
    int CompletedLoops() const {
        auto c = Resolve();
        return c ? c->CompletedLoops() : 0;
    }
    std::string Id() const {
        auto c = Resolve();
        return c ? c->Id() : std::string();
    }

    // The tween while it exists, else null.
    TweenCore* Resolve() const {
        TweenCore* core = TweenTable::Resolve(id_);
        if (core) core->LeaveFastStep();
        return core;
    }
    // The same, kept alive by the caller (for calls that run callbacks, which may drop the tween).
    TweenCoreRef<TweenCore> Core() const {
        auto c = Resolve();
        return c && c->Shared() ? TweenCoreRef<TweenCore>(c) : nullptr;
    }
    HandleId SlotId() const { return id_; }

protected:
    template <typename F>
    Self Set(F&& f) {
        if (auto c = Resolve()) f(*c);
        return static_cast<Self&>(*this);
    }
    void Bind(HandleId id) { id_ = id; }

    HandleId id_;
};

}  // namespace engine
