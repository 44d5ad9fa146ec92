/*
 * Checks tween sequences by building timelines, advancing the game clock and comparing values,
 * durations and a log of named events. Mark and Value from the fixture feed that log, with times
 * written as frame numbers, so one list shows both order and timing. The tests cover building the
 * timeline, looping, nesting, and the ways in which a sequence or one of its children can end
 * early.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServiceObject.h"

using namespace engine;

namespace {

class SequenceTest : public testing_support::EngineTest {
protected:
    static void Run(double seconds) { World::Current().RunFor(seconds); }

    // Records "name@frame" so timings read as whole frames at 60 fps.
    std::function<void()> Mark(std::string name) {
        // The callback writes to the fixture's event list, so it must not run after the fixture is
        // gone. Rounding hides small clock errors: 0.25 s x 60 gives frame 15.
        return [this, name = std::move(name)] {
            events.push_back(name + "@" +
                             std::to_string(static_cast<long>(std::lround(Time::GameTime() * 60))));
        };
    }
    // The tween reads and writes v by reference, so v has to outlive it. The linear ease makes
    // values easy to predict: half the time gives half the way.
    Tween Value(float& v, float end, float duration, const std::string& name) {
        return Tweens::To<float>(
                   testing_support::ServiceObject(), [&v] { return v; }, [&v](float x) { v = x; }, end,
                   duration)
            .SetEase(Ease::Linear)
            .OnStart(Mark(name + ".start"))
            .OnComplete(Mark(name + ".done"));
    }

    std::vector<std::string> events;
};

TEST_F(SequenceTest, TimelineWithJoinsInsertsIntervalsAndCallbacks) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = Tweens::NewSequence(testing_support::ServiceObject());
    // Join starts b together with a, the tween appended last. That gives a 0 to 1 s, b 0 to 0.5, a
    // pause to 1.5, then cb and c until 2.5. Insert places d and the early callback at fixed times
    // without moving the rest.
    s.Append(Value(a, 1, 1.0f, "a"))
        .Join(Value(b, 1, 0.5f, "b"))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("cb"))
        .Append(Value(c, 1, 1.0f, "c"))
        .Insert(0.25f, Value(d, 1, 0.5f, "d"))
        .InsertCallback(0.1f, Mark("early"))
        .OnComplete(Mark("seq.done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Run(1.25);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    EXPECT_FLOAT_EQ(d, 1.0f);
    Run(1.25);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // What lies at time 0 fires in the first step, when the clock already shows frame 1. Entries
    // due at the same time keep their timeline order: cb before c.start at 90, and the last
    // child's end before the sequence's own at 150.
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@1", "b.start@1", "early@6", "d.start@15",
                                                "b.done@30", "d.done@45", "a.done@60", "cb@90", "c.start@90",
                                                "c.done@150", "seq.done@150"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependIntervalShiftsEverything) {
    float a = 0;
    Sequence s = Tweens::NewSequence(testing_support::ServiceObject())
                     .Append(Value(a, 1, 1.0f, "a"))
                     .PrependInterval(0.5f);
    // The added half second comes before all that was appended: 0.5 + 1.0 = 1.5, and a now starts
    // at frame 30.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(a, 0.0f);
    Run(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Run(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@30", "a.done@90"}));
}

TEST_F(SequenceTest, EndlessRestartReplaysFromTheCapturedStarts) {
    // A hint that walks through three points forever, restarting each time.
    Transform* hint = GameObject::Create("hint")->GetTransform();
    hint->SetPosition({9, 9, 0});
    Sequence s = Tweens::NewSequence(testing_support::ServiceObject())
                     .Append(DOMove(hint, {0, 0, 0}, 0.2f).SetEase(Ease::Linear))
                     .Append(DOMove(hint, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))
                     .Append(DOMove(hint, {1, 2, 0}, 2.0f).SetEase(Ease::Linear))
                     .SetLoops(-1);
    // One pass takes 0.2 + 1.0 + 2.0 = 3.2 s, so 1.2 s is the end of the second leg. One second
    // later the hint is half way up the third.
    Run(1.2);
    EXPECT_NEAR(hint->GetPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(hint->GetPosition().y, 0.0f, 1e-4f);
    Run(1.0);
    EXPECT_NEAR(hint->GetPosition().y, 1.0f, 1e-4f);
    // 0.1 s into the second pass: half way from the first start back to the first point.
    Run(1.1);
    // The first leg again starts from the captured (9, 9) and is half done after 0.1 of its 0.2 s,
    // hence 4.5. Starting from where the pass ended, (1, 2), would give 0.5 and 1.
    EXPECT_NEAR(hint->GetPosition().x, 4.5f, 1e-3f);
    EXPECT_NEAR(hint->GetPosition().y, 4.5f, 1e-3f);
    Run(3.2 * 10);
    EXPECT_TRUE(s.IsPlaying());
    // The clock is at 3.3 + 32 = 35.3 s, and 35.3 / 3.2 is just over 11 passes.
    EXPECT_EQ(s.CompletedLoops(), 11);
}

TEST_F(SequenceTest, YoyoSequencePlaysBack) {
    float a = 0;
    int cb = 0;
    Sequence s = Tweens::NewSequence(testing_support::ServiceObject())
                     .Append(Tweens::To<float>(
                                 testing_support::ServiceObject(), [&] { return a; }, [&](float v) { a = v; },
                                 10, 1.0f)
                                 .SetEase(Ease::Linear))
                     .AppendCallback([&] { ++cb; })
                     .SetLoops(2, LoopType::Yoyo);
    // Half a second into the way back from 10 to 0, so the value is 5.
    Run(1.5);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    Run(0.5);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    EXPECT_FALSE(s.IsActive());
    // The callback sits right at the turning point, at 1.0 s, and must not fire again when the
    // sequence starts back over it.
    EXPECT_EQ(cb, 1);
}

TEST_F(SequenceTest, KillingANestedTweenStopsOnlyIt) {
    float a = 0, b = 0;
    Tween first = Value(a, 1, 1.0f, "a");
    Sequence s = Tweens::NewSequence(testing_support::ServiceObject())
                     .Append(first)
                     .Join(Value(b, 1, 1.0f, "b"))
                     .OnComplete(Mark("seq.done"));
    Run(0.5);
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(first.IsPlaying());
    first.Kill();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(s.IsActive());
    // Keeps the value at the moment of the kill. The child must stay there without jumping to its
    // end or reporting completion, while the sequence keeps its full length and ends at frame 60.
    const float stoppedAt = a;
    Run(1.0);
    EXPECT_FLOAT_EQ(a, stoppedAt);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@1", "b.start@1", "b.done@60", "seq.done@60"}));
}

TEST_F(SequenceTest, KillByTargetReachesTweensInsideSequences) {
    Transform* member = GameObject::Create("member")->GetTransform();
    float other = 0;
    Sequence s = Tweens::NewSequence(testing_support::ServiceObject())
                     .Append(DOScale(member, 2.0f, 1.0f).SetEase(Ease::Linear))
                     .Join(Value(other, 1, 1.0f, "other"));
    Run(0.5);
    // Returns how many tweens were killed: one, as the joined tween belongs to a different target.
    // The scale was half way from 1 to 2, so it stays at 1.5.
    EXPECT_EQ(Tweens::Kill(member), 1);
    Run(1.0);
    EXPECT_NEAR(member->GetLocalScale().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

// A plain kill leaves values where they are. Completing moves the whole timeline to its end,
// including the callback and the second tween that had not started yet. In both cases the kill
// callbacks of the sequence and its child run exactly once.
TEST_F(SequenceTest, KillAndCompleteOfTheWholeSequence) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "kill");
        // Both rounds share one fixture, so the world and the event log are cleared between them.
        World::Reset();
        events.clear();
        float a = 0, b = 0;
        int kills = 0, childKills = 0, cb = 0;
        Sequence s = Tweens::NewSequence(testing_support::ServiceObject())
                         .Append(Value(a, 1, 1.0f, "a").OnKill([&] { ++childKills; }))
                         .AppendCallback([&] { ++cb; })
                         .Append(Value(b, 1, 1.0f, "b"))
                         .OnKill([&] { ++kills; });
        Run(0.5);
        s.Kill(complete);
        EXPECT_FALSE(s.IsActive());
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(childKills, 1);
        Run(2.0);
        EXPECT_FLOAT_EQ(a, complete ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(b, complete ? 1.0f : 0.0f);
        EXPECT_EQ(cb, complete ? 1 : 0);
    }
}

TEST_F(SequenceTest, AChildWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
    GameObject* doomed = GameObject::Create("doomed");
    Transform* lives = GameObject::Create("lives")->GetTransform();
    int setsOnDead = 0;
    Transform* dt = doomed->GetTransform();
    // The setter does nothing but count, so a write after the target's death shows up as a higher
    // number.
    Sequence s = Tweens::NewSequence(testing_support::ServiceObject())
                     .Append(Tweens::To<float>(
                         *dt, [] { return 0.0f; }, [&](float) { ++setsOnDead; }, 1, 1.0f))
                     .Join(DOMoveX(lives, 5, 1.0f).SetEase(Ease::Linear))
                     .OnComplete(Mark("seq.done"));
    Run(0.5);
    const int before = setsOnDead;
    DestroyImmediate(doomed);
    // Completes the full second: the remaining child reaches 5 and the sequence still ends on time
    // at frame 60, although one child was dropped half way.
    Run(0.5);
    EXPECT_EQ(setsOnDead, before);
    EXPECT_FLOAT_EQ(lives->GetPosition().x, 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"seq.done@60"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OnlyFreshTweensCanBeAdded) {
    float a = 0;
    Tween running = Value(a, 1, 1.0f, "a");
    // Lets the tween start on its own, so it can no longer be taken into a sequence. The empty
    // handle appended below is turned away as well, which leaves the 0.25 s interval as the whole
    // duration.
    Run(0.1);
    Sequence s = Tweens::NewSequence(testing_support::ServiceObject())
                     .Append(running)
                     .Append(Tween())
                     .AppendInterval(0.25f);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "can't be added to a sequence"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.25f);
    EXPECT_FALSE(running.Core()->IsNested());
    // A sequence cannot hold itself, and nothing is added once it plays.
    s.Append(s);
    // Starts the sequence, so the append that follows comes too late and the duration stays at
    // 0.25.
    Run(0.1);
    float b = 0;
    s.Append(Value(b, 1, 1.0f, "b"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.25f);
}

TEST_F(SequenceTest, CallbacksOnlySequenceAndDelayedCallShape) {
    int calls = 0;
    Sequence now = Tweens::NewSequence(testing_support::ServiceObject())
                       .AppendCallback([&] { ++calls; })
                       .AppendCallback([&] { ++calls; });
    // A sequence without length runs all its callbacks in a single frame and ends there.
    World::Current().Step(1.0 / 60);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(now.IsActive());

    // The handle is dropped at once; the sequence runs on without it. It is created at frame 1,
    // after the step above, so one second later is frame 61.
    Tweens::NewSequence(testing_support::ServiceObject()).AppendInterval(1.0f).AppendCallback(Mark("later"));
    Run(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"later@61"}));
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRest) {
    int after = 0;
    // Declared before it is built, because the first callback refers to it and runs after the
    // assignment. Both callbacks are due at the same moment, so the kill must take effect in the
    // middle of that frame.
    Sequence s;
    s = Tweens::NewSequence(testing_support::ServiceObject())
            .AppendCallback([&] { s.Kill(); })
            .AppendCallback([&] { ++after; });
    Run(0.1);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndChainedTweens) {
    float a = 0, b = 0;
    Sequence inner = Tweens::NewSequence(testing_support::ServiceObject())
                         .Append(Value(a, 1, 0.5f, "a"))
                         .Append(Value(b, 1, 0.5f, "b"));
    // Filled in by the completion callback below, so it has to exist before the sequence is built
    // and still be there when the sequence ends.
    Tween loop;
    Sequence outer = Tweens::NewSequence(testing_support::ServiceObject())
                         .AppendInterval(0.5f)
                         .Append(inner)
                         .OnComplete([&] {
                             // What a panel does when its show ends: start the idle loop.
                             loop = Tweens::To<float>(
                                        testing_support::ServiceObject(), [&] { return a; },
                                        [&](float v) { a = v; }, 0, 1.0f)
                                        .SetLoops(-1, LoopType::Yoyo);
                         });
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // One second is 0.5 s into the inner sequence: a has just finished and b is right at its
    // start, so b is still 0 although its start event has fired in this frame.
    Run(1.0);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.0f, 1e-6f);
    Run(0.5);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@30", "a.done@60", "b.start@60", "b.done@90"}));
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
    // A tween created inside a completion callback is independent of the sequence that just ended
    // and keeps running.
    EXPECT_TRUE(loop.IsPlaying());
}

}  // namespace
