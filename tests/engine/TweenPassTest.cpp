#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/World.h"
#include "engine/tween/DelayedCalls.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServiceObject.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TweenPassTest : public testing_support::EngineTest {
protected:
    static void Frame() { World::Current().Step(kFrame); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

class Marker : public Component {};

TEST_F(TweenPassTest, InPlayKeysFollowDestroyRequestsOfTheObjectAndItsComponents) {
    ObjectTable& table = ObjectTable::Current();
    GameObject* go = GameObject::Create("member");
    Transform* t = go->GetTransform();
    EXPECT_TRUE(table.InPlay(go->GetHandleId()));
    EXPECT_TRUE(table.InPlay(t->GetHandleId()));
    EXPECT_FALSE(table.InPlay(HandleId{}));
    Destroy(go);
    // Still there this frame, but out of play, and so is what it gets meanwhile.
    EXPECT_TRUE(go->IsAlive());
    EXPECT_FALSE(table.InPlay(go->GetHandleId()));
    EXPECT_FALSE(table.InPlay(t->GetHandleId()));
    auto* late = go->AddComponent<Marker>();
    EXPECT_FALSE(table.InPlay(late->GetHandleId()));
    const HandleId old = t->GetHandleId();
    Frame();
    EXPECT_FALSE(table.InPlay(old));
    // A new object in a released slot is in play under its own generation only.
    GameObject* next = GameObject::Create("next");
    EXPECT_TRUE(table.InPlay(next->GetHandleId()));
    EXPECT_FALSE(table.InPlay(old));
}

// Destroyed from the completion of a tween made earlier, in the same pass: a later running scale of the
// object writes nothing more, and a later delayed call it owns never runs.
TEST_F(TweenPassTest, ADestroyRequestFromAnEarlierTweenStopsLaterOnesInTheSamePass) {
    GameObject* go = GameObject::Create("member");
    auto* owner = go->AddComponent<Marker>();
    Transform* t = go->GetTransform();
    int calls = 0;
    bool requested = false, recorded = false;
    float atRequest = 0, atPassEnd = 0;
    Tweens::DelayedCall(testing_support::ServiceObject(), 0.1f, [&] {
        atRequest = t->GetLocalScale().x;
        requested = true;
        Destroy(go);
    });
    Tween scale = DOScale(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::DelayedCall(*owner, 0.1f, [&] { ++calls; });
    // Made last, so it sees the transform as the pass leaves it in the frame of the request.
    Tweens::To<float>(
        testing_support::ServiceObject(), [] { return 0.0f; },
        [&](float) {
            if (!requested || recorded) return;
            atPassEnd = t->GetLocalScale().x;
            recorded = true;
        },
        1.0f, 5.0f);
    Frames(12);
    ASSERT_TRUE(recorded);
    EXPECT_GT(atRequest, 1.0f);
    EXPECT_EQ(atPassEnd, atRequest);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(scale.IsActive());
}

// Plain running tweens step from the pass's own state; every way into them sees the same tween.
TEST_F(TweenPassTest, RunningTweensReadAndActAsTheyStandAfterEveryFrame) {
    GameObject* go = GameObject::Create("member");
    Transform* t = go->GetTransform();
    int completed = 0;
    Tween scale = DOScale(t, 2.0f, 1.0f).SetEase(Ease::OutBack).OnComplete([&] { ++completed; });
    Tween wait = Tweens::DelayedCall(
        *go, 1.0f, [&] { ++completed; }, TimeBase::Real);
    Frames(20);
    EXPECT_NEAR(scale.Elapsed(), 20 * kFrame, 1e-6);
    EXPECT_NEAR(wait.Elapsed(), 20 * kFrame, 1e-6);
    // Asked (which hands the state back), then left alone again: the count goes on from there.
    Frames(10);
    EXPECT_NEAR(scale.Elapsed(), 30 * kFrame, 1e-6);
    scale.Pause();
    Frames(5);
    EXPECT_NEAR(scale.Elapsed(), 30 * kFrame, 1e-6);
    EXPECT_NEAR(wait.Elapsed(), 35 * kFrame, 1e-6);
    scale.Play();
    Frames(5);
    EXPECT_NEAR(scale.Elapsed(), 35 * kFrame, 1e-6);
    EXPECT_EQ(Tweens::Kill(t, true), 1);
    EXPECT_FLOAT_EQ(t->GetLocalScale().x, 2.0f);
    EXPECT_EQ(completed, 1);
    Frames(30);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(wait.IsActive());
}

// Two scales of one transform: the one made later writes last, every frame, as the pass goes in the
// order the tweens were made; many made and dropped between keep that order.
TEST_F(TweenPassTest, TheTweenMadeLaterWritesLast) {
    GameObject* go = GameObject::Create("member");
    Transform* t = go->GetTransform();
    std::vector<Tween> churn;
    for (int i = 0; i < 300; ++i)
        churn.push_back(DOLocalMove(GameObject::Create("m")->GetTransform(), {1, 0, 0}, 2));
    DOScale(t, 5.0f, 1.0f).SetEase(Ease::Linear);
    for (int i = 0; i < 300; i += 2) churn[i].Kill();
    Tween last = DOScale(t, 0.0f, 1.0f).SetEase(Ease::Linear);
    for (int f = 0; f < 30; ++f) {
        Frame();
        if (f % 3 == 0)
            for (int i = 0; i < 10; ++i)
                DOLocalMove(GameObject::Create("m")->GetTransform(), {1, 0, 0}, 0.05f);
        // Both first play in the first frame; the later one starts from what the earlier one wrote.
        const float start = 1.0f + 4.0f * static_cast<float>(kFrame);
        EXPECT_NEAR(t->GetLocalScale().x, start * (1.0f - static_cast<float>(last.Elapsed())), 1e-4f);
    }
}

// Running tweens that kept stepping for a while meet a destroy request between two frames, or from a
// callback later in the pass than their own step: the ones whose target or owner left stop there (no
// more writes, no call), the rest play on as if nothing happened.
TEST_F(TweenPassTest, ObjectsLeavingPlayAfterManyQuietFramesStopOnlyTheirOwnTweens) {
    struct Case {
        const char* name;
        bool fromLaterCallback;
    };
    for (const Case c : {Case{"between frames", false}, Case{"from a later callback", true}}) {
        SCOPED_TRACE(c.name);
        GameObject* leaving = GameObject::Create("leaving");
        GameObject* staying = GameObject::Create("staying");
        auto* owner = staying->AddComponent<Marker>();
        auto* leavingOwner = leaving->AddComponent<Marker>();
        int staysCalled = 0, leavesCalled = 0;
        Tween gone = DOScale(leaving->GetTransform(), 3.0f, 1.0f).SetEase(Ease::Linear);
        Tween kept = DOScale(staying->GetTransform(), 3.0f, 1.0f).SetEase(Ease::Linear);
        Tweens::DelayedCall(
            *leavingOwner, 0.5f, [&] { ++leavesCalled; }, TimeBase::Real);
        Tweens::DelayedCall(
            *owner, 0.5f, [&] { ++staysCalled; }, TimeBase::Real);
        bool destroyNow = false;
        Transform* watched = nullptr;
        float seen = 0;
        // Made last, so its update runs after every tween above has stepped in that pass (the leaving
        // object's memory lasts until the frame ends).
        Tween trigger = Tweens::To<float>(
            testing_support::ServiceObject(), [] { return 0.0f; },
            [&](float) {
                if (watched) seen = watched->GetLocalScale().x;
                if (!destroyNow) return;
                destroyNow = false;
                Destroy(leaving);
            },
            1.0f, 5.0f);
        Frames(10);
        const float frozen = leaving->GetTransform()->GetLocalScale().x;
        if (c.fromLaterCallback) {
            destroyNow = true;
        } else {
            Destroy(leaving);
            watched = leaving->GetTransform();
        }
        Frame();
        watched = nullptr;
        if (!c.fromLaterCallback) {
            EXPECT_EQ(seen, frozen);
        }
        Frames(60);
        EXPECT_FALSE(gone.IsActive());
        EXPECT_NEAR(staying->GetTransform()->GetLocalScale().x, 3.0f, 1e-5f);
        EXPECT_EQ(leavesCalled, 0);
        EXPECT_EQ(staysCalled, 1);
        trigger.Kill();
        kept.Kill();
        Destroy(staying);
        Frame();
    }
}

// A delayed call that ends calls back into delayed calls on its own clock: the ones made before it have
// stepped in this frame, the ones made after it have not yet, and those it kills or whose owner it
// destroys never run; the rest step once in the frame, where their turn comes.
TEST_F(TweenPassTest, ACallbackSeesTheDelayedCallsOfItsClockAsThePassOrderLeavesThem) {
    for (const TimeBase clock : {TimeBase::Game, TimeBase::Real}) {
        SCOPED_TRACE(clock == TimeBase::Game ? "game time" : "real time");
        GameObject* owner = GameObject::Create("owner");
        GameObject* leaving = GameObject::Create("leaving");
        int lateCalls = 0;
        auto count = [&] { ++lateCalls; };
        Tween before = Tweens::DelayedCall(*owner, 10.0f, count, clock);
        Tween leavingBefore = Tweens::DelayedCall(*leaving, 10.0f, count, clock).SetId("leaving");
        float beforeSeen = 0, afterSeen = 0, killedSeen = 0;
        Tween after, killed, leavingAfter;
        Tween trigger = Tweens::DelayedCall(
            *owner, 0.5f,
            [&] {
                beforeSeen = before.Elapsed();
                afterSeen = after.Elapsed();
                killedSeen = killed.Elapsed();
                killed.Kill();
                Destroy(leaving);
            },
            clock);
        after = Tweens::DelayedCall(*owner, 10.0f, count, clock);
        killed = Tweens::DelayedCall(*owner, 10.0f, count, clock);
        leavingAfter = Tweens::DelayedCall(*leaving, 10.0f, count, clock).SetId("leaving");
        Frames(29);
        EXPECT_TRUE(trigger.IsActive());
        Frame();
        EXPECT_FALSE(trigger.IsActive());
        EXPECT_NEAR(beforeSeen, 30 * kFrame, 1e-6);
        EXPECT_NEAR(afterSeen, 29 * kFrame, 1e-6);
        EXPECT_NEAR(killedSeen, 29 * kFrame, 1e-6);
        EXPECT_NEAR(after.Elapsed(), 30 * kFrame, 1e-6);
        // The one made after the call was met by the pass after the destroy and dropped there; the one
        // made before it had already stepped, and is let go in the next frame.
        EXPECT_EQ(Tweens::Kill("leaving"), 1);
        Frames(10);
        EXPECT_NEAR(before.Elapsed(), 40 * kFrame, 1e-6);
        EXPECT_NEAR(after.Elapsed(), 40 * kFrame, 1e-6);
        EXPECT_FALSE(killed.IsActive());
        EXPECT_FALSE(leavingBefore.IsActive());
        EXPECT_FALSE(leavingAfter.IsActive());
        Frames(600);
        EXPECT_EQ(lateCalls, 2);
        Destroy(owner);
        Frame();
    }
}

}  // namespace
