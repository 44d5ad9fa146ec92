/*
 * Builds a timeline of tweens and callbacks, then plays it by moving a playhead and sending each
 * nested tween to its own local time. Building is allowed only until the sequence starts or is
 * killed. Apply turns loop time into a timeline position and handles the change between passes,
 * while MoveTo does the work in either direction. Callbacks can kill or change the sequence while
 * it is being walked, so the walk checks for that after running an item.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Absorbs rounding in summed times, so an item sitting exactly at the playhead is not missed.
constexpr double kTimeSlack = 1e-6;

bool ValidTime(double t) {
    return std::isfinite(t) && t >= 0;
}
}  // namespace

SequenceCore::SequenceCore() {
    // A sequence plays its timeline evenly unless asked otherwise.
    ease_ = Ease::Linear;
}

bool SequenceCore::CanAdd(const TweenCoreRef<TweenCore>& tween) const {
    if (killed_ || started_) {
        Log::Warning("A tween can only be added to a sequence before the sequence starts playing.");
        return false;
    }
    if (!tween || tween.get() == this || tween->killed_) return false;
    if (tween->parent_ || tween->started_) {
        Log::Warning("A tween that already plays, or that is in a sequence, can't be added to a sequence.");
        return false;
    }
    // Refuses a sequence that already contains this one, since the parent links would then form a
    // ring.
    for (const SequenceCore* p = this; p; p = p->parent_)
        if (p == tween.get()) return false;
    return true;
}

void SequenceCore::AddTween(double atTime, const TweenCoreRef<TweenCore>& tween) {
    if (tween->loops_ < 0) Log::Warning("An endless tween inside a sequence plays one pass.");
    tween->AttachTo(this);
    Item item;
    item.tween = tween;
    item.at = atTime;
    items_.push_back(std::move(item));
    lastInsert_ = atTime;
    // The timeline only ever grows: a tween spanning 3 seconds placed at 2 stretches a length of 4
    // to 5, while one ending earlier leaves it alone.
    duration_ = std::max(duration_, atTime + tween->NestedSpan());
}

bool SequenceCore::Append(const TweenCoreRef<TweenCore>& tween) {
    if (!CanAdd(tween)) return false;
    AddTween(duration_, tween);
    return true;
}

bool SequenceCore::Join(const TweenCoreRef<TweenCore>& tween) {
    if (!CanAdd(tween)) return false;
    AddTween(lastInsert_, tween);
    return true;
}

bool SequenceCore::Insert(double atTime, const TweenCoreRef<TweenCore>& tween) {
    if (!ValidTime(atTime) || !CanAdd(tween)) return false;
    AddTween(atTime, tween);
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (killed_ || started_ || !ValidTime(seconds)) return false;
    // An interval adds no item, only length. After one second is appended to a length of 2, Join
    // starts at 2 and Append at 3.
    lastInsert_ = duration_;
    duration_ += seconds;
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (killed_ || started_ || !ValidTime(seconds)) return false;
    for (auto& item : items_) item.at += seconds;
    // The new gap counts as the last addition, so a following Join starts at the very beginning.
    lastInsert_ = 0;
    duration_ += seconds;
    return true;
}

bool SequenceCore::AppendCallback(Callback callback) {
    if (killed_ || started_ || !callback) return false;
    Item item;
    item.callback = std::move(callback);
    item.at = duration_;
    lastInsert_ = duration_;
    items_.push_back(std::move(item));
    return true;
}

bool SequenceCore::InsertCallback(double atTime, Callback callback) {
    if (killed_ || started_ || !callback || !ValidTime(atTime)) return false;
    Item item;
    item.callback = std::move(callback);
    item.at = atTime;
    lastInsert_ = atTime;
    items_.push_back(std::move(item));
    duration_ = std::max(duration_, atTime);
    return true;
}

bool SequenceCore::Startup() {
    return true;
}

void SequenceCore::Apply(double loopTime, int loopIndex) {
    double target = duration_ > 0 ? EasedFraction(loopTime) * duration_ : 0;
    // Easings that overshoot would otherwise push the playhead off the timeline.
    target = std::clamp(target, 0.0, duration_);
    // Remembered so that a kill or a new generation caused by a callback ends this step before it
    // touches newer state.
    const unsigned gen = generation_;
    if (loopIndex != playheadLoop_) {
        // Finish the pass we were in where it ends for its direction, then start the next one.
        const bool wasBackward = loopType_ == LoopType::Yoyo && playheadLoop_ % 2 == 1;
        MoveTo(wasBackward ? 0 : duration_);
        if (killed_ || gen != generation_) return;
        // Other loop types jump back to the start, so tweens are rewound and callbacks armed
        // again. A yoyo just turns round where it stands.
        if (loopType_ != LoopType::Yoyo) {
            RewindChildren();
            playhead_ = 0;
            for (auto& item : items_) item.fired = false;
        }
        playheadLoop_ = loopIndex;
    }
    MoveTo(target);
}

void SequenceCore::MoveTo(double time) {
    const double from = playhead_;
    playhead_ = time;
    const unsigned gen = generation_;
    // A move of zero length counts as forward, which lets a callback at time 0 run on the first
    // step.
    if (time >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.at > time + kTimeSlack) continue;
            if (item.tween) {
                TweenCore& t = *item.tween;
                // Skips tweens that were already over before this move; one that ends within it
                // still gets its final step.
                if (t.complete_ && item.at + t.NestedSpan() < from - kTimeSlack) continue;
                // Keeps the tween alive through the call even if the item lets go of it meanwhile.
                auto keep = item.tween;
                t.NestedGoto(time - item.at);
            } else {
                if (item.fired) continue;
                // Set before the call, so a nested move made by the callback can't run it twice.
                // The copy below keeps the function alive while it runs.
                item.fired = true;
                Callback cb = item.callback;
                cb();
            }
            if (killed_ || gen != generation_) return;
        }
    } else {
        // Backward (a yoyo pass): latest first, so the earliest tween of a shared value has the last word.
        for (size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (item.tween) {
                if (item.at > from + kTimeSlack) continue;
                auto keep = item.tween;
                // The local time can be negative: moving from 3 to 1 sends a tween placed at 2 to
                // -1, which is before its start.
                item.tween->NestedGoto(time - item.at);
                if (killed_ || gen != generation_) return;
            } else if (item.at > time + kTimeSlack) {
                // Callbacks don't run on the way back; those passed are only armed for the next
                // forward pass.
                item.fired = false;
            }
        }
    }
}

void SequenceCore::RewindChildren() {
    // Last to first, so that where tweens share a value the earliest one restores it last.
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween) items_[i].tween->Rewind();
}

void SequenceCore::Rewind() {
    if (killed_ || !started_ || !applied_) return;
    RewindChildren();
    playhead_ = 0;
    playheadLoop_ = 0;
    for (auto& item : items_) item.fired = false;
    position_ = 0;
    complete_ = false;
    completedLoops_ = 0;
}

void SequenceCore::KillTree(bool silent) {
    if (killed_) return;
    // Marked before the children are killed, so a call that comes back here returns at once. The
    // sequence's own kill callback runs last.
    MarkKilled();
    for (auto& item : items_)
        if (item.tween) item.tween->KillTree(silent || !item.tween->LinksAlive());
    if (!silent) RunOnKill();
}

void SequenceCore::ForEach(const std::function<void(TweenCore&)>& visit) {
    visit(*this);
    for (auto& item : items_)
        if (item.tween) item.tween->ForEach(visit);
}

bool SequenceCore::Contains(const TweenCore* tween) const {
    for (const auto& item : items_) {
        if (!item.tween) continue;
        if (item.tween.get() == tween) return true;
        if (auto* s = dynamic_cast<const SequenceCore*>(item.tween.get()); s && s->Contains(tween))
            return true;
    }
    return false;
}

// One killed or unlinked sequence anywhere up the chain makes all those nested in it inactive.
bool SequenceCore::ChainActive() const {
    if (killed_ || !LinksAlive()) return false;
    return !parent_ || parent_->ChainActive();
}

bool SequenceCore::ChainPlaying() const {
    if (!ChainActive() || complete_) return false;
    // Only the outermost sequence's pause counts; a nested one follows its parent.
    if (parent_) return parent_->ChainPlaying();
    return !paused_;
}

}  // namespace engine
