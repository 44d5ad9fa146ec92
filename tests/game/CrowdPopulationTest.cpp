// The crowd's pool and count arithmetic, its members' show and hide, the disappear particle and the
// counting label.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/GameManager.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "game/runner/monitors/PopulationCountMonitor.h"
#include "game/runner/tween/TweeningHelper.h"
#include "tests/support/CrowdTest.h"

using Runner::Entity::PopulatedEntity;
using Runner::Managers::CrowdManager;
using Runner::Tween::TweeningHelper;

namespace {

// The crowd, the record of its notifications and the stepping calls come from the base fixture.
// This class adds a check of the two member lists, to be run after a change, and a game manager
// whose state a test sets by hand.
class CrowdPopulationTest : public testing_support::CrowdTest {
protected:
    // Every member in exactly one list; shown ones on with their collider, hidden ones without.
    void ExpectPoolIntact() {
        // One set serves both lists, so a failed insert means that a member stands twice in one
        // list or once in both. The ASSERT lines return from this helper and not from the test, so
        // a caller that must stop has to ask HasFatalFailure.
        std::set<PopulatedEntity*> seen;
        for (const auto& e : crowd_->ShownPopulatedEntities()) {
            ASSERT_TRUE(e);
            EXPECT_TRUE(seen.insert(e.Get()).second);
            EXPECT_TRUE(e->GetGameObject()->ActiveSelf());
            EXPECT_TRUE(e->_collider->IsEnabled());
        }
        // A hidden member still on is shrinking, and takes no contact.
        for (const auto& e : crowd_->HiddenPopulatedEntities()) {
            ASSERT_TRUE(e);
            EXPECT_TRUE(seen.insert(e.Get()).second);
            if (e->GetGameObject()->ActiveSelf()) {
                EXPECT_FALSE(e->_collider->IsEnabled());
            }
        }
        // With duplicates ruled out above, a total equal to the pool size means that no member was
        // lost between the lists.
        EXPECT_EQ(static_cast<int>(seen.size()), crowd_->MaxPopulationCount());
    }

    GameManager* MakeGameManager(LevelState state) {
        auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Only its state is wanted here, not its level flow.
        manager->SetEnabled(false);
        manager->CurrentState = state;
        return manager;
    }
};

// A row makes a pool, settles the crowd at `start`, runs `change` and compares before a frame
// passes. `notified` lists the reported counts in order: AddPopulation reports an addition once
// with the final count, but a removal after each member, so 5 - 3 gives 4, 3, 2. `lastDied` is 1
// in the rows where zero is reported.
struct CountCase {
    const char* name;
    int pool;
    int start;
    std::function<void(CrowdManager&)> change;
    int final;
    std::vector<int> notified;
    int lastDied;
    bool regroups;
};

TEST_F(CrowdPopulationTest, CountArithmetic) {
    const float inf = std::numeric_limits<float>::infinity();
    // Halves go to the even neighbour: 4.5 to 4 rules out rounding up, 7.5 to 8 rules out cutting
    // off. Results are held between 0 and the pool size, which has to happen before a huge or
    // infinite product becomes an int. An unchanged count is silent for 3 x 1 but reported for 0 x
    // 2.
    const std::vector<CountCase> cases = {
        {"x1.5 on 3: 4.5 goes to the even 4",
         20,
         3,
         [](auto& c) { c.MultiplyPopulation(1.5f); },
         4,
         {4},
         0,
         true},
        {"x1.5 on 5: 7.5 goes to 8", 20, 5, [](auto& c) { c.MultiplyPopulation(1.5f); }, 8, {8}, 0, true},
        {"x0.5 on 3: 1.5 goes to 2", 20, 3, [](auto& c) { c.MultiplyPopulation(0.5f); }, 2, {2}, 0, false},
        {"x1 changes nothing", 20, 3, [](auto& c) { c.MultiplyPopulation(1); }, 3, {}, 0, false},
        {"x3 on 15 stops at the pool", 20, 15, [](auto& c) { c.MultiplyPopulation(3); }, 20, {20}, 0, true},
        {"+5 on 3", 20, 3, [](auto& c) { c.AddPopulation(5); }, 8, {8}, 0, true},
        {"3 of 5 removed", 20, 5, [](auto& c) { c.AddPopulation(-3); }, 2, {4, 3, 2}, 0, false},
        {"5 of 5 removed", 20, 5, [](auto& c) { c.AddPopulation(-5); }, 0, {4, 3, 2, 1, 0}, 1, false},
        {"more removed than shown", 20, 2, [](auto& c) { c.AddPopulation(-9); }, 0, {1, 0}, 1, false},
        {"removing from none", 20, 0, [](auto& c) { c.AddPopulation(-2); }, 0, {}, 0, false},
        {"PopulateMultiple(0) below the cap", 20, 3, [](auto& c) { c.PopulateMultiple(0); }, 3, {3}, 0, true},
        {"PopulateMultiple(0) at the cap", 20, 20, [](auto& c) { c.PopulateMultiple(0); }, 20, {}, 0, false},
        {"adding at the cap", 20, 20, [](auto& c) { c.AddPopulation(4); }, 20, {}, 0, false},
        {"AddOnePopulation reports, never regroups",
         20,
         3,
         [](auto& c) {
             c.AddOnePopulation({1, 0, 4});
         },
         4,
         {4},
         0,
         false},
        {"AddOnePopulation at the cap reports the count",
         20,
         20,
         [](auto& c) {
             // At the cap nobody joins, yet 20 is still reported once; AddPopulation(4) at the
             // same cap reports nothing.
             c.AddOnePopulation({1, 0, 4});
         },
         20,
         {20},
         0,
         false},
        // Unsafe inputs.
        {"AddPopulation(INT_MIN)", 20, 3, [](auto& c) { c.AddPopulation(INT_MIN); }, 0, {2, 1, 0}, 1, false},
        {"AddPopulation(INT_MAX)", 20, 3, [](auto& c) { c.AddPopulation(INT_MAX); }, 20, {20}, 0, true},
        {"x1e30", 20, 3, [](auto& c) { c.MultiplyPopulation(1e30f); }, 20, {20}, 0, true},
        {"x infinity", 20, 3, [inf](auto& c) { c.MultiplyPopulation(inf); }, 20, {20}, 0, true},
        {"x -infinity", 20, 3, [inf](auto& c) { c.MultiplyPopulation(-inf); }, 0, {2, 1, 0}, 1, false},
        {"x -2", 20, 2, [](auto& c) { c.MultiplyPopulation(-2); }, 0, {1, 0}, 1, false},
        {"x NaN changes nothing",
         20,
         3,
         [](auto& c) { c.MultiplyPopulation(std::numeric_limits<float>::quiet_NaN()); },
         3,
         {},
         0,
         false},
        {"x2 on none", 20, 0, [](auto& c) { c.MultiplyPopulation(2); }, 0, {0}, 1, true},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp and TearDown are called by hand so that each row starts from a new crowd. The
        // framework calls them around the whole test as well, so both must bear two calls in a
        // row.
        SetUp();
        MakeCrowd(c.pool);
        // The expected lists hold just what `change` reports, so Settle has to leave an empty
        // record and a crowd that is no longer organizing.
        Settle(c.start);
        c.change(*crowd_);
        EXPECT_EQ(crowd_->ShownCount(), c.final);
        EXPECT_EQ(notified_, c.notified);
        EXPECT_EQ(lastDied_, c.lastDied);
        EXPECT_EQ(crowd_->IsOrganizing(), c.regroups);
        ExpectPoolIntact();
        TearDown();
    }
}

TEST_F(CrowdPopulationTest, TheListsStayWholeThroughASeededRandomSequence) {
    MakeCrowd(30);
    // The seed is fixed so that a failing step can be repeated. The distributions depend on the
    // standard library, so another platform may get another sequence.
    std::mt19937 rng(20261226);
    // Both ends of the distribution are included, so pick(n) gives 0 to n - 1. It needs n of at
    // least 1, which is why the hits below first rule out an empty list.
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        const int before = crowd_->ShownCount();
        // pick(7) gives 0 to 6, and 6 falls to the default branch, the one place where frames
        // pass. Between two such steps several changes pile up in the same frame.
        switch (pick(7)) {
            case 0:
                crowd_->AddPopulation(pick(12) - 6);
                break;
            case 1:
                crowd_->MultiplyPopulation(std::uniform_real_distribution<float>(0, 3)(rng));
                break;
            case 2:
                crowd_->AddOnePopulation({0, 0, 3});
                break;
            case 3:
                if (before > 0) crowd_->ShownPopulatedEntities()[pick(before)]->TakeHit();
                break;
            case 4: {
                // A member that is not shown is left alone.
                const auto& hidden = crowd_->HiddenPopulatedEntities();
                if (hidden.empty()) break;
                // The record still holds notifications of earlier steps, which would fail the
                // emptiness check below.
                ClearRecord();
                hidden[pick(static_cast<int>(hidden.size()))]->TakeHit();
                EXPECT_EQ(crowd_->ShownCount(), before);
                EXPECT_TRUE(notified_.empty());
                break;
            }
            case 5:
                // The clearing takes effect when a frame runs, so the next steps may change the
                // count before it happens.
                crowd_->ClearPopulate();
                break;
            default:
                RunFrames(1 + pick(20));
                break;
        }
        ExpectPoolIntact();
        if (HasFatalFailure()) return;
    }
}

TEST_F(CrowdPopulationTest, AMemberShownAgainWhileShrinkingStaysOn) {
    MakeCrowd(5);
    Settle(3);
    // The test depends on AddPopulation(-1) taking the last shown member and AddPopulation(1)
    // bringing the same one back, which is asserted below.
    PopulatedEntity* member = crowd_->ShownPopulatedEntities().back().Get();
    crowd_->AddPopulation(-1);
    RunSeconds(0.2);
    ASSERT_TRUE(member->GetGameObject()->ActiveSelf());
    crowd_->AddPopulation(1);
    ASSERT_EQ(crowd_->ShownPopulatedEntities().back().Get(), member);
    // Past the end of the killed shrink and of the new growth.
    RunSeconds(0.6);
    EXPECT_TRUE(member->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(member->GetTransform()->GetLocalScale().x, 1.0f, 1e-5f);

    // Left alone, a hidden member ends switched off at the hidden scale.
    crowd_->AddPopulation(-1);
    RunSeconds(0.6);
    EXPECT_FALSE(member->GetGameObject()->ActiveSelf());
    EXPECT_EQ(member->GetTransform()->GetLocalScale().x, TweeningHelper::kHiddenScale);
}

TEST_F(CrowdPopulationTest, AMemberAtTheHiddenScaleTakesNoContactAndMakesNoNaN) {
    MakeCrowd(3);
    auto* gate = engine::GameObject::Create("Gate")->AddComponent<engine::BoxCollider>();
    gate->SetIsTrigger(true);
    gate->SetSize({10, 4, 10});
    struct Recorder : engine::Component {
        int enters = 0;
        void OnTriggerEnter(engine::Collider*) override { ++enters; }
    };
    auto* recorder = gate->GetGameObject()->AddComponent<Recorder>();
    crowd_->AddPopulation(1);
    PopulatedEntity* member = crowd_->ShownPopulatedEntities().back().Get();
    // The growth started by AddPopulation would raise the scale again during the next half second,
    // so it is killed before the scale is set by hand.
    engine::DOKill(member->GetTransform());
    member->GetTransform()->SetLocalScale(engine::Vector3::One() * TweeningHelper::kHiddenScale);
    // With the collider on, a missing contact below comes from the hidden scale and not from a
    // switched-off collider.
    ASSERT_TRUE(member->_collider->IsEnabled());
    RunSeconds(0.5);
    EXPECT_EQ(recorder->enters, 0);
    EXPECT_TRUE(member->GetTransform()->GetPosition().IsFinite());
    EXPECT_TRUE(member->_rigidbody->GetVelocity().IsFinite());
    // At full size the same member is seen.
    member->GetTransform()->SetLocalScale(engine::Vector3::One());
    RunFrames(2);
    // This also shows that the gate can see the member at all; without it the zero above could
    // come from a badly placed gate.
    EXPECT_EQ(recorder->enters, 1);
}

TEST_F(CrowdPopulationTest, ClearPopulateLeavesExactlyOneMemberAFrameLater) {
    // For 7 + 2 the addition reports 9 once, then eight removals report 8 down to 1, nine in all.
    // For 0 + 0 the one report is that of the single member being added, and 1 + 0 has nothing to
    // change.
    struct Case {
        int start;
        int addedInFrame;
        size_t notifications;
    };
    // From 0 the frame's additions are taken back too: the level starts with one member, not more.
    // notifications: those of the frame's additions, then one per removal.
    for (const Case c : {Case{0, 0, 1}, Case{0, 3, 3}, Case{1, 0, 0}, Case{7, 0, 6}, Case{7, 2, 9}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.addedInFrame));
        SetUp();
        MakeCrowd(20);
        Settle(c.start);
        crowd_->ClearPopulate();
        // The call itself changes nothing yet; the count moves when the next frame runs, which
        // leaves room for the additions below.
        EXPECT_EQ(crowd_->ShownCount(), c.start);
        ClearRecord();
        if (c.addedInFrame) crowd_->AddPopulation(c.addedInFrame);
        RunFrames(1);
        EXPECT_EQ(crowd_->ShownCount(), 1);
        EXPECT_EQ(notified_.size(), c.notifications);
        if (!notified_.empty()) {
            EXPECT_EQ(notified_.back(), 1);
        }
        RunFrames(3);
        EXPECT_EQ(crowd_->ShownCount(), 1);
        TearDown();
    }
}

TEST_F(CrowdPopulationTest, TheDisappearParticleStaysOnlyWhilePlayingAndComesHomeOnRealTime) {
    RunnerData data;
    data.Member._disappearParticleEnabled = true;
    MakeCrowd(data);
    Settle(3);
    GameManager* manager = MakeGameManager(LevelState::Prepare);
    // With game time at a standstill, the particle's return can be driven by real time alone.
    engine::Time::SetTimeScale(0);

    PopulatedEntity* member = crowd_->ShownPopulatedEntities().back().Get();
    engine::Transform* particle = member->_disappearParticle->GetTransform();
    crowd_->AddPopulation(-1);
    EXPECT_FALSE(particle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(particle->GetParent(), member->GetTransform());

    manager->CurrentState = LevelState::Playing;
    // The member hidden above has left the shown list, so back() is another one now and its
    // particle has to be fetched again.
    member = crowd_->ShownPopulatedEntities().back().Get();
    particle = member->_disappearParticle->GetTransform();
    // The particle is expected at this position plus its home offset: (1, 0, 2) + (0, 0.5, 0) =
    // (1, 0.5, 2).
    member->GetTransform()->SetPosition({1, 0, 2});
    crowd_->AddPopulation(-1);
    EXPECT_TRUE(particle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(particle->GetParent(), nullptr);
    const engine::Vector3 left = particle->GetPosition();
    EXPECT_NEAR(left.x, 1, 1e-5f);
    EXPECT_NEAR(left.y, 0.5f, 1e-5f);
    EXPECT_NEAR(left.z, 2, 1e-5f);
    RunSeconds(0.2);
    EXPECT_TRUE(particle->GetGameObject()->ActiveSelf());
    // Shown again meanwhile: the particle goes off, and its return is not cancelled.
    crowd_->AddPopulation(1);
    ASSERT_EQ(crowd_->ShownPopulatedEntities().back().Get(), member);
    EXPECT_FALSE(particle->GetGameObject()->ActiveSelf());
    // At 0.2 + 0.2 = 0.4 s after the hide the particle is still detached, and 0.15 s later, at
    // 0.55 s, it is home, so its return has to fall between these two times.
    RunSeconds(0.2);
    EXPECT_EQ(particle->GetParent(), nullptr);
    RunSeconds(0.15);
    EXPECT_FALSE(particle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(particle->GetParent(), member->GetTransform());
    EXPECT_EQ(particle->GetLocalPosition(), (engine::Vector3{0, 0.5f, 0}));
    // Game time stood still all along: the regroup of the re-show has not moved on.
    EXPECT_EQ(crowd_->ShownCount(), 2);
    EXPECT_TRUE(crowd_->IsOrganizing());
}

TEST_F(CrowdPopulationTest, TheCounterCountsOnFromTheShownNumber) {
    MakeCrowd(20);
    Settle(12);
    auto* label = engine::GameObject::Create("Counter")->AddComponent<engine::TextMesh>();
    auto* monitor =
        label->GetGameObject()->AddComponent<VezedEvirarOzured::Monitors::PopulationCountMonitor>();
    // The fields are filled while the monitor is off, so that it finds both the crowd and the
    // label when it is switched on.
    monitor->SetEnabled(false);
    monitor->_populationManagerBase = crowd_;
    monitor->_monitorText = label;
    monitor->SetEnabled(true);
    // Below the cap this adds nobody but reports the current count, which gives the label its
    // first number.
    crowd_->PopulateMultiple(0);
    RunSeconds(0.6);
    ASSERT_EQ(label->GetText(), "12");

    auto shown = [label] { return std::stoi(label->GetText()); };
    crowd_->AddPopulation(-9);
    // A jump from 12 to 3 would leave at most two values here, so three or more mean that the
    // label really counts.
    std::set<int> between;
    for (int i = 0; i < 15; ++i) {
        RunFrames(1);
        between.insert(shown());
    }
    // The bounds after the next addition need this to be 10 at most: the crowd goes 12 - 9 + 7 =
    // 10, and from a higher number the label would count down instead of up.
    const int midway = shown();
    EXPECT_GT(midway, 3);
    EXPECT_LT(midway, 12);
    EXPECT_GE(between.size(), 3u);
    crowd_->AddPopulation(7);
    RunFrames(1);
    // From the number on screen toward 10, not from 3 or 12.
    EXPECT_GE(shown(), midway);
    EXPECT_LE(shown(), 10);
    RunSeconds(0.6);
    EXPECT_EQ(label->GetText(), "10");

    // Switched off, it no longer follows the crowd.
    monitor->SetEnabled(false);
    crowd_->AddPopulation(-5);
    RunSeconds(0.6);
    EXPECT_EQ(label->GetText(), "10");
}

}  // namespace
