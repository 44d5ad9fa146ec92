/*
 * Plays tweens on simulated time and checks the animated values, the callbacks that fire and what
 * the returned handles report. A test sets up a tween, advances the current world through the
 * fixture's helpers, then compares the result with a value worked out from ease, duration and loop
 * settings. Many tests animate the fixture's own float through a getter and setter pair, while
 * others move transforms. The case tables reuse one fixture, so their loops reset the world before
 * each case, and those that check the shared float set it back as well. Callbacks capture locals
 * by reference, so a tween must not run them after those locals are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/DelayedCalls.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServiceObject.h"

using namespace engine;

namespace {

// Length of a single step in seconds. Counts below rest on it: half a second is 30 frames.
constexpr double kFrame = 1.0 / 60.0;

class TweenTest : public testing_support::EngineTest {
protected:
    // The world is looked up at each call, so no reference is kept across the World::Reset that
    // the case loops perform.
    static void Run(double seconds) { World::Current().RunFor(seconds); }
    static void Frame() { World::Current().Step(kFrame); }

    // A float tween of `value` from its current value, on `target` or else the service object.
    Tween FloatTo(float end, float duration, const Object* target = nullptr) {
        // The start is passed as a getter instead of a number, which lets the tween read it late;
        // the delay test depends on that. The target decides whose destruction stops the tween,
        // even though the setter writes to the fixture and not to the target.
        return Tweens::To<float>(
            target ? *target : testing_support::ServiceObject(), [this] { return value; },
            [this](float v) {
                value = v;
                ++sets;
            },
            end, duration);
    }

    // Animated by FloatTo. World::Reset does not touch it, so loops that compare it must set it
    // back to 0 themselves.
    float value = 0;
    // Counts setter calls, so a test can tell "not written at all" from "written with the same
    // value".
    int sets = 0;
};

TEST_F(TweenTest, MovesATransformAndCompletesOnce) {
    GameObject* go = GameObject::Create("mover");
    Transform* t = go->GetTransform();
    int completed = 0, killed = 0;
    // Linear ease keeps the expected numbers plain: half of the 1 s duration gives half of the 10
    // units. Completion and kill are counted apart because a tween that ends by itself is expected
    // to report both, once each.
    Tween tw = DOMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] {
        ++killed;
    });
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsPlaying());
    Run(0.5);
    EXPECT_NEAR(t->GetPosition().x, 5.0f, 1e-4f);
    EXPECT_EQ(completed, 0);
    Run(0.5);
    EXPECT_FLOAT_EQ(t->GetPosition().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    // Extra time after the end would expose a second completion.
    Run(1.0);
    EXPECT_EQ(completed, 1);
    // A dead handle stays safe to use.
    tw.Kill();
    tw.Complete();
    tw.SetEase(Ease::InQuad).SetLoops(3);
    // The bool conversion tells whether a handle was ever given a tween, not whether that tween
    // still lives: a finished one converts to true and a default-made one to false. Use IsActive
    // to ask about life.
    EXPECT_TRUE(static_cast<bool>(tw));
    EXPECT_FALSE(static_cast<bool>(Tween()));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // With no ease set, half way gives 1 - (1 - 0.5)^2 = 0.75, so 7.5 of 10. A linear default
    // would give 5.
    FloatTo(10, 1.0f);
    Run(0.5);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Tween tw = FloatTo(10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.25);
    // No write may happen during the delay, or the change made below would be overwritten.
    EXPECT_EQ(sets, 0);
    value = 4;  // moved by someone else during the delay
    // The first 0.25 s uses up the rest of the delay and 0.5 s is played. From the new start of 4
    // that gives 4 + (10 - 4) * 0.5 = 7; a start captured at creation would give 5.
    Run(0.25 + 0.5);
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    EXPECT_TRUE(tw.IsPlaying());
    Run(0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, LoopKinds) {
    // One row per loop setting and moment. A pass lasts 1 s and runs from 0 to 10, so the whole
    // part of the time is the number of passes done.
    struct Case {
        LoopType type;
        int loops;
        double at;
        float expected;
        int stepsDone;
    };
    // Restart begins each pass at 0 again. Yoyo plays every second pass backwards: at 1.25 s it is
    // a quarter into the way back, 10 - 2.5 = 7.5, and an even loop count ends at 0. Incremental
    // starts each pass where the last one ended: at 1.5 s that is 10 + 5 = 15.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.5, 5.0f, 1},      {LoopType::Restart, 3, 3.0, 10.0f, 3},
        {LoopType::Yoyo, 2, 1.25, 7.5f, 1},        {LoopType::Yoyo, 2, 2.0, 0.0f, 2},
        {LoopType::Yoyo, 3, 3.0, 10.0f, 3},        {LoopType::Yoyo, 3, 2.5, 5.0f, 2},
        {LoopType::Incremental, 3, 1.5, 15.0f, 1}, {LoopType::Incremental, 3, 3.0, 30.0f, 3},
        {LoopType::Incremental, 2, 0.5, 5.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops) + " type " +
                     std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.at));
        World::Reset();
        // The tween reads its start from here, so a value left by the previous case would shift
        // all the expected numbers.
        value = 0;
        int steps = 0, completed = 0;
        FloatTo(10, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completed; });
        Run(c.at);
        EXPECT_NEAR(value, c.expected, 1e-3f);
        EXPECT_EQ(steps, c.stepsDone);
        // With passes of 1 s, the loop count is also the total length in seconds, so completion is
        // due once the time reaches it.
        EXPECT_EQ(completed, c.at >= c.loops ? 1 : 0);
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingUntilKilled) {
    int steps = 0, completed = 0;
    Tween tw = FloatTo(10, 0.5f)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Yoyo)
                   .OnStepComplete([&] { ++steps; })
                   .OnComplete([&] { ++completed; });
    // At 0.5 s a pass, 100.25 s holds 200 full passes and half of the next. After an even number
    // of passes a yoyo runs forwards, so it stands at 5. The tolerance is wider here because of
    // the thousands of steps added up.
    Run(100.25);
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_EQ(steps, 200);
    EXPECT_NEAR(value, 5.0f, 1e-2f);
    // Code that adds up or compares durations must be ready for infinity from an endless tween.
    EXPECT_TRUE(std::isinf(tw.Duration()));
    // An endless tween has no end to jump to.
    tw.Complete();
    EXPECT_TRUE(tw.IsActive());
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndCompleteJumpsToTheEnd) {
    // Each row ends the same tween a quarter of the way in, at 2.5, by a different call. A plain
    // kill leaves the value there and skips completion; the other two write the end value and
    // complete first.
    struct Case {
        const char* name;
        int action;  // 0 Kill(), 1 Complete(), 2 Kill(true)
        float expected;
        int completed;
    };
    const Case cases[] = {{"kill", 0, 2.5f, 0}, {"complete", 1, 10.0f, 1}, {"kill complete", 2, 10.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        value = 0;
        int completed = 0, killed = 0;
        Tween tw = FloatTo(10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] {
            ++killed;
        });
        Run(0.25);
        if (c.action == 0) tw.Kill();
        if (c.action == 1) tw.Complete();
        if (c.action == 2) tw.Kill(true);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(completed, c.completed);
        // Each of the three ways out reports a kill exactly once, including Complete, since auto
        // kill is on by default.
        EXPECT_EQ(killed, 1);
        EXPECT_FALSE(tw.IsActive());
        Run(1.0);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(killed, 1);
    }
}

TEST_F(TweenTest, CompleteBeforeTheFirstStepReadsTheStartAndLands) {
    value = 3;
    int completed = 0;
    // Nothing has been stepped when Complete is called, so it has to skip the delay, read the
    // start of 3 and resolve the relative end itself: 3 + 5 = 8. Without that read the value would
    // land on 5.
    Tween tw = FloatTo(5, 2.0f).SetDelay(1.0f).SetRelative().OnComplete([&] { ++completed; });
    tw.Complete();
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, AutoKillOffKeepsACompletedTweenQueryable) {
    int killed = 0;
    // With auto kill off, finishing and dying are separate events. The tween stays active and
    // complete, and OnKill waits for the explicit Kill below, so the caller has to end it.
    Tween tw = FloatTo(1, 0.1f).SetAutoKill(false).OnKill([&] { ++killed; });
    Run(0.2);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_EQ(killed, 0);
    tw.Kill();
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, RelativeEnds) {
    GameObject* go = GameObject::Create("r");
    Transform* t = go->GetTransform();
    t->SetPosition({2, 1, 0});
    // A relative end is an offset from the start: (2, 1, 0) + (1, 0, -1) = (3, 1, -1). The scale
    // goes from 1 to 1 + 1 = 2 on each axis, and the float from 7 to 7 - 2 = 5.
    DOMove(t, {1, 0, -1}, 0.5f).SetRelative();
    DOScale(t, 1.0f, 0.5f).SetRelative();
    value = 7;
    FloatTo(-2, 0.5f).SetRelative(true);
    Run(0.5);
    EXPECT_EQ(t->GetPosition(), (Vector3{3, 1, -1}));
    EXPECT_EQ(t->GetLocalScale(), (Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, ZeroLengthTweenCompletesAtItsFirstStep) {
    int completed = 0, updates = 0;
    FloatTo(4, 0.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
    // Even with no length, nothing completes inside the creating call, so callers can still attach
    // callbacks to the returned handle.
    EXPECT_EQ(completed, 0);
    Frame();
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, 1);
    // Negative and endless zero-length tweens end too.
    Tween endless = FloatTo(9, -1.0f).SetLoops(-1);
    Frame();
    EXPECT_FALSE(endless.IsActive());
    EXPECT_FLOAT_EQ(value, 9.0f);
}

TEST_F(TweenTest, ATweenMadeDuringUpdatePlaysFromThisFrame) {
    // Made in Update of frame 1 with 0.5 s: 30 frames later it has played exactly 0.5 s.
    class Starter : public Component {
      public:
        void Update() override {
            // Update runs again in later frames; without this guard each of them would start
            // another tween on the same axis.
            if (made) return;
            made = true;
            tween = DOMoveX(GetTransform(), 1.0f, 0.5f).SetEase(Ease::Linear);
            madeAt = Time::FrameCount();
        }
        bool made = false;
        long madeAt = 0;
        Tween tween;
    };
    auto* s = GameObject::Create("s")->AddComponent<Starter>();
    Frame();
    ASSERT_TRUE(s->made);
    // The creating frame leaves x at its start. The 29 frames that follow amount to 29/60 s, just
    // short of 0.5 s, so the tween must still be active then, and the next frame has to finish it.
    EXPECT_FLOAT_EQ(s->GetTransform()->GetPosition().x, 0.0f);
    World::Current().RunFrames(29, kFrame);
    EXPECT_TRUE(s->tween.IsActive());
    Frame();
    EXPECT_FALSE(s->tween.IsActive());
    EXPECT_FLOAT_EQ(s->GetTransform()->GetPosition().x, 1.0f);
}

TEST_F(TweenTest, IntegerTweenReportsEachValueOnceInOrder) {
    std::vector<int> seen;
    // The setter is called on a change of the whole number, not once a frame: 60 steps yield 11
    // reports. The start value is reported too, and running on for another second adds nothing.
    Tweens::Value(testing_support::ServiceObject(), 0, 10, 1.0f, [&](int v) {
        seen.push_back(v);
    }).SetEase(Ease::Linear);
    Run(2.0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    std::vector<int> countdown;
    Tweens::Value(testing_support::ServiceObject(), 3, 0, 3.0f, [&](int v) {
        countdown.push_back(v);
    }).SetEase(Ease::Linear);
    Run(3.0);
    // Counting down follows the same rule, with the start first and the end last, each once.
    EXPECT_EQ(countdown, (std::vector<int>{3, 2, 1, 0}));

    // Faster than the frames: never a repeat, always rising, ending on the end value.
    std::vector<int> coins;
    // About 30 frames cover 99900 values, so most are skipped. What must still hold is a strictly
    // rising sequence that ends exactly on 100000.
    Tweens::Value(testing_support::ServiceObject(), 100, 100000, 0.5f, [&](int v) { coins.push_back(v); });
    Run(0.5);
    ASSERT_FALSE(coins.empty());
    EXPECT_GE(coins.front(), 100);
    EXPECT_EQ(coins.back(), 100000);
    for (size_t i = 1; i < coins.size(); ++i) EXPECT_GT(coins[i], coins[i - 1]);
}

TEST_F(TweenTest, IntegerTweenSaturatesInsteadOfOverflowing) {
    int last = 0;
    // The end is already the largest 32-bit int and three incremental loops would climb to three
    // times that. The result has to stay at the limit, not wrap round to a negative number.
    Tweens::Value(testing_support::ServiceObject(), 0, 2147483647, 0.1f, [&](int v) { last = v; })
        .SetRelative()
        .SetLoops(3, LoopType::Incremental);
    Run(1.0);
    EXPECT_EQ(last, 2147483647);
}

TEST_F(TweenTest, GameTimeStandsStillAtTimeScaleZeroRealTimeDoesNot) {
    // The zero scale is set before anything is created, so the tween and the delayed call on game
    // time get no time at all in the first run.
    Time::SetTimeScale(0);
    float game = 0, real = 0;
    Tweens::Value(testing_support::ServiceObject(), 0.0f, 1.0f, 1.0f, [&](float v) {
        game = v;
    }).SetEase(Ease::Linear);
    Tweens::Value(testing_support::ServiceObject(), 0.0f, 1.0f, 1.0f, [&](float v) { real = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    int gameCalls = 0, realCalls = 0;
    Tweens::DelayedCall(testing_support::ServiceObject(), 0.5f, [&] { ++gameCalls; });
    DelayedCall::After(
        testing_support::ServiceObject(), 0.5, [&] { ++realCalls; }, TimeBase::Real);
    Run(0.5);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(realCalls, 1);
    Time::SetTimeScale(2);
    // Run counts unscaled seconds: 0.25 s at scale 2 is 0.5 s of game time. That brings the game
    // tween half way and makes the 0.5 s call due.
    Run(0.25);
    EXPECT_NEAR(game, 0.5f, 1e-4f);
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(TweenTest, TargetDestroyedMidTweenIsNeverTouchedAgain) {
    // Both ways of destroying must stop the tweens by the time the call returns, with no frame in
    // between.
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "immediate" : "deferred");
        World::Reset();
        GameObject* go = GameObject::Create("target");
        Transform* t = go->GetTransform();
        int completed = 0, killed = 0;
        Tween move = DOMove(t, {5, 0, 0}, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
        sets = 0;
        // The setter writes to the fixture, so only the target passed here ties this tween to the
        // object. It checks that the tie comes from the target and not from what the setter
        // touches.
        Tween custom = FloatTo(1, 1.0f, t).OnComplete([&] { ++completed; });
        Run(0.5);
        const int setsBefore = sets;
        if (immediate)
            DestroyImmediate(go);
        else
            Destroy(go);  // still pending in this frame: the tweens stop at once
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(custom.IsActive());
        Run(1.0);
        EXPECT_EQ(sets, setsBefore);
        EXPECT_EQ(completed, 0);
        // Losing the target is not reported as a kill: neither OnComplete nor OnKill runs. Cleanup
        // that must also happen on destruction cannot rely on OnKill.
        EXPECT_EQ(killed, 0);
        // Handles of dead tweens and dead targets stay harmless.
        move.Complete();
        move.Kill(true);
        // Kill returns the number of tweens it ended, and the destruction has left none for this
        // target.
        EXPECT_EQ(Tweens::Kill(t), 0);
        EXPECT_EQ(completed, 0);
    }
}

TEST_F(TweenTest, OwnerDestroyedDropsItsTweensAndDelayedCalls) {
    GameObject* owner = GameObject::Create("owner");
    int calls = 0;
    Tween call = Tweens::DelayedCall(*owner, 0.5f, [&] { ++calls; });
    DelayedCallHandle legacy = DelayedCall::After(*owner, 0.5, [&] { ++calls; });
    // The target here is the service object, which lives on; SetOwner adds a second object whose
    // destruction also drops the tween.
    Tween owned = FloatTo(1, 1.0f).SetOwner(*owner).OnComplete([&] { ++calls; });
    // Half the delay, so nothing has fired yet and a later count above 0 could only come from a
    // callback that outlived the owner.
    Run(0.25);
    Destroy(owner);
    Run(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(legacy.IsActive());
    EXPECT_FALSE(owned.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillTweensDuringTheStep) {
    float a = 0, b = 0;
    int aCompleted = 0, bCompleted = 0, bKilled = 0;
    // Declared before the first tween's update callback, which reaches it by reference. The handle
    // is filled in before any step runs.
    Tween tb;
    Tween ta = Tweens::Value(testing_support::ServiceObject(), 0.0f, 1.0f, 1.0f, [&](float v) {
                   a = v;
               }).SetEase(Ease::Linear);
    // Made second on purpose: tweens on one clock are stepped in the order they were made, so the
    // kill arrives before this one's turn in that frame.
    tb = Tweens::Value(testing_support::ServiceObject(), 0.0f, 1.0f, 1.0f, [&](float v) { b = v; })
             .SetEase(Ease::Linear)
             .OnComplete([&] { ++bCompleted; })
             .OnKill([&] { ++bKilled; });
    // The first tween kills the second (stepped after it in the same pass) once it passes half way.
    ta.OnUpdate([&] {
        if (a > 0.49f) tb.Kill();
    });
    ta.OnComplete([&] { ++aCompleted; });
    Run(1.0);
    EXPECT_EQ(aCompleted, 1);
    EXPECT_EQ(bCompleted, 0);
    EXPECT_EQ(bKilled, 1);
    // At frame 29 a is 29/60 = 0.483, still under the limit; at frame 30 it is 0.5 and the kill
    // happens. b misses that frame and stays at 29/60, one frame short of half.
    EXPECT_NEAR(b, 0.5f - 1.0f / 60.0f, 1e-3f);

    // A tween that kills itself from its update: no completion, no further steps.
    int selfUpdates = 0, selfCompleted = 0;
    Tween self;
    // The handle is declared first and assigned afterwards so that the callback can capture it by
    // reference and find the finished assignment when it runs.
    self = FloatTo(1, 0.1f)
               .OnUpdate([&] {
                   ++selfUpdates;
                   self.Kill();
               })
               .OnComplete([&] { ++selfCompleted; });
    Run(0.5);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_EQ(selfCompleted, 0);

    // One that completes itself from its update: lands once, completes once.
    int done = 0;
    Tween jumper;
    value = 0;
    // Complete is called from within the tween's own step. The step that is under way must not
    // write an older value over the 8 or complete a second time.
    jumper = FloatTo(8, 1.0f).OnUpdate([&] { jumper.Complete(); }).OnComplete([&] { ++done; });
    Frame();
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(done, 1);
}

// Callbacks may be replaced or cleared before the tween plays, and may replace themselves while they run;
// what they hold is let go once, when they are replaced or the tween dies.
TEST_F(TweenTest, CallbacksMayBeReplacedOrClearedAndLetGoOfWhatTheyHoldOnce) {
    // Every callback below copies this pointer, so its use count shows how many callbacks are
    // still stored.
    auto held = std::make_shared<int>(0);
    int starts = 0, updates = 0, firstCompletes = 0, completes = 0, kills = 0;
    Tween tw = FloatTo(1, 0.1f)
                   .OnStart([held, &starts] { ++starts; })
                   .OnComplete([held, &firstCompletes] { ++firstCompletes; })
                   .OnComplete([held, &completes] { ++completes; })
                   .OnKill([held, &kills] { ++kills; });
    tw.OnStart(nullptr);
    // The local pointer makes the third. The cleared start callback and the replaced first
    // completion have already given up their copies, before any frame has run.
    EXPECT_EQ(held.use_count(), 3);  // the second completion and the kill
    Tween self;
    self = FloatTo(2, 0.1f).OnUpdate([&, held] {
        ++updates;
        // The running callback replaces itself: the rest of it still runs, its captures intact.
        self.OnUpdate([&updates] { updates += 100; });
        // Inside the lambda, held is the captured copy. If replacing the callback destroyed the
        // running one at once, this line would read a dead capture.
        EXPECT_GE(held.use_count(), 2);
    });
    Frame();
    EXPECT_EQ(updates, 1);
    // The replaced callback has let go of its copy by the end of the frame, which brings the count
    // back from 4 to 3.
    EXPECT_EQ(held.use_count(), 3);
    Frame();
    // 1 from the first callback and 100 from its replacement; 2 would mean that the old one ran
    // again.
    EXPECT_EQ(updates, 101);
    self.OnUpdate(nullptr);
    Run(0.2);
    EXPECT_EQ(updates, 101);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(firstCompletes, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    Frame();
    // Both tweens are over and their callbacks gone, so the local pointer is the last one left.
    EXPECT_EQ(held.use_count(), 1);
}

// What a tween holds may reach the tween's own handle while the tween goes: the going tween gives no share
// of itself and takes no kill or completion a second time.
TEST_F(TweenTest, ATweenReachedFromWhatItHoldsWhileItGoesDoesNothing) {
    // Calls back into the tween from its destructor, which runs while the tween is letting go of
    // its setter.
    struct ReachesBack {
        ReachesBack(Tween* handle, int* reached) : handle(handle), reached(reached) {}
        ~ReachesBack() {
            ++*reached;
            handle->Kill();
            handle->Complete();
            EXPECT_FALSE(handle->IsActive());
        }
        Tween* handle;
        int* reached;
    };
    int reached = 0, steps = 0;
    Tween tw;
    auto holder = std::make_shared<ReachesBack>(&tw, &reached);
    // The setter's capture holds the object. Once the local pointer is reset below, the tween is
    // its sole owner, so the destructor runs when the tween drops the setter.
    tw = Tweens::Value(testing_support::ServiceObject(), 0, 10, 0.1f, [holder, &steps](int) { ++steps; });
    holder.reset();
    Run(0.2);
    Frame();
    EXPECT_GT(steps, 0);
    // Exactly one destruction: the Kill and Complete made from the destructor must not start the
    // teardown again.
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(tw.IsActive());
}

// The pass reads each tween's clock when it reaches it: a tween moved to real time by a callback, even
// after it played on game time, plays again in the same frame's real-time pass.
TEST_F(TweenTest, AClockChangedFromACallbackCountsFromThereOnInTheSamePass) {
    auto& owner = testing_support::ServiceObject();
    std::vector<std::string> log;
    // Makes a callback that appends the given name, so the log shows the order in which tweens
    // were stepped.
    auto logs = [&log](const char* name) { return [&log, name] { log.push_back(name); }; };
    // The switcher moves the other tween to real time at its first step: from the game-time pass after
    // the moved one played, or from the real-time pass before the moved one's turn.
    for (const TimeBase switcherClock : {TimeBase::Game, TimeBase::Real}) {
        SCOPED_TRACE(switcherClock == TimeBase::Game ? "switched in the game-time pass" : "in the real-time pass");
        log.clear();
        Tween moved;
        bool done = false;
        // The 10 s delay keeps these calls from firing during the test; they serve as tweens that
        // report an update in each frame.
        auto makeMoved = [&] { moved = Tweens::DelayedCall(owner, 10, [] {}).OnUpdate(logs("moved")); };
        // The order of creation sets the order within a pass. For a game-time switcher the moved
        // tween comes first, so it has played before it is switched; for a real-time one it comes
        // after, so its turn in that pass is still ahead.
        if (switcherClock == TimeBase::Game) makeMoved();
        Tweens::DelayedCall(owner, 10, [] {}, switcherClock).OnUpdate([&] {
            log.push_back("switcher");
            if (done) return;
            done = true;
            moved.SetUpdate(true);
        });
        if (switcherClock == TimeBase::Real) makeMoved();
        Tweens::DelayedCall(owner, 10, [] {}, TimeBase::Real).OnUpdate(logs("later"));
        Frame();
        // Both cases give the same log. "moved" appears twice because it plays once in the
        // game-time pass and again in the real-time pass after its clock has changed.
        EXPECT_EQ(log, (std::vector<std::string>{"moved", "switcher", "moved", "later"}));
        log.clear();
        Frame();
        // Game-time tweens first, then real-time ones in the order they were made.
        EXPECT_EQ(log, (std::vector<std::string>{"switcher", "moved", "later"}));
        // The callbacks refer to locals of this loop body, so the tweens must be gone before the
        // body ends and the next case starts.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, TweensMadeInACallbackStartInTheNextFrame) {
    GameObject* go = GameObject::Create("chain");
    Transform* t = go->GetTransform();
    Tween second;
    DOMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        second = DOMoveX(t, 3.0f, 0.5f).SetEase(Ease::Linear);
    });
    Run(0.5);
    // The second tween exists by now but has not moved the transform: x is exactly the first one's
    // end.
    EXPECT_FLOAT_EQ(t->GetPosition().x, 1.0f);
    EXPECT_TRUE(second.IsActive());
    Run(0.25);
    // The second tween starts from where the first ended, so half way is 1 + (3 - 1) * 0.5 = 2.
    EXPECT_NEAR(t->GetPosition().x, 2.0f, 1e-3f);
    Run(0.25);
    EXPECT_FLOAT_EQ(t->GetPosition().x, 3.0f);
}

TEST_F(TweenTest, PauseAndPlay) {
    Tween tw = FloatTo(10, 1.0f).SetEase(Ease::Linear);
    Run(0.25);
    tw.Pause();
    EXPECT_TRUE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    // Paused time does not count: after 5 s the value still stands at 2.5, and 0.25 s of play then
    // brings it to 5 without a jump.
    Run(5.0);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    tw.Play();
    Run(0.25);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetAndById) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tween a1 = DOMoveX(a->GetTransform(), 1, 1);
    Tween a2 = DOScale(a->GetTransform(), 2, 1);
    DOMoveX(b->GetTransform(), 1, 1).SetId("hud");
    Tween free = FloatTo(1, 1).SetId("hud");
    Tween other = FloatTo(1, 1).SetId("other");
    EXPECT_TRUE(Tweens::IsTweening(a->GetTransform()));
    // Kill by target counts what it ended: the move and the scale on a's transform. The tween on b
    // is untouched.
    EXPECT_EQ(Tweens::Kill(a->GetTransform()), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a->GetTransform()));
    // An id may span different targets. Passing true completes the tweens before they end, which
    // is why b's x lands on 1 without a single frame being run.
    EXPECT_EQ(Tweens::Kill("hud", true), 2);
    EXPECT_FLOAT_EQ(b->GetTransform()->GetPosition().x, 1.0f);
    EXPECT_FALSE(free.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    // A null target is accepted: nothing is killed, and a tween asked for on it comes back as an
    // inactive handle.
    EXPECT_EQ(DOKill(nullptr), 0);
    EXPECT_FALSE(DOMove(nullptr, {}, 1).IsActive());
}

TEST_F(TweenTest, SpeedBasedMoveTakesDistanceOverSpeed) {
    GameObject* go = GameObject::Create("runner");
    Transform* t = go->GetTransform();
    t->SetPosition({0, 0, 0});
    // 10 units at 5 units per second: 2 seconds.
    Tween tw = DOMove(t, {6, 0, 8}, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
    Run(1.0);
    EXPECT_NEAR(t->GetPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(tw.Duration(), 2.0f, 1e-5f);
    Run(1.0);
    EXPECT_EQ(t->GetPosition(), (Vector3{6, 0, 8}));
    EXPECT_FALSE(tw.IsActive());
    // Already there, or no speed: done at the first step.
    Tween none = DOMove(t, {6, 0, 8}, 5.0f).SetSpeedBased();
    Tween still = DOMove(t, {0, 0, 0}, 0.0f).SetSpeedBased();
    Frame();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(still.IsActive());
}

TEST_F(TweenTest, RotationModes) {
    struct Case {
        const char* name;
        float startY;
        float endY;
        RotateMode mode;
        bool relative;
        float halfwayY;  // as Euler angle in [0, 360)
    };
    // Fast takes the shorter way: 350 to 10 is +20 and passes 0, while 10 to 280 is -90 and passes
    // -35, which is 325. FastBeyond360 keeps the full amount, so half of 540 is 270. A relative
    // end adds to the start: 30 + 90 = 120.
    const Case cases[] = {
        {"shortest across 0", 350, 10, RotateMode::Fast, false, 0},
        {"shortest backwards", 10, 280, RotateMode::Fast, false, 325},
        {"beyond 360", 0, 720, RotateMode::FastBeyond360, false, 0},
        {"beyond 360 three quarters", 0, 540, RotateMode::FastBeyond360, false, 270},
        {"relative half turn", 30, 180, RotateMode::Fast, true, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Transform* t = GameObject::Create("r")->GetTransform();
        t->SetEulerAngles({0, c.startY, 0});
        DORotate(t, {0, c.endY, 0}, 1.0f, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        Run(0.5);
        float y = t->GetEulerAngles().y;
        // Compared as a difference of angles, because 359.99 and 0 are nearly the same direction
        // but far apart as numbers.
        EXPECT_NEAR(Mathf::DeltaAngle(y, c.halfwayY), 0.0f, 0.05f) << y;
        Run(0.5);
        const float end = c.relative ? c.startY + c.endY : c.endY;
        EXPECT_NEAR(Mathf::DeltaAngle(t->GetEulerAngles().y, end), 0.0f, 0.05f);
    }
}

TEST_F(TweenTest, FullTurnsCountOnlyBeyond360) {
    Transform* fast = GameObject::Create("fast")->GetTransform();
    Transform* wheel = GameObject::Create("wheel")->GetTransform();
    DOLocalRotate(fast, {0, 0, 720}, 1.0f).SetEase(Ease::Linear);
    DOLocalRotate(wheel, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Run(0.25);
    // In Fast mode 720 degrees is the same direction as the start, so nothing turns. The wheel
    // does turn: a quarter of 720 is 180, and three quarters is 540, which reads as 180 again.
    EXPECT_NEAR(Mathf::DeltaAngle(fast->GetLocalEulerAngles().z, 0), 0.0f, 0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(wheel->GetLocalEulerAngles().z, 180), 0.0f, 0.05f);
    Run(0.5);
    EXPECT_NEAR(Mathf::DeltaAngle(wheel->GetLocalEulerAngles().z, 180), 0.0f, 0.05f);
}

TEST_F(TweenTest, JumpArcs) {
    struct Case {
        const char* name;
        Vector3 end;
        float power;
        int jumps;
        float duration;
        double probe;
        Vector3 atProbe;
    };
    // Height is an arc added on top of the straight way to the end. For the step down, half way is
    // -2 * 0.5 + 3 = 2. Two hops over 8 units peak at x = 2 and touch the ground at x = 4.
    const Case cases[] = {
        // Jump pad: one hop of 4 in 1.5 s back onto the same spot.
        {"pad", {0, 0, 0}, 4, 1, 1.5f, 0.75, {0, 4, 0}},
        {"one hop forward", {10, 0, 0}, 2, 1, 1.0f, 0.5, {5, 2, 0}},
        {"two hops, top of the first", {8, 0, 0}, 1, 2, 1.0f, 0.25, {2, 1, 0}},
        {"two hops, between them", {8, 0, 0}, 1, 2, 1.0f, 0.5, {4, 0, 0}},
        {"down a step", {0, -2, 4}, 3, 1, 1.0f, 0.5, {0, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Transform* t = GameObject::Create("jumper")->GetTransform();
        int completed = 0;
        DOLocalJump(t, c.end, c.power, c.jumps, c.duration).SetEase(Ease::Linear).OnComplete([&] {
            ++completed;
        });
        Run(c.probe);
        const Vector3 p = t->GetLocalPosition();
        EXPECT_NEAR(p.x, c.atProbe.x, 1e-3f);
        EXPECT_NEAR(p.y, c.atProbe.y, 1e-3f);
        EXPECT_NEAR(p.z, c.atProbe.z, 1e-3f);
        // Runs past the end on purpose; the landing must be exact and completion must not repeat.
        Run(c.duration);
        EXPECT_EQ(t->GetLocalPosition(), c.end);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, WorldJumpUnderAParent) {
    Transform* parent = GameObject::Create("parent")->GetTransform();
    parent->SetPosition({100, 0, 0});
    Transform* child = GameObject::Create("child", parent)->GetTransform();
    // The end is given in world space. With the parent at x = 100 the child has to finish at local
    // (0, 0, 10); taking the end as local would put it at 100.
    DOJump(child, {100, 0, 10}, 1, 1, 1.0f).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(child->GetPosition().y, 1.0f, 1e-3f);
    Run(0.5);
    EXPECT_NEAR(child->GetLocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(child->GetLocalPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(child->GetLocalPosition().z, 10.0f, 1e-4f);
}

}  // namespace
