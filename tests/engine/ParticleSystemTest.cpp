/*
 * Runs particle effects through simulated time and checks when they emit, when they count as
 * stopped and how often the stop callback fires. MakeEffect builds a short effect with known
 * timings and the tests advance the world past chosen moments of it, so the run lengths depend on
 * those settings. The last test covers LineRenderer's point list instead.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
  protected:
    // A hit effect: a burst at the start, particles that live 0.3 s, one 0.5 s cycle.
    ParticleSystem* MakeEffect(bool looping) {
        GameObject* go = GameObject::Create("vfx");
        auto* ps = go->AddComponent<ParticleSystem>();
        auto& s = ps->GetSettings();
        s.duration = 0.5f;
        s.looping = looping;
        s.startLifetime = 0.3f;
        s.rateOverTime = 20;
        // Five particles at time 0, on top of the steady 20 per second. The last ones are born
        // near 0.5 s and die near 0.8 s, the moment the tests step around.
        s.bursts = {{0, 5}};
        ps->SetStopCallback([this] { ++stops; });
        ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);  // played on awake; start each test still
        // The clearing stop above may itself call the callback, so the count is reset after it.
        stops = 0;
        return ps;
    }
    static void Run(double seconds) { World::Current().RunFor(seconds); }
    int stops = 0;
};

TEST_F(ParticleSystemTest, EndingByItselfReportsOnceWhenTheLastParticleIsGone) {
    ParticleSystem* ps = MakeEffect(false);
    ps->Play();
    Run(0.1);
    EXPECT_TRUE(ps->IsPlaying());
    // At 0.1 s the burst of 5 has come out and the steady rate may have added a few, hence at
    // least 5.
    EXPECT_GE(ps->ParticleCount(), 5);
    Run(0.5);  // past the cycle, the last particles still alive
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_EQ(stops, 0);
    // This reaches 0.9 s, past the death of the last particle at about 0.8 s. The report waits for
    // that, not for the end of the cycle.
    Run(0.3);
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_EQ(stops, 1);
    Run(1.0);
    // Stopping a system that has already ended gives no second report.
    ps->Stop();
    EXPECT_EQ(stops, 1);

    // A start delay holds the first cycle back, and the end with it.
    ps->GetSettings().startDelay = 0.5f;
    ps->Play();
    // At 0.45 s of a 0.5 s delay the system counts as playing but emits nothing. The cycle then
    // runs from 0.5 to 1.0 s and its last particles die near 1.3 s, so the report falls between
    // the two final checks.
    Run(0.45);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_EQ(ps->ParticleCount(), 0);
    Run(0.1);
    EXPECT_TRUE(ps->IsEmitting());
    EXPECT_GE(ps->ParticleCount(), 5);
    Run(0.75);
    EXPECT_EQ(stops, 1);
    Run(0.1);
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, StoppedByHandReportsOnceAfterItsParticlesDie) {
    ParticleSystem* ps = MakeEffect(true);
    ps->Play();
    Run(2.0);
    EXPECT_TRUE(ps->IsPlaying());  // looping never ends by itself
    EXPECT_EQ(stops, 0);
    ps->Stop();
    // The second call comes while particles are still dying, and must not add a report.
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_GT(ps->ParticleCount(), 0);
    EXPECT_EQ(stops, 0);
    // Longer than the 0.3 s lifetime, so even a particle born just before the stop is gone.
    Run(0.35);
    EXPECT_EQ(stops, 1);
    // The stop was already reported, so neither clearing nor stopping again counts as a new one.
    ps->Clear();
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(stops, 1);

    // Cleared at once: the report comes inside the call.
    ps->Play();
    Run(0.1);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticleSystemTest, APooledEffectPlaysAgainWhenSwitchedOnAndReportsEachStop) {
    ParticleSystem* ps = MakeEffect(false);
    // The pool gives the effect back from its stop report, as the game's effect pools do.
    ps->SetStopCallback([this, ps] {
        ++stops;
        // Switches the system's object off from inside its own stop report, so the system has to
        // cope with being disabled at that point.
        ps->GetGameObject()->SetActive(false);
    });
    // Starts switched off, as if waiting in the pool. In the loop nothing calls Play: activation
    // alone starts the effect.
    ps->GetGameObject()->SetActive(false);
    for (int use = 1; use <= 3; ++use) {
        ps->GetGameObject()->SetActive(true);
        EXPECT_TRUE(ps->IsPlaying());
        Run(1.0);
        EXPECT_EQ(stops, use);
        EXPECT_FALSE(ps->GetGameObject()->ActiveSelf());
    }
}

TEST_F(ParticleSystemTest, StopActionsTimeBaseAndCallbackOwner) {
    ParticleSystem* ps = MakeEffect(false);
    ps->SetStopAction(ParticleStopAction::Disable);
    GameObject* owner = GameObject::Create("owner");
    // Ties the callback to the owner. Once the owner is destroyed the callback is dropped, but the
    // stop action still switches the effect off.
    ps->SetStopCallback([this] { ++stops; }, owner);
    DestroyImmediate(owner);
    ps->Play();
    Time::SetTimeScale(0);
    Run(2.0);
    EXPECT_TRUE(ps->IsPlaying());  // game time stands still
    Time::SetTimeScale(1);
    Run(1.0);
    EXPECT_EQ(stops, 0);  // its owner is gone
    EXPECT_FALSE(ps->GetGameObject()->ActiveSelf());

    ParticleSystem* other = MakeEffect(false);
    // Lets this effect run to its end while the time scale is 0, where the one above stood still.
    other->GetSettings().useUnscaledTime = true;
    other->SetStopAction(ParticleStopAction::Destroy);
    Ref<ParticleSystem> ref(other);
    other->Play();
    Time::SetTimeScale(0);
    Run(1.0);
    EXPECT_FALSE(ref);
    // MakeEffect reset the count, so this single report is the second effect's.
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ChildSystemsPlayAndStopWithTheirParent) {
    ParticleSystem* parent = MakeEffect(true);
    GameObject* child = GameObject::Create("spark", parent->GetTransform());
    auto* spark = child->AddComponent<ParticleSystem>();
    spark->GetSettings().looping = true;
    // Put to rest first, so that playing afterwards can only come from the parent.
    spark->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    parent->Play();
    EXPECT_TRUE(spark->IsPlaying());
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(spark->IsStopped());
    // With false, the call stays with this system and leaves its children as they are.
    parent->Play(false);
    EXPECT_FALSE(spark->IsPlaying());
}

TEST_F(ParticleSystemTest, LinePointsAreSetByIndexWithinTheCount) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    EXPECT_FALSE(line->IsVisible());
    line->SetPositionCount(2);
    line->SetPosition(0, {1, 0.5f, 2});
    line->SetPosition(1, {2, 0.5f, 2});
    // The valid indices are 0 and 1. The call logs an error and does not grow the line.
    line->SetPosition(2, {3, 0.5f, 2});
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error, "point 2 is outside its 2 points"));
    EXPECT_EQ(line->GetPositionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(2, 0.5f, 2));
    EXPECT_TRUE(line->IsVisible());
    line->GetGameObject()->SetActive(false);
    EXPECT_FALSE(line->IsVisible());
    line->GetGameObject()->SetActive(true);
    line->SetPositionCount(1);
    // Shrinking the count cuts points from the end, so the first one is left.
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 0.5f, 2}}));
}

}  // namespace
