/*
 * Drives a CharacterController by explicit Move calls and checks where it ends up, which collision
 * flags it reports and how it meets triggers and bodies. The fixture lays a ground whose top is at
 * y = 0, and each test places a runner on or above it. Move takes a displacement for one frame and
 * resolves it at once, without a physics step. Trigger events and the pushing of dynamic bodies
 * are checked after fixed steps, so those tests run them as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsBuilder.h"

using namespace engine;
using testing_support::AddBody;
using testing_support::MakeBox;
using testing_support::MakeSphere;
using testing_support::RunFixedSteps;

namespace {

// Shared by every ContactLog, so the order of calls across objects can be compared. SetUp empties
// it.
std::vector<std::string> events;

// Writes its own object's name first and the other's second, so one meeting of two logged objects
// shows up as two lines.
class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider* other) override {
        events.push_back(GetName() + " enter " + other->GetName());
    }
    void OnTriggerExit(Collider* other) override {
        events.push_back(GetName() + " exit " + other->GetName());
    }
};

class CharacterControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        // Static, so it would otherwise carry the last falling speed of an earlier test in the
        // same process.
        fallSpeed = 0;
        // Centred half a unit down and 1 high, so its top is at 0. It reaches 2.5 to either side
        // in x and 100 in z.
        MakeBox("ground", {0, -0.5f, 0}, {5, 1, 200});
    }

    // A runner whose feet are at its position: an upright capsule 2 high with its centre 1 up.
    static CharacterController* Runner(Vector3 position) {
        GameObject* go = GameObject::Create("runner");
        go->GetTransform()->SetPosition(position);
        auto* cc = go->AddComponent<CharacterController>();
        cc->SetCenter({0, 1, 0});
        return cc;
    }

    // The runner's gravity: reset while grounded, growing while in the air.
    static void Fall(CharacterController* cc, int frames, Vector3 sideways = {}) {
        // The sideways argument and the fall speed are velocities. They are turned into a
        // displacement only in the Move call.
        const float dt = 1.0f / 60.0f;
        for (int i = 0; i < frames; ++i) {
            // On the ground the speed goes back to one frame's worth of gravity, not to zero, so
            // each Move still presses down by 8/3600, about 0.002, and meets the ground again.
            fallSpeed = cc->IsGrounded() ? -8 * dt : fallSpeed - 8 * dt;
            cc->Move((sideways + Vector3{0, fallSpeed, 0}) * dt);
        }
    }
    static inline float fallSpeed = 0;
};

TEST_F(CharacterControllerTest, LandsOnTheGroundAndReportsIt) {
    CharacterController* cc = Runner({0, 2, 0});
    // One frame drops it by only 0.002 from a height of 2, so it has to be in the air still.
    Fall(cc, 1);
    EXPECT_FALSE(cc->IsGrounded());
    // A second of falling at 8 covers about 4 units, twice the height, so it lands with frames to
    // spare.
    Fall(cc, 60);
    EXPECT_TRUE(cc->IsGrounded());
    EXPECT_TRUE(HasFlag(cc->GetCollisionFlags(), CollisionFlags::Below));
    EXPECT_NEAR(cc->GetTransform()->GetPosition().y, 0, 0.01f);

    // Running along stays on the ground frame after frame.
    for (int i = 0; i < 120; ++i) {
        // 120 frames are 2 seconds: 0.75 a second gives x = 1.5 and 3 a second gives z = 6, still
        // inside the ground's edge at 2.5.
        Fall(cc, 1, {0.75f, 0, 3});
        ASSERT_TRUE(cc->IsGrounded()) << "frame " << i;
    }
    const Vector3 p = cc->GetTransform()->GetPosition();
    EXPECT_NEAR(p.y, 0, 0.01f);
    EXPECT_NEAR(p.x, 1.5f, 0.05f);
    EXPECT_NEAR(p.z, 6, 0.05f);

    // Beside the ground it falls again.
    cc->GetTransform()->SetPosition({4, 0, 0});
    // At x = 4 the capsule's near side is at 3.5, past the ground's edge at 2.5, so nothing holds
    // it up.
    Fall(cc, 2);
    EXPECT_FALSE(cc->IsGrounded());
    EXPECT_LT(cc->GetTransform()->GetPosition().y, 0);
}

TEST_F(CharacterControllerTest, WallsStopItAndItSlidesAlongThem) {
    MakeBox("wall", {2, 1, 0}, {0.2f, 4, 50});
    CharacterController* cc = Runner({0, 0, 0});
    // Asks for 4 units of x and 2 of z in all. The wall takes away only the part that goes into
    // it.
    for (int i = 0; i < 120; ++i) cc->Move(Vector3{2, 0, 1} / 60.0f);
    const Vector3 p = cc->GetTransform()->GetPosition();
    // The wall's near face is at 2 - 0.1 = 1.9, and the capsule's radius of 0.5 keeps its centre
    // at 1.4.
    EXPECT_NEAR(p.x, 2 - 0.1f - 0.5f, 0.01f) << "stops at the wall";
    EXPECT_NEAR(p.z, 2, 0.01f) << "keeps moving along it";
    EXPECT_TRUE(HasFlag(cc->GetCollisionFlags(), CollisionFlags::Sides));

    // One huge step (a long frame) does not carry it through a thin wall.
    cc->GetTransform()->SetPosition({0, 0, 0});
    // The end point at x = 5 is clear of the wall, so testing only the end position would let it
    // through; the path has to be tested.
    cc->Move({5, 0, 0});
    EXPECT_LT(cc->GetTransform()->GetPosition().x, 1.5f);
}

// The moves add up to 12 units of z, enough to pass everything. The stop at 5.25 means that the
// box around the runner, the trigger at 2 and the ghost at 4 let it by, and only the last wall's
// face at 5.75 held it.
TEST_F(CharacterControllerTest, OwnCollidersTriggersAndIgnoredLayersDoNotBlockIt) {
    CharacterController* cc = Runner({0, 0, 0});
    cc->GetGameObject()->AddComponent<BoxCollider>()->SetSize({3, 3, 3});  // on its own object
    MakeBox("gate", {0, 1, 2}, {5, 2, 0.5f}, true);
    GameObject* ghost = MakeBox("ghost", {0, 1, 4}, {5, 2, 0.5f});
    ghost->SetLayer(9);
    // The runner is on layer 0, so this pair covers the runner and the ghost.
    Physics::IgnoreLayerCollision(0, 9);
    MakeBox("wall", {0, 1, 6}, {5, 2, 0.5f});
    for (int i = 0; i < 60; ++i) cc->Move({0, 0, 0.2f});
    EXPECT_NEAR(cc->GetTransform()->GetPosition().z, 6 - 0.25f - 0.5f, 0.01f) << "only the wall stops it";
}

TEST_F(CharacterControllerTest, TouchesTriggersLikeABody) {
    CharacterController* cc = Runner({0, 0, 0});
    cc->GetGameObject()->AddComponent<ContactLog>();
    MakeBox("arena", {0, 1, 3}, {5, 2, 1}, true)->AddComponent<ContactLog>();
    // A fixed step after every Move lets physics see the runner along the way. The arena spans z
    // 2.5 to 3.5 and the radius adds 0.5 at each end, so it overlaps for about ten steps, yet
    // enter and exit come once each.
    for (int frame = 0; frame < 40; ++frame) {
        cc->Move({0, 0, 0.2f});
        RunFixedSteps(1);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"runner enter arena", "arena enter runner",
                                                "runner exit arena", "arena exit runner"}));
}

TEST_F(CharacterControllerTest, PushesDynamicBodiesAsideAsAKinematicBodyWould) {
    CharacterController* cc = Runner({0, 0, 0});
    // Starts overlapping the runner: the centres are 0.3 apart while the radii add up to 0.5 + 0.3
    // = 0.8.
    GameObject* ball = MakeSphere("ball", {0.3f, 1, 0}, 0.3f);
    AddBody(ball);
    RunFixedSteps(10);
    const Vector3 p = ball->GetTransform()->GetPosition();
    // Height is left out, since the ball may also fall or rise; only the horizontal gap has to
    // reach 0.8. The runner never calls Move here, so the push comes from the steps alone.
    EXPECT_GE((Vector3{p.x, 0, p.z}.Magnitude()), 0.8f - 0.01f);
    EXPECT_EQ(cc->GetTransform()->GetPosition(), Vector3::Zero()) << "the controller itself is not pushed";
}

// Three cases in which Move does not collide as usual: no volume, an invalid displacement, and a
// disabled component.
TEST_F(CharacterControllerTest, MovesFreelyWithoutSizeAndNotAtAllWhenDisabledOrGivenNoNumber) {
    CharacterController* cc = Runner({0, 0, 0});
    cc->GetTransform()->SetLocalScale({0, 0, 0});
    // Goes straight down through the ground, which a capsule of normal size could not do.
    cc->Move({0, -1, 1});
    EXPECT_EQ(cc->GetTransform()->GetPosition(), (Vector3{0, -1, 1})) << "no shape: nothing to collide with";
    EXPECT_FALSE(cc->IsGrounded());

    cc->GetTransform()->SetLocalScale({1, 1, 1});
    cc->GetTransform()->SetPosition({0, 0, 0});
    // One bad component cancels the whole move. A NaN let into the position would spread to
    // everything computed from it.
    cc->Move({0, std::nanf(""), 0});
    EXPECT_EQ(cc->GetTransform()->GetPosition(), Vector3::Zero());
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "not a number"));

    cc->SetEnabled(false);
    // A disabled controller returns no flags and stays in place.
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(cc->GetTransform()->GetPosition(), Vector3::Zero());
}

}  // namespace
