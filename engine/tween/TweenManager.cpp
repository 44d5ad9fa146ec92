#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
// How far ahead Settle asks for cores.
constexpr size_t kSettleAhead = 4;
}  // namespace

TweenManager::~TweenManager() {
    for (auto& core : tweens_) {
        if (!core) continue;
        core->LeaveFastStep();
        core->manager_ = nullptr;
    }
}

void TweenManager::Add(TweenCoreRef<TweenCore> core) {
    if (!core) return;
    const size_t index = tweens_.size();
    const uint32_t slot = core->SlotId().index;
    if (slot >= entryBySlot_.size()) entryBySlot_.resize(slot + 1);
    entryBySlot_[slot] = static_cast<uint32_t>(index);
    core->manager_ = this;
    general_.push_back(static_cast<uint32_t>(index));
    tweens_.push_back(std::move(core));
    fast_.emplace_back().slot = slot;
    if (index / 64 >= gameLook_.size()) {
        gameLook_.push_back(0);
        realLook_.push_back(0);
    }
    Mark(gameLook_, index);
}

uint32_t TweenManager::EntryOf(const TweenCore& core) const {
    // The entry a walk stands at needs no lookup (its ending tween is told from within its step).
    if (cursor_ < tweens_.size() && tweens_[cursor_].get() == &core) return static_cast<uint32_t>(cursor_);
    return entryBySlot_[core.SlotId().index];
}

void TweenManager::EntryEnded(const TweenCore& core) {
    const uint32_t index = EntryOf(core);
    // A fast step leaves first (every way to a kill hands it back); the rest is let go after the pass. An
    // entry on the general step is on the list the pass's end looks at already.
    const TweenFastStep& step = fast_[index];
    if (step.Fast()) return;
    Unmark(gameLook_, index);
    Unmark(realLook_, index);
    if (step.kind != TweenFastStep::Kind::General) general_.push_back(index);
}

void TweenManager::LeaveFastStep(TweenCore& core) {
    const uint32_t index = EntryOf(core);
    TweenFastStep& step = fast_[index];
    if (step.kind == TweenFastStep::Kind::Wait) {
        TweenFastWait& wait = WaitsOf(step.realTime).state[step.record];
        // Reached from a callback before the walk of its clock reached it: as it stood before the run.
        if (ranWaits_ && step.realTime == walkingRealTime_ && index > cursor_) wait.Untick();
    }
    const TweenFastClock& clock = ClockOf(step);
    core.position_ = clock.position;
    core.lastTime_ = clock.lastTime;
    if (step.kind == TweenFastStep::Kind::Move)
        moves_.Remove(step.record, fast_);
    else
        WaitsOf(step.realTime).Remove(step.record, fast_);
    step.kind = TweenFastStep::Kind::General;
    // The game-time pass looks at it from now on, also further on in a pass that is running; so does the
    // real-time pass for a real-time one, which meets it where it would have stepped it.
    Mark(gameLook_, index);
    if (step.realTime) Mark(realLook_, index);
    general_.push_back(index);
}

void TweenManager::Animate(float, float) {
    auto& time = World::Current().GetTime();
    const ObjectTable& objects = ObjectTable::Current();
    // Tweens made while this pass runs wait for the next frame.
    const size_t count = tweens_.size();
    const uint64_t changes = TweenCore::TimeBaseChanges();
    const double gameNow = time.GameTime();
    const uint64_t departures = objects.Departures();
    // Only a general step runs callbacks, which may take objects out of play or hand a fast step back
    // (which marks its entry): after each, held and the marks further on are read again.
    bool held = LinksHeld(objects);
    const FastArrays arrays = ArraysOf(false);
    RunWaits(false, gameNow, held, gameLook_);
    Walk(gameLook_, count, [&](size_t i) {
        // The lists may grow (and move) under a callback; the core itself stays put.
        const TweenFastStep& step = fast_[i];
        // A fast step runs nothing else: only what may run callbacks needs the cursor.
        if (step.Fast()) {
            if (step.realTime) return WalkOn::Next;
            if (Advance(step, arrays, gameNow, objects, held)) return WalkOn::Next;
            cursor_ = i;
            TweenCore* core = tweens_[i].get();
            core->LeaveFastStep();
            core->Step(gameNow);
        } else {
            if (step.kind == TweenFastStep::Kind::Dead) return WalkOn::Next;
            cursor_ = i;
            TweenCore* core = tweens_[i].get();
            // One that ended is let go after the pass (it told its entry).
            if (core->IsKilled() || core->IsNested()) return WalkOn::Next;
            if (core->GetTimeBase() != TimeBase::Game) {
                Mark(realLook_, i);
                return WalkOn::Next;
            }
            core->Step(gameNow);
        }
        AfterGeneralStep(i, objects, gameLook_);
        held = LinksHeld(objects);
        return WalkOn::Reread;
    });
    // Real time next, in the same order.
    StepRealMarked(count, time.RealTime(), objects, changes);
    ranWaits_ = false;
    if (waitsMarked_) {
        // Marks a run left on delayed calls that play on: the next runs tick them.
        for (const FastRecords<TweenFastWait>* waits : {&gameWaits_, &realWaits_}) {
            for (const uint32_t entry : waits->entries) {
                Unmark(gameLook_, entry);
                Unmark(realLook_, entry);
            }
        }
        waitsMarked_ = false;
    }
    Settle();
    // Each fast step found its links in play in this pass (or held them from the last one), and so did
    // each new one; unless an object left play meanwhile, the next pass needs not look again.
    heldTable_ = objects.Departures() == departures ? &objects : nullptr;
    heldDepartures_ = departures;
}

void TweenManager::RunWaits(bool realTime, double now, bool held, std::vector<uint64_t>& look) {
    walkingRealTime_ = realTime;
    cursor_ = 0;
    ranWaits_ = held;
    FastRecords<TweenFastWait>& waits = WaitsOf(realTime);
    if (!held) {
        // Links to check: the walk meets every delayed call of this clock in order and ticks it there.
        for (const uint32_t entry : waits.entries) Mark(look, entry);
        waitsMarked_ = true;
        return;
    }
    for (size_t k = 0; k < waits.state.size(); ++k) {
        if (waits.state[k].TickInRun(now)) continue;
        const uint32_t entry = waits.entries[k];
        Mark(look, entry);
        // The walk ends it, through its core: asked for now, while the run goes on.
        PrefetchCore(tweens_[entry].get());
    }
}

void TweenManager::AfterGeneralStep(size_t cursor, const ObjectTable& objects, std::vector<uint64_t>& look) {
    if (!ranWaits_ || LinksHeld(objects)) return;
    FastRecords<TweenFastWait>& waits = WaitsOf(walkingRealTime_);
    for (size_t k = 0; k < waits.state.size(); ++k) {
        if (waits.entries[k] <= cursor) continue;
        waits.state[k].Untick();
        Mark(look, waits.entries[k]);
    }
    waitsMarked_ = true;
    ranWaits_ = false;
}

void TweenManager::StepReal(size_t index, double now, const ObjectTable& objects) {
    const TweenFastStep& step = fast_[index];
    cursor_ = index;
    if (step.Fast()) {
        if (!step.realTime) return;
        if (Advance(step, ArraysOf(true), now, objects, LinksHeld(objects))) return;
        tweens_[index]->LeaveFastStep();
    } else if (step.kind == TweenFastStep::Kind::Dead) {
        return;
    }
    TweenCore* core = tweens_[index].get();
    if (core->IsKilled() || core->IsNested() || core->GetTimeBase() != TimeBase::Real) return;
    core->Step(now);
}

void TweenManager::StepRealMarked(size_t count, double now, const ObjectTable& objects, uint64_t changes) {
    bool held = LinksHeld(objects);
    RunWaits(true, now, held, realLook_);
    // The marks hold while no callback moved a tween to another clock; once one did, the rest of the pass
    // checks every tween, as a full pass would.
    if (TweenCore::TimeBaseChanges() != changes) {
        StepRealFrom(0, count, now, objects);
        return;
    }
    const FastArrays arrays = ArraysOf(true);
    Walk(realLook_, count, [&](size_t i) {
        // A fast step that stays on its way runs nothing else, so it changes no clock.
        const TweenFastStep& step = fast_[i];
        if (step.Fast() && step.realTime) {
            if (Advance(step, arrays, now, objects, held)) return WalkOn::Next;
            cursor_ = i;
            tweens_[i]->LeaveFastStep();
        }
        StepReal(i, now, objects);
        AfterGeneralStep(i, objects, realLook_);
        if (TweenCore::TimeBaseChanges() != changes) {
            StepRealFrom(i + 1, count, now, objects);
            return WalkOn::Stop;
        }
        held = LinksHeld(objects);
        return WalkOn::Reread;
    });
}

void TweenManager::StepRealFrom(size_t from, size_t count, double now, const ObjectTable& objects) {
    for (size_t i = from; i < count; ++i) {
        StepReal(i, now, objects);
        AfterGeneralStep(i, objects, realLook_);
    }
}

void TweenManager::Settle() {
    // In list order, as the tweens that died are let go in the order they were made.
    settling_.swap(general_);
    general_.clear();
    // Mostly in order already: new tweens come last.
    if (std::is_sorted(settling_.begin(), settling_.end())) {
        settling_.erase(std::unique(settling_.begin(), settling_.end()), settling_.end());
    } else {
        settleMarks_.assign((fast_.size() + 63) / 64, 0);
        for (const uint32_t i : settling_) Mark(settleMarks_, i);
        settling_.clear();
        Walk(settleMarks_, fast_.size(), [this](size_t i) {
            settling_.push_back(static_cast<uint32_t>(i));
            return WalkOn::Next;
        });
    }
    const ObjectTable& objects = ObjectTable::Current();
    const SlotTable<TweenCore*>& slots = TweenTable::Current();
    for (size_t k = 0; k < settling_.size(); ++k) {
        // The cores were last touched before the frame's other passes: asked for a few entries ahead, with
        // the slot a dying one releases.
        if (k + kSettleAhead < settling_.size()) {
            const uint32_t ahead = settling_[k + kSettleAhead];
            if (const TweenCore* core = tweens_[ahead].get()) {
                PrefetchCore(core);
                slots.Prefetch(fast_[ahead].slot);
            }
        }
        const uint32_t i = settling_[k];
        const TweenFastStep::Kind kind = fast_[i].kind;
        if (kind != TweenFastStep::Kind::General && kind != TweenFastStep::Kind::Slow) continue;
        TweenCore* core = tweens_[i].get();
        if (core->IsKilled() || core->IsNested()) {
            fast_[i].kind = TweenFastStep::Kind::Dead;
            MarkSettled(i);
            core->manager_ = nullptr;
            ++holes_;
            // Last: the core's end may run destructors of anything its callbacks held.
            TweenCoreRef<TweenCore> dying = std::move(tweens_[i]);
            continue;
        }
        if (kind == TweenFastStep::Kind::Slow) continue;
        TweenFastStep& step = fast_[i];
        if (core->IsGeneric()) {
            step.kind = TweenFastStep::Kind::Slow;
            MarkSettled(i);
            continue;
        }
        TweenFastMove move;
        TweenFastLinks links;
        if (!core->FillFastStep(step, move, links) || !links.Hold(objects, false)) {
            step.kind = TweenFastStep::Kind::General;
            general_.push_back(i);
            continue;
        }
        if (step.kind == TweenFastStep::Kind::Move) {
            step.record = moves_.Push(move, links, i);
        } else {
            TweenFastWait wait;
            wait.clock = move.clock;
            wait.end = TweenFastClock::EndOf(move.duration);
            step.record = WaitsOf(step.realTime).Push(wait, links, i);
        }
        core->fastOwner_ = this;
        MarkSettled(i);
    }
    settling_.clear();
    // The walks skip dead entries a word of marks at a time: entries may be three quarters holes.
    if (holes_ > 64 && holes_ > 3 * (tweens_.size() - holes_)) CloseUp();
}

void TweenManager::CloseUp() {
    size_t out = 0;
    general_.clear();
    FastRecords<TweenFastWait>& gameWaits = gameWaitsSpare_;
    FastRecords<TweenFastWait>& realWaits = realWaitsSpare_;
    FastRecords<TweenFastMove>& moves = movesSpare_;
    gameWaits.Clear();
    realWaits.Clear();
    moves.Clear();
    std::vector<uint64_t>& gameLook = gameLookSpare_;
    std::vector<uint64_t>& realLook = realLookSpare_;
    gameLook.assign(gameLook_.size(), 0);
    realLook.assign(realLook_.size(), 0);
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i]) continue;
        if (Marked(gameLook_, i)) Mark(gameLook, out);
        if (Marked(realLook_, i)) Mark(realLook, out);
        TweenFastStep step = fast_[i];
        const uint32_t entry = static_cast<uint32_t>(out);
        if (step.kind == TweenFastStep::Kind::Move) {
            step.record = moves.Push(moves_.state[step.record], moves_.links[step.record], entry);
        } else if (step.kind == TweenFastStep::Kind::Wait) {
            const FastRecords<TweenFastWait>& from = WaitsOf(step.realTime);
            step.record = (step.realTime ? realWaits : gameWaits)
                              .Push(from.state[step.record], from.links[step.record], entry);
        }
        if (out != i) tweens_[out] = std::move(tweens_[i]);
        fast_[out] = step;
        entryBySlot_[step.slot] = static_cast<uint32_t>(out);
        if (step.kind == TweenFastStep::Kind::General) general_.push_back(static_cast<uint32_t>(out));
        ++out;
    }
    tweens_.resize(out);
    fast_.resize(out);
    gameWaits_.Swap(gameWaits);
    realWaits_.Swap(realWaits);
    moves_.Swap(moves);
    gameLook.resize((out + 63) / 64);
    realLook.resize((out + 63) / 64);
    gameLook_.swap(gameLook);
    realLook_.swap(realLook);
    holes_ = 0;
}

template <typename Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    // Collect first: killing runs end actions, which may make or kill tweens.
    std::vector<TweenCoreRef<TweenCore>> hits;
    for (auto& top : tweens_) {
        if (!top || top->IsKilled() || top->IsNested()) continue;
        top->ForEach([&](TweenCore& c) {
            if (!c.IsKilled() && pred(c)) hits.emplace_back(&c);
        });
    }
    for (auto& c : hits) c->LeaveFastStep();
    for (auto& c : hits) {
        if (complete) c->Complete();
        c->Kill();
    }
    return static_cast<int>(hits.size());
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenCore& c) { return c.TargetIs(target); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const TweenCore& c) { return !c.Id().empty() && c.Id() == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore& c) { return !c.IsNested(); }, complete);
}

int TweenManager::CompleteByTarget(const Object* target) {
    if (!target) return 0;
    std::vector<TweenCoreRef<TweenCore>> hits;
    for (auto& top : tweens_)
        if (top && !top->IsKilled() && !top->IsNested() && top->TargetIs(target)) hits.push_back(top);
    for (auto& c : hits) {
        c->LeaveFastStep();
        c->Complete();
    }
    return static_cast<int>(hits.size());
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    bool found = false;
    for (auto& top : tweens_) {
        if (!top || top->IsKilled() || top->IsNested()) continue;
        top->ForEach([&](TweenCore& c) {
            if (!found && c.TargetIs(target) && c.IsPlaying()) found = true;
        });
        if (found) return true;
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const TweenCoreRef<TweenCore>& c) {
            return c && !c->IsKilled() && !c->IsNested() && c->LinksAlive();
        }));
}

}  // namespace engine
