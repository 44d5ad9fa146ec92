#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeBase.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenEnums.h"
#include "engine/tween/TweenTable.h"

namespace engine {

class SequenceCore;
class TweenCore;
class TweenManager;
struct TweenFastLinks;
struct TweenFastMove;
struct TweenFastStep;

// What a tween reads only when it starts, ends or reports: laid out ahead of the state every step reads,
// so that state and a typed core's own fields share a few cache lines. A crowd makes and drops dozens of
// tweens a frame, most with one callback or none: each callback is built only when it is set, so a tween
// reads and frees only the lines of the ones it has. The first line (after the core's own pointers) holds
// the count of shares, the flags and the id, which every start, end and free reads; the next one the start's
// clock and the completion, the callback most tweens have.
struct TweenCoreRareState {
    using Callback = std::function<void()>;
    enum CallbackSlot : uint8_t {
        kOnComplete,
        kOnStart,
        kOnUpdate,
        kOnStepComplete,
        kOnKill,
        kCallbackSlots
    };

    TweenCoreRareState() = default;
    ~TweenCoreRareState() {
        // Last slot first; most cores have one callback or none.
        for (unsigned set = callbacksSet_; set != 0;) {
            const int slot = 31 - __builtin_clz(set);
            set &= ~(1u << slot);
            CallbackAt(static_cast<CallbackSlot>(slot)).~Callback();
        }
    }
    TweenCoreRareState(const TweenCoreRareState&) = delete;
    TweenCoreRareState& operator=(const TweenCoreRareState&) = delete;

    bool HasCallback(CallbackSlot slot) const { return (callbacksSet_ >> slot) & 1; }
    Callback& CallbackAt(CallbackSlot slot) {
        return *std::launder(reinterpret_cast<Callback*>(callbackStore_[slot]));
    }
    // An empty callback clears the slot.
    void SetCallback(CallbackSlot slot, Callback cb) {
        if (HasCallback(slot)) {
            if (cb) {
                CallbackAt(slot) = std::move(cb);
                return;
            }
            CallbackAt(slot).~Callback();
            callbacksSet_ &= static_cast<uint8_t>(~(1u << slot));
        } else if (cb) {
            new (callbackStore_[slot]) Callback(std::move(cb));
            callbacksSet_ |= static_cast<uint8_t>(1u << slot);
        }
    }
    // Moves the callback out, leaving the slot clear.
    Callback TakeCallback(CallbackSlot slot) {
        Callback cb = std::move(CallbackAt(slot));
        SetCallback(slot, nullptr);
        return cb;
    }

    // Shares of the core (TweenCoreRef), and how the last one gives it back to its pool.
    uint32_t refs_ = 0;
    void (*free_)(TweenCore*) = nullptr;
    uint8_t callbacksSet_ = 0;  // one bit per slot
    bool relative_ = false;
    bool speedBased_ = false;
    bool autoKill_ = true;
    float delay_ = 0;
    std::string id_;
    double createdGame_ = 0;
    double createdReal_ = 0;
    double delayElapsed_ = 0;
    float speed_ = 0;  // the duration argument of a speed-based tween: units per second
    alignas(Callback) unsigned char callbackStore_[kCallbackSlots][sizeof(Callback)];
};

// The running state of one tween, sequence or delayed call. Callers never hold this directly: they get
// a `Tween` or `Sequence` handle, which stays safe to use after the tween has died. The manager keeps
// top-level cores alive; a sequence keeps its children alive.
//
// Timing: `position` is the time played since the start delay ended, over all loops. A tween reads its
// start value when it first plays (after its delay), so settings made right after creation (relative
// end, speed, delay) still apply.
class TweenCore : protected TweenCoreRareState {
public:
    using Callback = TweenCoreRareState::Callback;

    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Shares (see TweenCoreRef); MakeTweenCore sets how the last one frees the core.
    void Retain() { ++refs_; }
    void Release() {
        if (--refs_ == 0) free_(this);
    }
    // A core being destroyed has no share left, and gives none.
    bool Shared() const { return refs_ != 0; }
    void SetFree(void (*free)(TweenCore*)) { free_ = free; }

    // Settings. Delay, relative and speed-based have no effect once the tween has started.
    void SetEase(Ease ease, float overshootOrAmplitude, float period);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetRelative(bool relative);
    void SetSpeedBased(bool speedBased);
    void SetTimeBase(TimeBase base);
    void SetId(std::string id) { id_ = std::move(id); }
    void SetTarget(const Object* target);
    void SetOwner(const Object* owner);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }

    void SetOnStart(Callback cb) { SetCallback(kOnStart, std::move(cb)); }
    void SetOnUpdate(Callback cb) {
        SetCallback(kOnUpdate, std::move(cb));
        hasOnUpdate_ = HasCallback(kOnUpdate);
    }
    void SetOnStepComplete(Callback cb) { SetCallback(kOnStepComplete, std::move(cb)); }
    void SetOnComplete(Callback cb) { SetCallback(kOnComplete, std::move(cb)); }
    void SetOnKill(Callback cb) { SetCallback(kOnKill, std::move(cb)); }

    // Stops the tween where it stands; runs OnKill (unless the target or owner is already gone).
    void Kill();
    // Jumps to the end, firing the update and completion callbacks; an endless tween has no end and
    // is left alone. A tween inside a sequence is driven by the sequence and ignores this.
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool IsKilled() const { return killed_; }
    // A core the pass never steps from its own arrays (a generic tween or a sequence).
    bool IsGeneric() const { return kind_ == Kind::Generic; }
    const std::string& Id() const { return id_; }
    const Object* Target() const { return target_.Get(); }
    // Whether `object` is this tween's target (identity: a dead target's handle still names it).
    bool TargetIs(const Object* object) const { return object && target_.Id() == object->GetHandleId(); }
    TimeBase GetTimeBase() const { return timeBase_; }
    // Counts every change of the clock of a tween already stepped, so a pass can tell whether its list
    // of real-time tweens is still the list.
    static uint64_t TimeBaseChanges() { return timeBaseChanges_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    float Delay() const { return delay_; }
    // One pass, or every pass (infinite for endless loops).
    double Duration(bool includeLoops) const;
    double Elapsed(bool includeLoops) const;
    int CompletedLoops() const { return completedLoops_; }

    // The slot that `Tween` handles name; released when the core goes.
    HandleId SlotId() const { return slot_.Id(); }

    // Liveness of the target and owner (a pending destroy counts as gone).
    bool LinksAlive() const;

    // Takes the position and clock back from the tween pass's fast step, if it has them; every way into a
    // tween from outside the pass calls this first.
    void LeaveFastStep() {
        if (fastOwner_) LeaveFastStepNow();
    }

    // Manager side: one step of a top-level tween on its clock, now being that clock's time.
    void Step(double now);
    void SetCreationTimes(double gameTime, double realTime);

    // Sequence side.
    void AttachTo(SequenceCore* parent) {
        parent_ = parent;
        Ended();
    }
    // Time this tween spans inside a sequence (delay plus every pass; an endless tween counts one).
    double NestedSpan() const;
    // Moves a nested tween to `localTime` of its span (forward or back); callbacks fire going forward.
    void NestedGoto(double localTime);
    // Puts a started nested tween back at its start value without callbacks.
    virtual void Rewind();
    // Kills this tween and, for a sequence, its children; used when a sequence dies.
    virtual void KillTree(bool silent);
    // Visits this tween and every tween nested in it.
    virtual void ForEach(const std::function<void(TweenCore&)>& visit);

protected:
    // Cores the tween pass knows by type, so it steps them without a virtual call.
    enum class Kind : uint8_t { Generic, Transform, Interval };
    explicit TweenCore(Kind kind);

    // Reads the start value; returns false when there is nothing to animate any more.
    virtual bool Startup() = 0;
    // Sets the value at `loopTime` of one pass (already turned around for a backward yoyo pass);
    // `loopIndex` counts the passes before this one (incremental loops build on it).
    virtual void Apply(double loopTime, int loopIndex) = 0;
    // Speed-based tweens report the distance they cover in one pass.
    virtual double Distance() const { return 0; }

    // The eased fraction of one pass at loopTime.
    double EasedFraction(double loopTime) const {
        if (duration_ <= 0) return 1.0;
        double t = loopTime / duration_;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        // Linear stays in double precision, so a sequence's timeline meets its items on the right frame.
        if (Easing::Resolve(ease_) == Ease::Linear) return t;
        return Easing::Evaluate(ease_, static_cast<float>(t), overshoot_, period_);
    }
    // Where a pass stands at loopTime; an incremental loop counts on from the passes before it.
    double LoopFactor(double loopTime, int loopIndex) const {
        const double e = EasedFraction(loopTime);
        return loopType_ == LoopType::Incremental ? loopIndex + e : e;
    }
    double OnePass() const { return duration_; }
    // Called by Apply when the target died under it: the tween dies without callbacks.
    void KillSilently();
    // Killed from here on (callbacks aside), and its entry in the pass told.
    void MarkKilled();
    // The end action, taken out first: it runs once, whatever it reaches.
    void RunOnKill() {
        if (!HasCallback(kOnKill)) return;
        Callback cb = TakeCallback(kOnKill);
        cb();
    }
    // Whether the target and owner still live; when not, the tween dies without callbacks.
    bool StillLinked() {
        if (LinksAlive()) return true;
        KillSilently();
        return false;
    }
    bool LoopsEndless() const { return loops_ < 0; }

    SlotLease<TweenCore> slot_{TweenTable::Current(), this};
    // From here on, what every step reads.
    alignas(64) double duration_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;

    // For the constructors of the concrete cores.
    void InitDuration(float duration) {
        duration_ = duration > 0 ? duration : 0;
        speed_ = duration;
    }

private:
    friend class SequenceCore;
    friend class TweenManager;
    // The fast step of a plain running tween: false when this tween needs its general step.
    bool FillFastStep(TweenFastStep& entry, TweenFastMove& move, TweenFastLinks& links) const;
    void LeaveFastStepNow();
    bool StartIfNeeded();
    // linksChecked: the target and owner were found alive and no callback has run since.
    void Goto(double position, bool fireCallbacks, bool linksChecked = false);
    void ApplyAt(double loopTime, int loopIndex, bool linksChecked);
    // A step of a typed core that stays inside its current pass with nothing to report; false leaves it
    // to Goto.
    bool StepWithinPass(double position);
    // Started, past its delay, on its clock, neither paused nor complete.
    bool Running() const {
        return clockSet_ && started_ && delayDone_ && applied_ && !paused_ && !complete_;
    }
    bool Fire(CallbackSlot slot) { return !HasCallback(slot) || FireSet(CallbackAt(slot)); }
    // Killed or put into a sequence: the pass is told, so it steps the entry no more.
    void Ended();
    bool FireSet(const Callback& cb);
    double Total() const;

    // Beside the flags: the pass tells a killed or nested tween from one line of the core.
    SequenceCore* parent_ = nullptr;
    Kind kind_ = Kind::Generic;
    bool killed_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool paused_ = false;
    bool delayDone_ = false;
    bool applied_ = false;
    bool clockSet_ = false;
    bool hasOnUpdate_ = false;
    TimeBase timeBase_ = TimeBase::Game;
    int completedLoops_ = 0;
    unsigned generation_ = 0;
    float overshoot_;
    float period_ = 0;
    double lastTime_ = 0;
    double position_ = 0;

    // Handles to the target and owner (a component's object being asked to be destroyed takes the
    // component out of play too).
    Ref<Object> target_;
    Ref<Object> owner_;
    // While the tween pass steps this tween from its dense array: that pass.
    TweenManager* fastOwner_ = nullptr;
    // The pass this tween has an entry in, while it has one.
    TweenManager* manager_ = nullptr;

    inline static uint64_t timeBaseChanges_ = 0;
};

}  // namespace engine
