#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenCoreRef.h"
#include "engine/tween/TweenFastStep.h"

namespace engine {

class Object;

// Steps every running tween once per frame, after the routines: game-time tweens first, then
// real-time ones, each in creation order. A tween's first step counts from the moment it was made, so
// a tween made during Update plays from this frame's pass with no time elapsed, and one made outside a
// frame gets the whole next frame. Tweens made during the pass (from a callback) first play in the
// next frame's pass.
class TweenManager : public EngineSystem {
public:
    TweenManager() = default;
    ~TweenManager() override;

    void Animate(float gameDelta, float realDelta) override;
    // Before the animation, effect and sound systems, which see this frame's tweened values.
    SystemSlot Slot() const override { return SystemSlot::Tweens; }

    void Add(TweenCoreRef<TweenCore> core);
    // Each returns how many tweens it reached (nested ones included).
    int KillByTarget(const Object* target, bool complete);
    int KillById(std::string_view id, bool complete);
    int KillAll(bool complete);
    int CompleteByTarget(const Object* target);
    bool IsTweening(const Object* target) const;
    // Top-level tweens still alive (a sequence counts once).
    size_t ActiveCount() const;

private:
    friend class TweenCore;
    template <typename Pred>
    int KillWhere(Pred pred, bool complete);
    // After a pass: drops the tweens that died, gives the plain running ones their fast step.
    void Settle();
    void CloseUp();

    // The fast steps' state of one kind, each record's links and entry beside it. Dense: a record that
    // goes takes the last one's place, so a run over them meets no holes.
    template <typename Record>
    struct FastRecords {
        std::vector<Record> state;
        std::vector<TweenFastLinks> links;
        std::vector<uint32_t> entries;
        uint32_t Push(const Record& record, const TweenFastLinks& recordLinks, uint32_t entry) {
            state.push_back(record);
            links.push_back(recordLinks);
            entries.push_back(entry);
            return static_cast<uint32_t>(state.size() - 1);
        }
        // Drops `record`; the last record moves into its place and its entry is told (in `steps`).
        void Remove(uint32_t record, std::vector<TweenFastStep>& steps) {
            const size_t last = state.size() - 1;
            if (record != last) {
                state[record] = state[last];
                links[record] = links[last];
                entries[record] = entries[last];
                steps[entries[record]].record = record;
            }
            state.pop_back();
            links.pop_back();
            entries.pop_back();
        }
        void Clear() {
            state.clear();
            links.clear();
            entries.clear();
        }
        void Swap(FastRecords& other) {
            state.swap(other.state);
            links.swap(other.links);
            entries.swap(other.entries);
        }
    };
    // Where a pass finds the moves and one clock's delayed calls; it may keep them: only Settle moves them.
    struct FastArrays {
        TweenFastMove* moves;
        const TweenFastLinks* moveLinks;
        TweenFastWait* waits;
        const TweenFastLinks* waitLinks;
    };
    FastArrays ArraysOf(bool realTime) {
        FastRecords<TweenFastWait>& waits = WaitsOf(realTime);
        return {moves_.state.data(), moves_.links.data(), waits.state.data(), waits.links.data()};
    }
    // The fast step of an entry; false when the entry needs its general step. held: LinksHeld.
    static bool Advance(const TweenFastStep& step, const FastArrays& arrays, double now,
                        const ObjectTable& objects, bool held) {
        if (step.kind == TweenFastStep::Kind::Move)
            return arrays.moves[step.record].Advance(now, objects, held, arrays.moveLinks[step.record]);
        return arrays.waitLinks[step.record].Hold(objects, held) && arrays.waits[step.record].Tick(now);
    }
    FastRecords<TweenFastWait>& WaitsOf(bool realTime) { return realTime ? realWaits_ : gameWaits_; }
    // Every fast step's target and owner were found in play, and no object has left play since.
    bool LinksHeld(const ObjectTable& objects) const {
        return heldTable_ == &objects && heldDepartures_ == objects.Departures();
    }
    // Which entries each clock's pass looks at, one bit per entry (see gameLook_).
    static void Mark(std::vector<uint64_t>& bits, size_t index) { bits[index / 64] |= uint64_t{1} << (index % 64); }
    static void Unmark(std::vector<uint64_t>& bits, size_t index) {
        bits[index / 64] &= ~(uint64_t{1} << (index % 64));
    }
    static bool Marked(const std::vector<uint64_t>& bits, size_t index) {
        return (bits[index / 64] >> (index % 64)) & 1;
    }
    // The marks of the word holding `index`, above it, as they stand now.
    static uint64_t MarkedAbove(const std::vector<uint64_t>& bits, size_t index) {
        return bits[index / 64] & ~((uint64_t{2} << (index % 64)) - 1);
    }
    // What a walk does after an entry: go on, read the marks further on again (after a general step, which
    // may mark entries), or stop.
    enum class WalkOn : uint8_t { Next, Reread, Stop };
    // Visits the entries marked in `bits` below `count`, in order; visit(index) says how to go on.
    template <typename Visit>
    static void Walk(const std::vector<uint64_t>& bits, size_t count, Visit visit) {
        for (size_t word = 0; word * 64 < count; ++word) {
            for (uint64_t rest = bits[word]; rest != 0;) {
                const size_t index = word * 64 + static_cast<size_t>(__builtin_ctzll(rest));
                if (index >= count) break;
                rest &= rest - 1;
                const WalkOn on = visit(index);
                if (on == WalkOn::Stop) return;
                if (on == WalkOn::Reread) rest = MarkedAbove(bits, index);
            }
        }
    }
    // Where entry `index` settled: what each pass looks at.
    void MarkSettled(size_t index) {
        const TweenFastStep& step = fast_[index];
        if (step.kind == TweenFastStep::Kind::Wait || step.kind == TweenFastStep::Kind::Dead) {
            // A delayed call is ticked by its clock's run, and the walk meets it when it ends.
            Unmark(gameLook_, index);
            Unmark(realLook_, index);
        } else if (step.Fast() && step.realTime) {
            Unmark(gameLook_, index);
            Mark(realLook_, index);
        } else if (step.Fast()) {
            Mark(gameLook_, index);
            Unmark(realLook_, index);
        } else {
            Mark(gameLook_, index);
        }
    }
    TweenFastClock& ClockOf(const TweenFastStep& step) {
        return step.kind == TweenFastStep::Kind::Move ? moves_.state[step.record].clock
                                                      : WaitsOf(step.realTime).state[step.record].clock;
    }
    void StepReal(size_t index, double now, const ObjectTable& objects);
    // Asks for the lines of a core that is about to be read (what a step's checks and the destructor read).
    // Inline: a call that only prefetches counts as one without effect, and the compiler drops it.
    [[gnu::always_inline]] static void PrefetchCore(const TweenCore* core) {
        if (!core) return;
        const char* p = reinterpret_cast<const char*>(core);
        constexpr size_t kLines = (sizeof(TweenCore) + 63) / 64;
        // With the first line of what a typed core adds.
        for (size_t line = 0; line <= kLines; ++line) __builtin_prefetch(p + 64 * line, 1);
    }
    // Where a tween of this pass has its entry.
    uint32_t EntryOf(const TweenCore& core) const;
    // A tween of this pass was killed or put into a sequence: the pass steps its entry no more, and lets
    // it go after the pass.
    void EntryEnded(const TweenCore& core);
    // Ticks the delayed calls of one clock in a run (see TweenFastWait); the ones that end are marked in
    // `look`, for the pass to meet in order. With links not held, marks them all instead.
    void RunWaits(bool realTime, double now, bool held, std::vector<uint64_t>& look);
    // After a general step of entry `cursor`: when an object left play, the run's delayed calls further on
    // are handed back untouched, for the pass to meet and check in order.
    void AfterGeneralStep(size_t cursor, const ObjectTable& objects, std::vector<uint64_t>& look);
    // The real-time pass over the entries it looks at, below `count`; changes: the clock changes counted
    // when the pass began.
    void StepRealMarked(size_t count, double now, const ObjectTable& objects, uint64_t changes);
    // The real-time pass from index `from` on, every tween checked.
    void StepRealFrom(size_t from, size_t count, double now, const ObjectTable& objects);
    // Gives a tween's position and clock back to it; its entry goes to the general step.
    void LeaveFastStep(TweenCore& core);

    // In creation order; null where a tween died, until the list closes up.
    std::vector<TweenCoreRef<TweenCore>> tweens_;
    // One per entry of tweens_, in the same order: the fast step, or what the entry needs instead.
    std::vector<TweenFastStep> fast_;
    // The fast steps' state by kind: in list order when the list closes up, then as steps are taken up; a
    // record that goes takes the last one's place.
    FastRecords<TweenFastWait> gameWaits_;
    FastRecords<TweenFastWait> realWaits_;
    FastRecords<TweenFastMove> moves_;
    // Where the arrays are rebuilt when they close up, kept to be used again.
    FastRecords<TweenFastWait> gameWaitsSpare_;
    FastRecords<TweenFastWait> realWaitsSpare_;
    FastRecords<TweenFastMove> movesSpare_;
    // By tween slot index: where a tween's entry is in the lists, while it has one.
    std::vector<uint32_t> entryBySlot_;
    // Entries on the general step (every one of them; some maybe twice) and ended slow ones, which the
    // pass's end looks at again.
    std::vector<uint32_t> general_;
    std::vector<uint32_t> settling_;
    // One bit per entry: puts the entries to settle in list order (and once each) without a sort.
    std::vector<uint64_t> settleMarks_;
    size_t holes_ = 0;
    // Where LinksHeld stands: the object table and its departures when the links were last all found.
    const ObjectTable* heldTable_ = nullptr;
    uint64_t heldDepartures_ = 0;
    // The clock whose entries are walked, and the entry the walk stands at when it runs a general step
    // (whose callbacks may reach entries further on).
    bool walkingRealTime_ = false;
    size_t cursor_ = 0;
    // While the walk goes: its clock's run ticked the delayed calls (links were held) and did not hand them
    // back since, so one reached further on is handed back as it stood before the run.
    bool ranWaits_ = false;
    // Delayed calls that play on got marks (links not held, or a run handed back): cleared after the pass.
    bool waitsMarked_ = false;
    // One bit per entry. gameLook_: the game-time pass looks at it (a game-time move, or any entry without
    // a fast step, whose clock the pass reads from the tween). realLook_: the real-time pass looks at it
    // (a real-time move, one that had a real-time fast step and left, or a tween the game-time pass found
    // on real time); a bit left over from an earlier pass only costs a look, as the real-time step checks
    // the clock. Delayed calls with a fast step are ticked by their clock's run and marked only to end.
    std::vector<uint64_t> gameLook_;
    std::vector<uint64_t> realLook_;
    std::vector<uint64_t> gameLookSpare_;
    std::vector<uint64_t> realLookSpare_;
};

}  // namespace engine
