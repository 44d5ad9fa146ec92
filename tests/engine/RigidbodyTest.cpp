/*
 * Checks rigid body physics from the outside: the tests place shapes with builder helpers, advance
 * the world in fixed steps and compare positions, velocities and contact counts with values worked
 * out by hand. WorstOverlap turns a whole crowd into one number, so the crowd tests can state how
 * well it came apart. Where a crowd has to keep moving, DriveToPoint steers each member from its
 * own FixedUpdate, and it has to be removed before the members can be frozen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsBuilder.h"

using namespace engine;
using testing_support::AddBody;
using testing_support::MakeBox;
using testing_support::MakeCapsule;
using testing_support::MakeSphere;
using testing_support::RunFixedSteps;

namespace {

class RigidbodyTest : public testing_support::EngineTest {};

// Largest overlap between any two of the spheres (radius r each, centres given).
float WorstOverlap(const std::vector<GameObject*>& members, float r) {
    // Starting at 0 means that spheres standing apart, or a list with fewer than two members, give
    // 0 and not a negative gap. With r = 0.25 and centres 0.4 apart the overlap is 0.5 - 0.4 =
    // 0.1.
    float worst = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const Vector3 pi = members[i]->GetTransform()->GetPosition();
        // Starting at i + 1 takes each pair once and keeps a sphere from being measured against
        // itself, which would report an overlap of 2r.
        for (size_t j = i + 1; j < members.size(); ++j) {
            const float d = Vector3::Distance(pi, members[j]->GetTransform()->GetPosition());
            worst = std::max(worst, 2 * r - d);
        }
    }
    return worst;
}

TEST_F(RigidbodyTest, GravityVelocityDragAndConstraints) {
    struct Case {
        std::string name;
        bool kinematic;
        bool gravity;
        Vector3 velocity;
        float drag;
        RigidbodyConstraints constraints;
        Vector3 expected;  // after 1 s in 50 steps
    };
    // Each step adds g x dt to the speed, then moves by speed x dt: 9.81 x 0.02^2 x (1 + ... + 50).
    const float fall = 9.81f * 0.0004f * 1275.0f;
    // Drag 1 keeps 1 / 1.02 of the speed each step: the sum of 0.02 x f^k for k = 1 to 50.
    const float f = 1 / 1.02f;
    // Closed form of that geometric sum. Here f / (1 - f) is 50 and f^50 is about 0.37, so the
    // body covers about 0.02 x 50 x 0.63 = 0.63 units, against 1 unit without drag.
    const float dragged = 0.02f * f * (1 - std::pow(f, 50.0f)) / (1 - f);
    // The stepwise sum makes the fall about 5.00, where the continuous formula g x t^2 / 2 gives
    // 4.905. The tolerance of 1e-3 is tight enough to tell the two apart, so a change in the order
    // of speed and position updates shows up here.
    const std::vector<Case> cases = {
        {"falls", false, true, {}, 0, RigidbodyConstraints::None, {0, -fall, 0}},
        {"kinematic stays", true, true, {3, 0, 0}, 0, RigidbodyConstraints::None, {0, 0, 0}},
        {"keeps its speed", false, false, {3, 0, -1}, 0, RigidbodyConstraints::None, {3, 0, -1}},
        {"held in height", false, true, {1, 0, 0}, 0, RigidbodyConstraints::FreezePositionY, {1, 0, 0}},
        {"held everywhere", false, true, {1, 2, 3}, 0, RigidbodyConstraints::FreezeAll, {0, 0, 0}},
        {"slowed by drag", false, false, {1, 0, 0}, 1, RigidbodyConstraints::None, {dragged, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run inside one test body, so each starts in a new world and no earlier body
        // takes part in its steps.
        World::Reset();
        GameObject* go = GameObject::Create("body");
        auto* body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(c.gravity);
        body->SetDrag(c.drag);
        body->SetConstraints(c.constraints);
        body->SetVelocity(c.velocity);
        // Set after the velocity on purpose: turning a body kinematic drops its speed, so the
        // kinematic case is offered both a speed and gravity and must still stay at the origin.
        body->SetIsKinematic(c.kinematic);
        RunFixedSteps(50);
        const Vector3 p = go->GetTransform()->GetPosition();
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f);
    }
}

// A refused value leaves the last good one in place: the speed stays at 1 after the NaN, and the
// position stays at the origin after the infinity. One such number let through would spread to
// whatever the body touches.
TEST_F(RigidbodyTest, RefusesValuesThatAreNotNumbers) {
    GameObject* go = GameObject::Create("body");
    auto* body = go->AddComponent<Rigidbody>();
    body->SetVelocity({1, 0, 0});
    body->SetVelocity({std::nanf(""), 0, 0});
    EXPECT_EQ(body->GetVelocity(), (Vector3{1, 0, 0}));
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "not a number"));
    // Zero is not kept as a mass, because sharing a push by inverse mass would divide by it; the
    // body must end up with some positive mass.
    body->SetMass(0);
    EXPECT_GT(body->GetMass(), 0);
    body->SetPosition({INFINITY, 0, 0});
    EXPECT_EQ(body->GetPosition(), (Vector3{0, 0, 0}));
    body->SetIsKinematic(true);
    EXPECT_EQ(body->GetVelocity(), Vector3::Zero()) << "a kinematic body has no speed of its own";
}

// The ground is 1 high and centred at -0.5, so its top is at y = 0 and a ball of radius 0.5 rests
// at y = 0.5. Falling 2.5 units takes about 0.7 s, or 36 steps, so 100 steps leave time to settle
// and the next 250 would reveal slow sinking.
TEST_F(RigidbodyTest, ABallDroppedOnTheGroundComesToRestOnIt) {
    MakeBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = MakeSphere("ball", {0, 3, 0}, 0.5f);
    auto* body = AddBody(ball, false, true);
    RunFixedSteps(100);
    EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.5f, 0.01f);
    RunFixedSteps(250);
    EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.5f, 0.01f) << "does not sink over time";
    // Gravity adds 9.81 x 0.02, about 0.2, to the speed in one step before contacts answer it. The
    // limit leaves room for that much and no real motion.
    EXPECT_LT(std::fabs(body->GetVelocity().y), 0.25f);
}

// A body held in height that sits sunk into the ground can only be pushed sideways: the ground's
// push goes nowhere, and must not pile up into something that is not a number.
TEST_F(RigidbodyTest, ABodyHeldOnAnAxisIsPushedOnlyAlongTheOthers) {
    MakeBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    MakeBox("wall", {1, 0.5f, 0}, {1, 1, 1});
    // The ball reaches down to 0.3 - 0.5 = -0.2, so it is 0.2 deep in the ground, and across to x
    // = 0.7, so it is 0.2 deep in the wall, whose face is at x = 0.5.
    GameObject* ball = MakeSphere("ball", {0.2f, 0.3f, 0}, 0.5f);
    auto* body = AddBody(ball, false, true);
    body->SetConstraints(RigidbodyConstraints::FreezePositionY);
    body->SetVelocity({0, 0, 1});
    RunFixedSteps(500);
    const Vector3 p = ball->GetTransform()->GetPosition();
    ASSERT_TRUE(p.IsFinite());
    ASSERT_TRUE(body->GetVelocity().IsFinite());
    // Compared exactly, since a frozen axis must not be written to at all, not even by a tiny
    // correction in each of the 500 steps.
    EXPECT_EQ(p.y, 0.3f);
    EXPECT_NEAR(p.x, 1 - 0.5f - 0.5f, 0.01f) << "pushed out of the wall sideways";
}

// The second call reads the position left by the first. If the move waited for the next step, both
// calls would start from 0 and the body would end at 0.1 instead of 0.2. No step runs before the
// ray is cast either, so the collider has to follow at once.
TEST_F(RigidbodyTest, MovePositionMovesAtOnceAndAddsUpBetweenSteps) {
    GameObject* go = MakeCapsule("fighter", {0, 1, 0});
    auto* body = AddBody(go, true);
    body->MovePosition(body->GetPosition() + Vector3{0.1f, 0, 0});
    body->MovePosition(body->GetPosition() + Vector3{0.1f, 0, 0});
    EXPECT_NEAR(go->GetTransform()->GetPosition().x, 0.2f, 1e-6f);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray({0.2f, 1, -5}, {0, 0, 1}), hit)) << "queries see it where it moved";
}

// The sphere first stands still for five steps because it has a collider but no body. Adding the
// body must link the existing collider immediately, before a step runs, and gravity is on by
// default, so the object then starts to fall.
TEST_F(RigidbodyTest, ABodyAddedAtRunTimeTakesItsObjectsColliderAlong) {
    GameObject* look = MakeSphere("copy", {0, 2, 0}, 0.3f);
    RunFixedSteps(5);
    EXPECT_EQ(look->GetTransform()->GetPosition().y, 2);
    auto* body = look->AddComponent<Rigidbody>();
    EXPECT_EQ(look->GetComponent<Collider>()->GetAttachedRigidbody(), body);
    RunFixedSteps(5);
    EXPECT_LT(look->GetTransform()->GetPosition().y, 2);
}

// The spheres overlap by 1.0 - 0.6 = 0.4. Sharing that by inverse mass against a body of mass 1
// would move the heavy one 0.4 / 1001, about 0.0004, which is below the limit of 0.001, while the
// light one takes up the rest of the gap.
TEST_F(RigidbodyTest, HeavyBodiesBarelyGiveWayToLightOnes) {
    GameObject* enemy = MakeSphere("enemy", {0, 0, 0}, 0.5f);
    AddBody(enemy)->SetMass(1000);
    GameObject* player = MakeSphere("player", {0.6f, 0, 0}, 0.5f);
    AddBody(player);
    RunFixedSteps(20);
    const float enemyMoved = std::fabs(enemy->GetTransform()->GetPosition().x);
    const float gap = player->GetTransform()->GetPosition().x - enemy->GetTransform()->GetPosition().x;
    EXPECT_NEAR(gap, 1.0f, 0.01f);
    EXPECT_LT(enemyMoved, 0.001f);
}

// The two spheres overlap by 0.7 but hang under the same root, so they count as parts of its body.
// They are created after the body, so colliders that arrive later must find it through their
// parent.
TEST_F(RigidbodyTest, CollidersOfOneBodyDoNotPushEachOther) {
    GameObject* root = GameObject::Create("root");
    AddBody(root);
    MakeSphere("left", {0, 0, 0}, 0.5f, false, root->GetTransform());
    MakeSphere("right", {0.3f, 0, 0}, 0.5f, false, root->GetTransform());
    RunFixedSteps(10);
    EXPECT_EQ(root->GetTransform()->GetPosition(), Vector3::Zero());
}

// Bodies under a moving, turned and scaled body: one written back before the body moves is carried
// along by it, one written back after it lands where its own motion takes it.
TEST_F(RigidbodyTest, BodiesUnderAMovingBodyLandWhereTheStepPutsThem) {
    GameObject* carrier = GameObject::Create("carrier");
    // The turn and the scale make local and world coordinates differ, so a write-back that mixes
    // them up misses the expected spot.
    carrier->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    carrier->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* before = GameObject::Create("before", carrier->GetTransform());
    GameObject* after = GameObject::Create("after", carrier->GetTransform());
    carrier->GetTransform()->SetPosition({1, 0, 2});
    // World positions are given to the children after the carrier has been placed, as moving it
    // later would carry them off these spots.
    before->GetTransform()->SetPosition({3, 1, 0});
    after->GetTransform()->SetPosition({-2, 0, 1});
    struct Case {
        GameObject* object;
        Vector3 velocity;
    };
    // The order matters, because bodies are added in it and the step writes them back in it: one
    // child before its parent and one after.
    const Case cases[] = {{before, {0, 0, 3}}, {carrier, {2, 0, 0}}, {after, {0, 1, -1}}};
    std::vector<Vector3> starts;
    for (const Case& c : cases) {
        AddBody(c.object)->SetVelocity(c.velocity);
        starts.push_back(c.object->GetTransform()->GetPosition());
    }
    RunFixedSteps(1);
    const float dt = World::Current().GetTime().FixedDeltaTime();
    const Vector3 carried = cases[1].velocity * dt;
    // With steps of 0.02 s the first child goes from (3, 1, 0) to (3.04, 1, 0.06): 0.06 by its own
    // speed and 0.04 by the carrier's. The last one goes from (-2, 0, 1) to (-2, 0.02, 0.98),
    // without the carrier's share.
    const Vector3 expected[] = {starts[0] + cases[0].velocity * dt + carried, starts[1] + carried,
                                starts[2] + cases[2].velocity * dt};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Vector3 at = cases[k].object->GetTransform()->GetPosition();
        EXPECT_LT(Vector3::Distance(at, expected[k]), 1e-4f) << cases[k].object->GetName();
    }
}

// A crowd shown at random spots, many of them overlapping, comes apart without flying off.
TEST_F(RigidbodyTest, ACrowdSpawnedOnTopOfItselfSettlesWithoutOverlap) {
    constexpr float r = 0.25f;
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 200; ++i) {
        const Vector3 p{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
        GameObject* m = MakeSphere("member", p, r);
        AddBody(m);
        crowd.push_back(m);
    }
    // Two on the very same spot come apart as well.
    for (int i = 0; i < 2; ++i) {
        // Equal centres give no direction to push along, so the contact code has to choose one;
        // dividing by the zero distance would give NaN.
        GameObject* m = MakeSphere("twin", {3, 0, 3}, r);
        AddBody(m);
        crowd.push_back(m);
    }
    std::vector<Vector3> last;
    for (auto* m : crowd) last.push_back(m->GetTransform()->GetPosition());
    for (int step = 0; step < 200; ++step) {
        RunFixedSteps(1);
        for (size_t i = 0; i < crowd.size(); ++i) {
            const Vector3 p = crowd[i]->GetTransform()->GetPosition();
            ASSERT_TRUE(p.IsFinite());
            // These bodies are given no speed, so whatever they move comes from pushing overlaps
            // apart, and that is capped per step. Without the cap, a member buried under many
            // others could be thrown far out in one step.
            ASSERT_LE(Vector3::Distance(p, last[i]), PhysicsSystem::kMaxCorrectionPerStep + 1e-4f);
            last[i] = p;
        }
    }
    EXPECT_LT(WorstOverlap(crowd, r), 0.01f);
    for (auto* m : crowd) {
        // The centres all start at y = 0, so the pushes between them have no upward part.
        EXPECT_NEAR(m->GetTransform()->GetPosition().y, 0, 1e-4f) << "pushed apart on the ground plane only";
        EXPECT_LT(m->GetTransform()->GetPosition().Magnitude(), 8.0f);
    }
}

// Every contact pushes its two bodies in equal and opposite measure, however many contacts a body
// has in one step: a packed crowd of equal bodies keeps its momentum, and its centre moves only by
// that momentum.
TEST_F(RigidbodyTest, APackedCrowdKeepsItsMomentumAndItsCentreMovesOnlyByIt) {
    constexpr float r = 0.25f;
    constexpr int side = 12;
    std::vector<Rigidbody*> crowd;
    for (int i = 0; i < side * side; ++i) {
        // Each overlaps its neighbours a little, so every body has several contacts at once.
        const Vector3 p{static_cast<float>(i % side) * 0.49f, 0, static_cast<float>(i / side) * 0.49f};
        Rigidbody* body = AddBody(MakeSphere("member", p, r));
        body->SetVelocity({Random::Range(-0.5f, 0.5f), 0, Random::Range(-0.5f, 0.5f)});
        crowd.push_back(body);
    }
    // Adds up one property over the crowd; the function passed in picks velocity or position, so
    // both totals are built the same way.
    auto sum = [&](auto of) {
        Vector3 total;
        for (Rigidbody* b : crowd) total += of(b);
        return total;
    };
    auto velocity = [](Rigidbody* b) { return b->GetVelocity(); };
    auto position = [](Rigidbody* b) { return b->GetTransform()->GetPosition(); };
    // The bodies have equal mass, so the plain sum of velocities stands for the momentum.
    const Vector3 momentum = sum(velocity);
    const float n = static_cast<float>(crowd.size());
    const float dt = World::Current().GetTime().FixedDeltaTime();
    for (int step = 0; step < 30; ++step) {
        const Vector3 centre = sum(position) / n;
        RunFixedSteps(1);
        // Guards the test itself: if the crowd drifted apart there would be few contacts, and the
        // checks below would pass without proving anything. The 12 by 12 grid starts with 264
        // touching pairs for 144 bodies.
        ASSERT_GT(World::Current().GetSystem<PhysicsSystem>().SolidContactCount(), crowd.size());
        const Vector3 kept = sum(velocity);
        EXPECT_NEAR(kept.x, momentum.x, 1e-3f) << "step " << step;
        EXPECT_NEAR(kept.z, momentum.z, 1e-3f) << "step " << step;
        const Vector3 moved = sum(position) / n - centre;
        // A summed x speed of 7.2 over 144 bodies is 0.05 on average, so the centre may move 0.05
        // x 0.02 = 0.001 in a step. Moving more means a push was not matched by its opposite.
        EXPECT_NEAR(moved.x, momentum.x / n * dt, 1e-5f) << "step " << step;
        EXPECT_NEAR(moved.z, momentum.z / n * dt, 1e-5f) << "step " << step;
    }
}

// Members driven toward one point every physics step, as the crowd regroups, pack around it.
class DriveToPoint : public Component {
public:
    Vector3 target;
    float speed = 2;
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        // Has to come before SetVelocity, since a kinematic body holds no speed. It also runs in
        // each step, so freezing a member lasts only once this component is gone.
        body->SetIsKinematic(false);
        const Vector3 delta = target - body->GetPosition();
        // Within 0.2 of the target (0.04 is 0.2 squared) the member stops, which avoids jitter
        // around the point and never normalises a zero vector.
        body->SetVelocity(delta.SqrMagnitude() < 0.04f ? Vector3::Zero() : delta.Normalized() * speed);
        Vector3 p = GetTransform()->GetPosition();
        // Puts the member back in the lane and on the ground before the step moves it, so sideways
        // pushes and falling cannot build up over time.
        GetTransform()->SetPosition({std::clamp(p.x, -2.5f, 2.5f), 0, p.z});
    }
};

TEST_F(RigidbodyTest, ACrowdDrivenToOnePointPacksAroundItWithoutBlowingUp) {
    constexpr float r = 0.2f;
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 300; ++i) {
        const Vector3 p{Random::Range(-2.5f, 2.5f), 0, Random::Range(-4.0f, 4.0f)};
        GameObject* m = MakeCapsule("member", p, r, 1);
        AddBody(m, true, true);
        m->AddComponent<DriveToPoint>()->target = {0, 0, 0};
        crowd.push_back(m);
    }
    RunFixedSteps(100);
    float farthest = 0;
    for (auto* m : crowd) {
        const Vector3 p = m->GetTransform()->GetPosition();
        ASSERT_TRUE(p.IsFinite());
        // Back in the lane before every step; a step's push may take it a little beyond.
        EXPECT_LE(std::fabs(p.x), 2.5f + PhysicsSystem::kMaxCorrectionPerStep + 2 * 0.02f);
        farthest = std::max(farthest, Vector3{p.x, 0, p.z}.Magnitude());
    }
    // 300 discs of radius 0.2 fill a disc of radius about 3.5; they stay close to that.
    EXPECT_LT(farthest, 6.0f);
    // Looser than in the crowd that is left alone, because the drive keeps pressing the members
    // together while contacts push them apart.
    EXPECT_LT(WorstOverlap(crowd, r), 0.1f);

    // Frozen where they stand: nothing moves any more.
    for (auto* m : crowd) {
        // The driver goes first and at once; left in place, its next FixedUpdate would make the
        // body non-kinematic again.
        DestroyImmediate(m->GetComponent<DriveToPoint>());
        m->GetComponent<Rigidbody>()->SetIsKinematic(true);
    }
    std::vector<Vector3> before;
    for (auto* m : crowd) before.push_back(m->GetTransform()->GetPosition());
    RunFixedSteps(20);
    // Exact equality holds although some members may still overlap: kinematic bodies are not
    // pushed by contacts.
    for (size_t i = 0; i < crowd.size(); ++i) EXPECT_EQ(crowd[i]->GetTransform()->GetPosition(), before[i]);
}

}  // namespace
