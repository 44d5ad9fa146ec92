/*
 * Carries one tween along its timeline, from its delay and start through its passes to completion
 * or death. Step turns a clock reading into elapsed time, uses up the delay, starts the tween and
 * moves the position, through StepWithinPass when a typed core stays inside its pass and through
 * Goto otherwise. Complete, Rewind and a sequence's NestedGoto also end in Goto, which sets the
 * value first and then runs callbacks. Moves and kills bump generation_, so code that has just run
 * a callback can tell that its own step is out of date and stop.
 */
#include "engine/tween/TweenCore.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Easing.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TransformTweenCore.h"
#include "engine/tween/TweenFastStep.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Float durations against summed double frame times: 0.2f is a hair above 12 frames of 1/60.
constexpr double kEndSlack = TweenFastClock::kEndSlack;

// A link that names nothing holds; one to an object that died or was asked to be destroyed does not.
bool LinkAlive(const Ref<Object>& link) {
    // Generation 0 marks a link that was never set, so a tween without a target or owner is not
    // taken for one whose object died.
    return link.Id().generation == 0 || ObjectTable::Current().InPlay(link.Id());
}

}  // namespace

TweenCore::TweenCore() : overshoot_(Easing::kDefaultOvershoot) {}

TweenCore::TweenCore(Kind kind) : kind_(kind), overshoot_(Easing::kDefaultOvershoot) {}

TweenCore::~TweenCore() = default;

// Allowed at any time: the value is worked out from the position at each step, so a change in
// mid-tween shows at the next step and can make the value jump to the new curve.
void TweenCore::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    ease_ = ease;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
}

void TweenCore::SetDelay(float seconds) {
    if (started_ || delayDone_) return;
    // Negative, infinite and NaN delays all become 0.
    delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (complete_) return;
    // Any negative count is stored as -1, for endless, and 0 means one pass: -5 gives -1, 0 gives
    // 1, 3 stays 3.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    if (started_ && duration_ <= 0 && loops_ < 0) loops_ = 1;  // endless passes of nothing never end
    loopType_ = type;
}

void TweenCore::SetRelative(bool relative) {
    if (!started_) relative_ = relative;
}

void TweenCore::SetSpeedBased(bool speedBased) {
    if (!started_) speedBased_ = speedBased;
}

void TweenCore::SetTimeBase(TimeBase base) {
    if (base == timeBase_) return;
    timeBase_ = base;
    // A tween not stepped yet is met by the pass on the clock it has then: no pass's list changes.
    if (clockSet_) {
        ++timeBaseChanges_;
        auto& t = World::Current().GetTime();
        // The last time must be on the new clock, or the next step would count the gap between the
        // clocks as play: game time 10 and real time 50 would skip 40 seconds.
        lastTime_ = base == TimeBase::Game ? t.GameTime() : t.RealTime();
    }
}

void TweenCore::SetTarget(const Object* target) {
    target_ = Ref<Object>(const_cast<Object*>(target));
}

void TweenCore::SetOwner(const Object* owner) {
    owner_ = Ref<Object>(const_cast<Object*>(owner));
}

void TweenCore::SetCreationTimes(double gameTime, double realTime) {
    createdGame_ = gameTime;
    createdReal_ = realTime;
}

bool TweenCore::LinksAlive() const {
    return LinkAlive(target_) && LinkAlive(owner_);
}

bool TweenCore::IsActive() const {
    if (killed_ || !LinksAlive()) return false;
    return !parent_ || parent_->ChainActive();
}

bool TweenCore::IsPlaying() const {
    if (!IsActive() || complete_) return false;
    // A nested tween's own pause flag is not looked at; the chain of sequences above it decides.
    if (parent_) return parent_->ChainPlaying();
    return !paused_;
}

double TweenCore::Total() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

double TweenCore::Duration(bool includeLoops) const {
    return includeLoops ? Total() : duration_;
}

// With 1-second passes, position 2.5 gives 0.5 within the pass. A complete tween reports the full
// pass, as the remainder at position 3 would be 0. A zero duration returns early and avoids the
// division.
double TweenCore::Elapsed(bool includeLoops) const {
    if (includeLoops || duration_ <= 0) return position_;
    if (complete_) return duration_;
    return position_ - std::floor(position_ / duration_) * duration_;
}

double TweenCore::NestedSpan() const {
    return delay_ + duration_ * (loops_ < 0 ? 1 : loops_);
}

// False means the callback killed or moved this tween, so the caller must drop the rest of its
// step.
bool TweenCore::FireSet(const Callback& cb) {
    const unsigned gen = generation_;
    // A copy: the callback may replace itself.
    Callback copy = cb;
    copy();
    return !killed_ && gen == generation_;
}

void TweenCore::KillSilently() {
    if (killed_) return;
    MarkKilled();
}

// The flag is set before OnKill runs, so a Kill from inside that callback returns at once. The new
// generation stops a Goto that is still under way.
void TweenCore::MarkKilled() {
    killed_ = true;
    ++generation_;
    Ended();
}

void TweenCore::Ended() {
    if (manager_) manager_->EntryEnded(*this);
}

void TweenCore::Kill() {
    if (killed_) return;
    if (!LinksAlive()) {
        KillTree(true);
        return;
    }
    KillTree(false);
}

void TweenCore::KillTree(bool silent) {
    if (killed_) return;
    MarkKilled();
    if (!silent) RunOnKill();
}

void TweenCore::ForEach(const std::function<void(TweenCore&)>& visit) {
    visit(*this);
}

bool TweenCore::StartIfNeeded() {
    if (started_) return true;
    // Set before Startup and OnStart, so a call that comes back in from either does not start the
    // tween twice.
    started_ = true;
    if (!LinksAlive() || !Startup()) {
        KillSilently();
        return false;
    }
    // Runs after Startup has read the start value. A distance of 10 at speed 5 lasts 2 seconds; a
    // speed that is zero, negative or not finite gives duration 0.
    if (speedBased_) {
        const double distance = Distance();
        duration_ = speed_ > 0 && std::isfinite(speed_) ? distance / speed_ : 0;
        if (!std::isfinite(duration_)) duration_ = 0;
    }
    if (duration_ <= 0 && loops_ < 0) loops_ = 1;  // an endless loop of nothing would never end a frame
    return Fire(kOnStart);
}

void TweenCore::ApplyAt(double loopTime, int loopIndex, bool linksChecked) {
    switch (kind_) {
        case Kind::Transform:
            static_cast<TransformTweenCore*>(this)->ApplyValue(loopTime, loopIndex, linksChecked);
            return;
        case Kind::Interval:
            return;  // a delayed call changes nothing
        case Kind::Generic:
            Apply(loopTime, loopIndex);
            return;
    }
}

void TweenCore::Goto(double position, bool fireCallbacks, bool linksChecked) {
    const double total = Total();
    if (position < 0) position = 0;
    // A position within the slack of the end counts as the end. An endless tween's total is
    // infinite, so a finite position never gets there.
    if (position >= total - kEndSlack) position = total;
    ++generation_;
    const unsigned gen = generation_;

    const bool reachesEnd = position >= total;
    int loopIndex;
    double loopTime;
    if (duration_ <= 0) {
        loopIndex = loops_ > 0 ? loops_ - 1 : 0;
        loopTime = 0;
    } else if (reachesEnd) {
        // The end belongs to the last pass at its full time. For three passes of 2 seconds,
        // position 6 is pass 2 at time 2, not pass 3 at time 0.
        loopIndex = loops_ - 1;
        loopTime = duration_;
    } else {
        // With 2-second passes, position 5 is pass 2 at time 1. The cap keeps the cast within int
        // on a very long endless tween.
        const double passes = std::floor(position / duration_);
        loopIndex = passes > std::numeric_limits<int>::max() - 1 ? std::numeric_limits<int>::max() - 1
                                                                 : static_cast<int>(passes);
        loopTime = position - passes * duration_;
    }
    // Odd yoyo passes run backward: 0.5 into a 2-second pass applies the value at 1.5.
    const bool backward = loopType_ == LoopType::Yoyo && (loopIndex % 2) == 1;
    const double applied = backward ? duration_ - loopTime : loopTime;

    const int before = completedLoops_;
    // Stored before the value is applied and callbacks run, so whatever they call sees the new
    // position.
    position_ = position;
    completedLoops_ = reachesEnd ? loops_ : loopIndex;
    applied_ = true;
    ApplyAt(applied, loopIndex, linksChecked);
    if (killed_ || gen != generation_) return;
    // Marked before the callbacks run, so a Complete() from one of them has nothing left to do.
    const bool justCompleted = reachesEnd && !complete_;
    complete_ = reachesEnd;
    if (!fireCallbacks) return;
    if (!Fire(kOnUpdate)) return;
    // One call for each pass finished by this move: a long step from 0 to 3 completed passes fires
    // three times. Moving back fires none.
    for (int i = before; i < completedLoops_; ++i)
        if (!Fire(kOnStepComplete)) return;
    if (justCompleted) {
        if (!Fire(kOnComplete)) return;
        // A nested tween is kept, since its sequence may still move it back.
        if (autoKill_ && !parent_) Kill();
    }
}

bool TweenCore::FillFastStep(TweenFastStep& entry, TweenFastMove& move, TweenFastLinks& links) const {
    if (kind_ == Kind::Generic || !Running() || killed_ || hasOnUpdate_ || loops_ != 1 ||
        loopType_ == LoopType::Incremental || parent_ || duration_ <= 0 || position_ >= duration_ - kEndSlack)
        return false;
    TweenFastClock& clock = move.clock;
    links.link0 = target_.Id();
    links.link1 = owner_.Id();
    // A missing link copies the other, so both ids name something. With neither set, the tween
    // stays on the general step.
    if (links.link0.generation == 0) links.link0 = links.link1;
    if (links.link1.generation == 0) links.link1 = links.link0;
    if (links.link0.generation == 0) return false;
    if (kind_ == Kind::Transform) {
        if (!static_cast<const TransformTweenCore*>(this)->FillFastStep(move)) return false;
        entry.kind = TweenFastStep::Kind::Move;
    } else {
        entry.kind = TweenFastStep::Kind::Wait;
    }
    clock.position = position_;
    clock.lastTime = lastTime_;
    move.duration = duration_;
    links.ease = ease_;
    move.curve = TweenFastMove::CurveOf(ease_);
    move.overshoot = overshoot_;
    links.period = period_;
    entry.realTime = timeBase_ != TimeBase::Game;
    return true;
}

void TweenCore::LeaveFastStepNow() {
    TweenManager* owner = fastOwner_;
    // Cleared before the call, so a LeaveFastStep reached from inside it does nothing.
    fastOwner_ = nullptr;
    owner->LeaveFastStep(*this);
}

void TweenCore::Step(double now) {
    // While fastOwner_ is set the pass holds the current position and clock, so stepping from the
    // fields here would use old values.
    assert(!fastOwner_);
    if (killed_) return;
    if (!LinksAlive()) {
        KillTree(true);
        return;
    }
    if (Running() && kind_ != Kind::Generic && !hasOnUpdate_) {
        // A typed core on its way: Goto's arithmetic without its dispatch, unless a pass ends.
        double delta = now - lastTime_;
        lastTime_ = now;
        if (delta < 0) delta = 0;
        const double position = position_ + delta;
        if (!StepWithinPass(position)) Goto(position, true, true);
        return;
    }
    if (!clockSet_) {
        clockSet_ = true;
        // The clock starts at creation, so time between creation and the first step counts toward
        // the delay or play.
        lastTime_ = timeBase_ == TimeBase::Game ? createdGame_ : createdReal_;
    }
    double delta = now - lastTime_;
    // Updated even while paused, so paused time is dropped and not played all at once on resuming.
    lastTime_ = now;
    if (delta < 0) delta = 0;
    if (paused_ || complete_) return;
    if (!delayDone_) {
        delayElapsed_ += delta;
        if (delayElapsed_ + kEndSlack < delay_) return;
        delayDone_ = true;
        // Time beyond the delay goes into play: a delay of 0.5 with 0.51 elapsed starts 0.01 in.
        delta = delayElapsed_ - delay_;
        if (delta < 0) delta = 0;
    }
    if (!started_) {
        // The start runs OnStart, which may reach anything: the step checks everything again. Without one,
        // a typed core's first step inside its first pass is the arithmetic of the steps after it.
        const bool quietStart = !HasCallback(kOnStart) && kind_ != Kind::Generic && !hasOnUpdate_;
        if (!StartIfNeeded()) return;
        if (quietStart && StepWithinPass(position_ + delta)) return;
        Goto(position_ + delta, true);
        return;
    }
    Goto(position_ + delta, true, true);
}

bool TweenCore::StepWithinPass(double position) {
    // Goto's arithmetic for a position before the end, in a pass that already began.
    if (duration_ <= 0 || position >= Total() - kEndSlack) return false;
    const double q = position / duration_;
    double passes = 0;
    int loopIndex = 0;
    if (q >= 1) {
        passes = std::floor(q);
        loopIndex = passes > std::numeric_limits<int>::max() - 1 ? std::numeric_limits<int>::max() - 1
                                                                 : static_cast<int>(passes);
    }
    // Entering another pass has callbacks to report, so that step is left to Goto.
    if (loopIndex != completedLoops_) return false;
    const double loopTime = position - passes * duration_;
    ++generation_;
    position_ = position;
    applied_ = true;
    if (kind_ == Kind::Transform) {
        const bool backward = loopType_ == LoopType::Yoyo && (loopIndex % 2) == 1;
        static_cast<TransformTweenCore*>(this)->ApplyValue(backward ? duration_ - loopTime : loopTime, loopIndex,
                                                           true);
    }
    return true;
}

void TweenCore::Complete() {
    if (killed_ || parent_ || complete_ || loops_ < 0) return;
    if (!LinksAlive()) {
        KillTree(true);
        return;
    }
    // Completing skips whatever is left of the delay, but the tween must still start, to read its
    // start value.
    delayDone_ = true;
    if (!StartIfNeeded()) return;
    if (loops_ < 0) return;  // speed-based start may not change this, but stay safe
    Goto(Total(), true);
}

void TweenCore::NestedGoto(double localTime) {
    if (killed_) return;
    if (!LinksAlive()) {
        KillTree(true);
        return;
    }
    double t = localTime - delay_;
    if (t < 0 && t > -kEndSlack) t = 0;
    if (t < 0) {
        // Not reached yet going forward; going back past its start puts it at its start value.
        if (!started_ || !applied_ || position_ <= 0) return;
        t = 0;
    }
    if (!StartIfNeeded()) return;
    const double total = loops_ < 0 ? duration_ : Total();
    if (t > total) t = total;
    // Nothing moved, so callbacks are not fired again. At the end this holds only once the tween
    // is marked complete.
    if (applied_ && t == position_ && (complete_ || t < total)) return;
    if (loops_ < 0 && t >= total) {
        // An endless tween inside a sequence plays one pass.
        const int saved = loops_;
        // One loop for the length of this call gives Goto a finite total, so the pass can
        // complete; the endless count is put back after.
        loops_ = 1;
        Goto(t, true);
        loops_ = saved;
        return;
    }
    Goto(t, true);
}

void TweenCore::Rewind() {
    if (killed_ || !started_ || !applied_) return;
    if (!LinksAlive()) {
        KillTree(true);
        return;
    }
    Goto(0, false);
    // For a zero-length tween position 0 is also the end, so Goto marks it complete; clearing both
    // fields lets it play again.
    complete_ = false;
    completedLoops_ = 0;
}

}  // namespace engine
