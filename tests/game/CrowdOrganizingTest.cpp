// The crowd's regrouping: at once after a gain, after a delay that restarts with each loss, never
// armed by a loss while members are driven; members kept in the lane and frozen at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "tests/support/CrowdTest.h"

using Runner::Entity::PopulatedEntity;

namespace {

// Each test starts with four members shown and at rest, frozen by kinematic bodies. Times in the
// tests build on two lengths: a regroup lasts 1 s, and the delay after a loss is 1.5 s.
class CrowdOrganizingTest : public testing_support::CrowdTest {
protected:
    void SetUp() override {
        CrowdTest::SetUp();
        MakeCrowd(20);
        Settle(4);
    }

    // A kinematic body is not carried along by its velocity, which is how a frozen member is told
    // from a driven one. An empty crowd also gives true, so this says nothing about how many
    // members are left.
    bool AllKinematic() const {
        for (const auto& e : crowd_->ShownPopulatedEntities())
            if (!e->_rigidbody->IsKinematic()) return false;
        return true;
    }
};

TEST_F(CrowdOrganizingTest, TwoGainsWithinASecondRegroupOnceUntilASecondAfterTheSecond) {
    // The crowd must be at rest first, or the checks below would not show that the gain set it
    // moving.
    EXPECT_FALSE(crowd_->CanMovePopulatedEntities());
    EXPECT_TRUE(AllKinematic());
    crowd_->AddPopulation(2);
    EXPECT_TRUE(crowd_->CanMovePopulatedEntities());
    RunSeconds(0.5);
    EXPECT_FALSE(AllKinematic());
    crowd_->AddPopulation(1);
    // The first regroup would have ended at 1 s; the second one goes on to 1.5 s.
    RunSeconds(0.9);
    // 1.4 s after the first gain. If the end of the first regroup were still pending, it would
    // have frozen the members at 1 s.
    EXPECT_TRUE(crowd_->CanMovePopulatedEntities());
    EXPECT_TRUE(crowd_->IsOrganizing());
    // Now 1.55 s in all. Had the second regroup been queued behind the first instead of replacing
    // it, it would run until 2 s.
    RunSeconds(0.15);
    EXPECT_FALSE(crowd_->CanMovePopulatedEntities());
    EXPECT_FALSE(crowd_->IsOrganizing());
    EXPECT_TRUE(AllKinematic());
}

TEST_F(CrowdOrganizingTest, LossesAtRestRegroupOnce1Point5SecondsAfterTheLast) {
    crowd_->AddPopulation(-1);
    // A loss only arms the delay; the members stay frozen until it runs out.
    EXPECT_FALSE(crowd_->IsOrganizing());
    EXPECT_TRUE(crowd_->IsDelayedOrganizingArmed());
    RunSeconds(1.0);
    crowd_->AddPopulation(-1);
    RunSeconds(1.0);
    // A hit is another way to lose a member and must restart the delay just as a negative
    // AddPopulation does.
    crowd_->ShownPopulatedEntities().front()->TakeHit();
    // 1.45 s after the hit but 3.45 s after the first loss: a delay that did not restart would
    // have fired long before.
    RunSeconds(1.45);
    EXPECT_FALSE(crowd_->IsOrganizing());
    EXPECT_FALSE(crowd_->CanMovePopulatedEntities());
    RunSeconds(0.1);
    EXPECT_TRUE(crowd_->IsOrganizing());
    // The delay is used up when its regroup begins, so the crowd is organizing and no longer
    // armed.
    EXPECT_FALSE(crowd_->IsDelayedOrganizingArmed());
    RunSeconds(1.05);
    EXPECT_FALSE(crowd_->IsOrganizing());
    EXPECT_TRUE(AllKinematic());
    // Four members less two losses and one hit leave one, so the check for frozen bodies above did
    // look at a member.
    EXPECT_EQ(crowd_->ShownCount(), 1);
}

TEST_F(CrowdOrganizingTest, ALossDuringARegroupArmsNothing) {
    crowd_->AddPopulation(3);
    RunSeconds(0.3);
    crowd_->AddPopulation(-2);
    EXPECT_FALSE(crowd_->IsDelayedOrganizingArmed());
    // 1.05 s after the gain the regroup is over, so the loss at 0.3 s did not prolong it either.
    RunSeconds(0.75);
    EXPECT_FALSE(crowd_->IsOrganizing());
    EXPECT_TRUE(AllKinematic());
    // Nothing comes back later either.
    RunSeconds(2.0);
    EXPECT_FALSE(crowd_->IsOrganizing());
    EXPECT_FALSE(crowd_->CanMovePopulatedEntities());
}

TEST_F(CrowdOrganizingTest, AGainCancelsThePendingDelayedRegroup) {
    crowd_->AddPopulation(-1);
    RunSeconds(1.0);
    // The gain comes 1 s into the delay, disarms it and starts a regroup of its own that runs
    // until 2 s.
    crowd_->AddPopulation(1);
    EXPECT_FALSE(crowd_->IsDelayedOrganizingArmed());
    RunSeconds(1.05);
    // 2.05 s after the loss. A delay left armed would have fired at 1.5 s and kept the crowd
    // organizing until 2.5 s.
    EXPECT_FALSE(crowd_->IsOrganizing());
    // 1.5 s after the loss nothing starts again.
    RunSeconds(0.5);
    EXPECT_FALSE(crowd_->IsOrganizing());
}

TEST_F(CrowdOrganizingTest, MembersStayInTheLaneOnTheGround) {
    // Starts a regroup, which the last part of this test needs for the crowd itself to drive the
    // member.
    crowd_->AddPopulation(1);
    PopulatedEntity* member = crowd_->ShownPopulatedEntities().front().Get();
    engine::Transform* point = crowd_->CrowdOrganizingPoint.Get();

    // x lies beyond the lane's edge at 2.5 and y above the ground. Move puts both right within the
    // call and leaves z at 1.
    member->GetTransform()->SetPosition({3.4f, 0.7f, 1.0f});
    member->Move(point, 2.0f, false);
    EXPECT_EQ(member->GetTransform()->GetPosition(), (engine::Vector3{2.5f, 0, 1.0f}));
    member->GetTransform()->SetPosition({-4.0f, 0.3f, 1.0f});
    member->Move(point, 2.0f, false);
    EXPECT_EQ(member->GetTransform()->GetPosition(), (engine::Vector3{-2.5f, 0, 1.0f}));

    // Pushed out during a regroup: back in the lane within the step.
    member->GetTransform()->SetPosition({3.4f, 0.7f, 1.0f});
    engine::World::Current().Step(0.02);
    const engine::Vector3 p = member->GetTransform()->GetPosition();
    // Only the bound is checked here, because the same step may also have taken the member some
    // way towards the point.
    EXPECT_LE(p.x, 2.5f);
    EXPECT_EQ(p.y, 0.0f);
}

TEST_F(CrowdOrganizingTest, AMemberNearThePointStopsWhileOthersGoOn) {
    crowd_->AddPopulation(1);
    engine::Transform* point = crowd_->CrowdOrganizingPoint.Get();
    PopulatedEntity* near = crowd_->ShownPopulatedEntities()[0].Get();
    PopulatedEntity* far = crowd_->ShownPopulatedEntities()[1].Get();
    // About 0.18 from the point, since the root of 0.15² + 0.1² is 0.18, which is near enough to
    // stop; the other member is 2 away.
    near->GetTransform()->SetPosition(point->GetPosition() + engine::Vector3{0.15f, 0, 0.1f});
    far->GetTransform()->SetPosition(point->GetPosition() + engine::Vector3{2.0f, 0, 0});
    near->Move(point, 2.0f, false);
    far->Move(point, 2.0f, false);
    EXPECT_EQ(near->_rigidbody->GetVelocity(), engine::Vector3::Zero());
    // The point lies towards negative x and the speed passed in is 2, so the velocity is -2 along
    // x.
    EXPECT_NEAR(far->_rigidbody->GetVelocity().x, -2.0f, 1e-5f);
    // Stopping near the point is not the same as freezing: the body stays free while the regroup
    // goes on.
    EXPECT_FALSE(near->_rigidbody->IsKinematic());
}

TEST_F(CrowdOrganizingTest, ARegroupClearsTurningSoVisualsFaceForward) {
    engine::Transform* point = crowd_->CrowdOrganizingPoint.Get();
    crowd_->MoveRotated(point, 3.0f);
    PopulatedEntity* member = crowd_->ShownPopulatedEntities().front().Get();
    // Placed to the side of the point, so its way there differs from straight ahead and the
    // turning becomes visible.
    member->GetTransform()->SetPosition(point->GetPosition() + engine::Vector3{2.0f, 0, 0});
    engine::World::Current().Step(0.02);
    EXPECT_GT(std::abs(member->Visuals()->GetEulerAngles().y), 1.0f);

    crowd_->StartOrganizing();
    // The angles are cleared by the call itself, before any step has run.
    EXPECT_EQ(member->Visuals()->GetEulerAngles(), engine::Vector3::Zero());
    member->GetTransform()->SetPosition(point->GetPosition() + engine::Vector3{2.0f, 0, 1.0f});
    // 20 steps of 0.02 s are 0.4 s, well within the 1 s regroup, so the members are still being
    // driven while their visuals must stay straight.
    for (int i = 0; i < 20; ++i) {
        engine::World::Current().Step(0.02);
        EXPECT_EQ(member->Visuals()->GetEulerAngles(), engine::Vector3::Zero());
    }
}

// The crowd's step reads the members' shared parent once; each member must land exactly where its own
// move (through its transform) puts it, whatever the parents' turn and scale, also a member under
// another parent.
TEST_F(CrowdOrganizingTest, TheCrowdsStepMovesMembersAsTheirOwnMovesDo) {
    struct Case {
        const char* name;
        engine::Quaternion turn;
        engine::Vector3 scale;
    };
    const Case cases[] = {
        {"unturned", engine::Quaternion::Identity(), {1, 1, 1}},
        {"turned", engine::Quaternion::Euler({0, 30, 0}), {1, 1, 1}},
        {"turned and scaled", engine::Quaternion::Euler({5, -70, 10}), {1.5f, 0.8f, 2}},
    };
    // Makes ten members, enough to spread across the lane's edge and to give one of them another
    // parent.
    crowd_->AddPopulation(6);
    RunFrames(1);
    auto& members = crowd_->ShownPopulatedEntities();
    // Detached with its world position kept. A step that applied the shared parent to every member
    // would misplace this one.
    members[3]->GetTransform()->SetParent(nullptr, true);
    engine::Transform* point = crowd_->CrowdOrganizingPoint.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner_->GetTransform()->SetRotation(c.turn);
        runner_->GetTransform()->SetLocalScale(c.scale);
        std::vector<engine::Vector3> start;
        // x runs from -2.9 to 0.43 and z from 1.3 down to -4.19. The first two members, at -2.9
        // and -2.53, start outside the lane, so pulling them back in is compared as well.
        for (size_t i = 0; i < members.size(); ++i) {
            members[i]->GetTransform()->SetPosition(
                {0.37f * static_cast<float>(i) - 2.9f, 0.2f, 1.3f - 0.61f * static_cast<float>(i)});
            // Kept as local positions, so that putting a member back does not pass through the
            // parents' turn and scale again.
            start.push_back(members[i]->GetTransform()->GetLocalPosition());
        }
        // Move names the point and FixedUpdate, called directly, does one crowd step without the
        // rest of the world running.
        crowd_->Move(point);
        crowd_->FixedUpdate();
        std::vector<engine::Vector3> local, velocity;
        for (size_t i = 0; i < members.size(); ++i) {
            local.push_back(members[i]->GetTransform()->GetLocalPosition());
            velocity.push_back(members[i]->_rigidbody->GetVelocity());
            // Back to the start once the result is noted, so the second pass moves each member
            // from the same place.
            members[i]->GetTransform()->SetLocalPosition(start[i]);
        }
        for (size_t i = 0; i < members.size(); ++i) {
            // The same point and the crowd's own speed, so the two ways differ only in who does
            // the moving.
            members[i]->Move(point, crowd_->_entityMoveSpeed, false);
            EXPECT_EQ(members[i]->GetTransform()->GetLocalPosition(), local[i]) << "member " << i;
            EXPECT_EQ(members[i]->_rigidbody->GetVelocity(), velocity[i]) << "member " << i;
        }
    }
}

TEST_F(CrowdOrganizingTest, ARegroupUnderATurnedRunnerStillFacesTheVisualsForward) {
    runner_->GetTransform()->SetRotation(engine::Quaternion::Euler({0, 40, 0}));
    crowd_->StartOrganizing();
    for (const auto& member : crowd_->ShownPopulatedEntities()) {
        const engine::Quaternion q = member->Visuals()->GetRotation();
        // q and -q are the same rotation, hence the absolute value. A w of 1 means no turn in
        // world space; visuals still following the runner's 40 degrees would give cos 20°, about
        // 0.94.
        EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-6f);
    }
}

// Once a regroup found the visuals upright, a later one must still see any turn made since, however it
// was made, and whatever it was made on.
TEST_F(CrowdOrganizingTest, EveryTurnSinceTheLastRegroupIsUndoneByTheNext) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*turn)(PopulatedEntity& member, engine::Transform& runner);
    };
    const Case cases[] = {
        {"visuals' local rotation",
         [](PopulatedEntity& m, engine::Transform&) {
             m.Visuals()->SetLocalRotation(engine::Quaternion::Euler({0, 25, 0}));
         }},
        {"visuals' local angles",
         [](PopulatedEntity& m, engine::Transform&) { m.Visuals()->SetLocalEulerAngles({0, -60, 0}); }},
        {"visuals looking aside",
         [](PopulatedEntity& m, engine::Transform&) {
             // Looking along x is a quarter turn away from forward.
             m.Visuals()->LookAt(m.Visuals()->GetPosition() + engine::Vector3{1, 0, 0});
         }},
        {"the member itself",
         [](PopulatedEntity& m, engine::Transform&) {
             m.GetTransform()->SetRotation(engine::Quaternion::Euler({0, 45, 0}));
         }},
        {"the runner", [](PopulatedEntity&, engine::Transform& r) { r.SetLocalEulerAngles({0, 30, 0}); }},
        {"moved under a turned parent",
         [](PopulatedEntity& m, engine::Transform&) {
             engine::Transform* turned = engine::GameObject::Create("turned")->GetTransform();
             turned->SetRotation(engine::Quaternion::Euler({0, 70, 0}));
             // With false the member keeps its local values, so it takes on the new parent's 70
             // degrees.
             m.GetTransform()->SetParent(turned, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that turns the runner leaves it turned, so each case begins by setting it
        // straight.
        runner_->GetTransform()->SetRotation(engine::Quaternion::Identity());
        // Brings the visuals upright first. From this state a regroup could wrongly take a member
        // as still upright and pass it over.
        crowd_->StartOrganizing();
        PopulatedEntity* member = crowd_->ShownPopulatedEntities().front().Get();
        // Remembered because one case moves the member under another parent; it is put back at the
        // end of the loop.
        engine::Transform* parent = member->GetTransform()->GetParent();
        ASSERT_NEAR(std::abs(member->Visuals()->GetRotation().w), 1.0f, 1e-6f);
        c.turn(*member, *runner_->GetTransform());
        // Makes sure the case really turned the visuals. w is the cosine of half the angle: the
        // smallest turn, 25 degrees, gives about 0.976, while 0.9999 stands for less than 2
        // degrees.
        ASSERT_LT(std::abs(member->Visuals()->GetRotation().w), 0.9999f);
        crowd_->StartOrganizing();
        for (const auto& m : crowd_->ShownPopulatedEntities())
            EXPECT_NEAR(std::abs(m->Visuals()->GetRotation().w), 1.0f, 1e-6f) << m->GetName();
        member->GetTransform()->SetParent(parent, false);
        member->GetTransform()->SetRotation(engine::Quaternion::Identity());
    }

    // Other visuals, turned before the last regroup, handed to a member found upright then.
    PopulatedEntity* member = crowd_->ShownPopulatedEntities().front().Get();
    engine::Transform* other = engine::GameObject::Create("other", member->GetTransform())->GetTransform();
    other->SetLocalRotation(engine::Quaternion::Euler({0, 80, 0}));
    crowd_->StartOrganizing();  // turns back what the cases above left turned
    crowd_->StartOrganizing();
    // The 80 degree turn is older than the last two regroups, and neither touched it because these
    // were not yet the member's visuals. Looking only for turns made since then would miss it.
    member->_visuals = other;
    crowd_->StartOrganizing();
    EXPECT_NEAR(std::abs(other->GetRotation().w), 1.0f, 1e-6f);
}

TEST_F(CrowdOrganizingTest, DestroyingTheCrowdCancelsItsRegroups) {
    crowd_->AddPopulation(-1);
    ASSERT_TRUE(crowd_->IsDelayedOrganizingArmed());
    // Removes the runner at once, while the delay is still armed.
    engine::DestroyImmediate(runner_);
    // Runs past the 1.5 s at which the delayed regroup would have started on a crowd that is gone.
    RunSeconds(2.0);
    // No crowd is left to ask, so getting here without a crash is the result.
    SUCCEED();
}

TEST_F(CrowdOrganizingTest, NoRegroupMovesWhileTheGameTimeStandsStill) {
    engine::Time::SetTimeScale(0);
    crowd_->AddPopulation(-1);
    // Twice the delay, yet nothing fires, because the delay counts game time. It stays armed
    // rather than being dropped.
    RunSeconds(3.0);
    EXPECT_FALSE(crowd_->IsOrganizing());
    EXPECT_TRUE(crowd_->IsDelayedOrganizingArmed());
}

}  // namespace
