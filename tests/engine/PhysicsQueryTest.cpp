/*
 * Checks ray and overlap queries against colliders built in each test: which layers and triggers
 * count, which hit is nearest, and whether the shapes follow their transforms at once. Scenes are
 * laid out so that expected distances can be worked out by hand. The first test goes from world
 * point to screen point to ray through a camera, the others cast rays directly. The last one feeds
 * extreme scales to queries and to physics steps and asks for finite numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsBuilder.h"

using namespace engine;
using testing_support::MakeBox;
using testing_support::MakeCapsule;
using testing_support::MakeSphere;

namespace {

class PhysicsQueryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LayerMask::RegisterLayer("SlotInArea", 8));
        ASSERT_TRUE(LayerMask::RegisterLayer("Unit", 9));
        ASSERT_TRUE(LayerMask::RegisterLayer("Board", 10));
        // Screen points depend on the screen's size, so it is fixed here.
        Screen::SetSize(1080, 1920);
    }

    static Camera* MakeCamera(Vector3 position, Vector3 lookAt) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform()->SetPosition(position);
        // Must follow SetPosition, since the direction to the target is taken from where the
        // object stands.
        go->GetTransform()->LookAt(lookAt);
        return go->AddComponent<Camera>();
    }
};

// A board like the merge board's: a plane, a slot on it and a fighter standing in the slot (its
// collider a trigger until the fight, with a body), all seen by a camera from above and behind.
TEST_F(PhysicsQueryTest, ScreenRaysFindTheNearestColliderOnTheMaskedLayers) {
    // The box has no height, so it acts as a plane at y = 0.
    GameObject* board = MakeBox("board", {0, 0, 0}, {10, 0, 10});
    board->SetLayer(LayerMask::NameToLayer("Board"));
    // Centred at 0.05 with a height of 0.1, its top lies at y = 0.1, above the board, so a ray
    // from above meets the slot first.
    GameObject* slot = MakeBox("slot", {1, 0.05f, 1}, {1.2f, 0.1f, 1.2f});
    slot->SetLayer(LayerMask::NameToLayer("SlotInArea"));
    GameObject* fighter = MakeCapsule("fighter", {1, 1.1f, 1}, 0.4f, 2, true);
    fighter->SetLayer(LayerMask::NameToLayer("Unit"));
    testing_support::AddBody(fighter, true);
    // Exactly halfway along the ray from (1, 8, -6) to (1, 0, 1), so it would be the nearest hit
    // wherever its layer is included.
    GameObject* hidden = MakeSphere("hidden", {1, 4, -2.5f}, 0.2f);  // on the way
    hidden->SetLayer(2);                                             // "Ignore Raycast"

    Camera* camera = MakeCamera({1, 8, -6}, {1, 0, 1});
    // Going from world to screen and back gives a ray through (1, 0, 1), the spot under the
    // fighter and the slot.
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint({1, 0, 1}));

    struct Case {
        std::string name;
        int mask;
        QueryTriggerInteraction triggers;
        GameObject* expected;
    };
    const std::vector<Case> cases = {
        {"slots only", LayerMask::GetMask({"SlotInArea"}), QueryTriggerInteraction::UseGlobal, slot},
        {"fighters only, a trigger", LayerMask::GetMask({"Unit"}), QueryTriggerInteraction::UseGlobal,
         fighter},
        {"the board plane", LayerMask::GetMask({"Board"}), QueryTriggerInteraction::UseGlobal, board},
        {"slot and board: the slot is nearer", LayerMask::GetMask({"SlotInArea", "Board"}),
         QueryTriggerInteraction::UseGlobal, slot},
        {"default layers: the fighter in front", Physics::kDefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal, fighter},
        {"default layers without triggers", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore,
         slot},
        {"all layers", Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, hidden},
        {"a layer nobody is on", LayerMask::GetMask({"Water"}), QueryTriggerInteraction::UseGlobal, nullptr},
        {"an unknown name adds nothing", LayerMask::GetMask({"Nope"}), QueryTriggerInteraction::UseGlobal,
         nullptr},
    };
    // All cases share one ray and scene; just the mask and trigger rule differ, so a changed
    // result comes from those. UseGlobal follows the setting that the end of this test switches
    // off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(ray, hit, Physics::kInfinity, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->GetGameObject(), c.expected);
        // The distance is measured from the ray's origin to the hit point, and the normal has unit
        // length.
        EXPECT_NEAR(hit.distance, Vector3::Distance(ray.origin, hit.point), 1e-3f);
        EXPECT_NEAR(hit.normal.Magnitude(), 1.0f, 1e-4f);
    }

    // The board's drag glides a fighter at the point hit on the plane.
    RaycastHit onBoard;
    const Ray aside = camera->ScreenPointToRay(camera->WorldToScreenPoint({-3, 0, 2}));
    ASSERT_TRUE(Physics::Raycast(aside, onBoard, Physics::kInfinity, LayerMask::GetMask({"Board"})));
    EXPECT_NEAR(onBoard.point.x, -3, 1e-3f);
    EXPECT_NEAR(onBoard.point.y, 0, 1e-3f);
    EXPECT_NEAR(onBoard.point.z, 2, 1e-3f);
    EXPECT_EQ(onBoard.normal, (Vector3{0, 1, 0}));
    // The board has no body, so its hit gives null, while the fighter's hit below leads to the
    // body on its object.
    EXPECT_EQ(onBoard.GetRigidbody(), nullptr);

    RaycastHit onFighter;
    ASSERT_TRUE(Physics::Raycast(ray, onFighter, Physics::kInfinity, LayerMask::GetMask({"Unit"})));
    EXPECT_EQ(onFighter.GetRigidbody(), fighter->GetComponent<Rigidbody>());

    Physics::SetQueriesHitTriggers(false);
    // The fighter's collider is a trigger and this call follows the global setting, so it misses.
    // Asking for Collide in the next call overrides that setting.
    EXPECT_FALSE(Physics::Raycast(ray, Physics::kInfinity, LayerMask::GetMask({"Unit"})));
    EXPECT_TRUE(Physics::Raycast(ray, Physics::kInfinity, LayerMask::GetMask({"Unit"}),
                                 QueryTriggerInteraction::Collide));
}

TEST_F(PhysicsQueryTest, QueriesSeeCollidersWhereTheyStandNow) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = MakeSphere("child", {0, 0, 5}, 0.5f, false, parent->GetTransform());
    // Runs along z from the origin, so the expected distance is the sphere's world z minus its
    // world radius: 5 - 0.5 = 4.5 for the first cast.
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

    // Moving the parent moves the child's shape without a physics step.
    parent->GetTransform()->SetPosition({0, 0, 2});
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // The parent's shift by 2 puts the child at z = 7, and 7 - 0.5 = 6.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // The parent's scale acts on the child's offset and on its radius: the centre is at 2 + 5 * 2
    // = 12 and the radius is 0.5 * 2 = 1.
    EXPECT_NEAR(hit.distance, 12 - 1, 1e-4f);
    child->GetComponent<SphereCollider>()->SetRadius(1);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // The new radius of 1 is doubled by the parent's scale, so the surface is 2 in front of the
    // centre.
    EXPECT_NEAR(hit.distance, 12 - 2, 1e-4f);

    // Out of play: disabled, switched off, marked for destruction.
    auto* sphere = child->GetComponent<SphereCollider>();
    sphere->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    sphere->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(ray));
    parent->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    parent->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(ray));
    // The object is marked here and no step follows, yet queries must leave it out at once.
    World::Current().Destroy(child);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsQueryTest, RaycastAllAndOverlapSphere) {
    // Created out of order along the ray, so the expected order of names shows that hits are
    // sorted by distance.
    MakeBox("far", {0, 0, 9});
    MakeBox("near", {0, 0, 3});
    MakeSphere("middle", {0, 0, 6}, 0.5f, true);
    MakeBox("aside", {4, 0, 6});

    const auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "middle", "far"}));
    // The limit of 7 keeps the sphere, which the ray enters at 6 - 0.5 = 5.5, and cuts off the box
    // centred at 9.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 7).size(), 2u);

    std::vector<std::string> around;
    // The middle sphere's surface reaches x = 0.5, which is 1.5 from the query's centre at x = 2
    // and so within its radius of 2.
    for (Collider* c : Physics::OverlapSphere({2, 0, 6}, 2)) around.push_back(c->GetName());
    EXPECT_EQ(around, (std::vector<std::string>{"middle", "aside"}));
    // The middle sphere is a trigger, so ignoring triggers leaves the box beside it.
    EXPECT_EQ(
        Physics::OverlapSphere({2, 0, 6}, 2, Physics::kAllLayers, QueryTriggerInteraction::Ignore).size(),
        1u);
    EXPECT_TRUE(Physics::OverlapSphere({2, 0, 6}, 0).empty());
}

TEST_F(PhysicsQueryTest, DegenerateScalesGiveNoInfinitiesAndZeroSizeIsSkipped) {
    // The smallest positive float: its square rounds to zero and its reciprocal overflows to
    // infinity, so careless scaling would show up in the results.
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        std::string name;
        Vector3 scale;
        bool boxHit;
        bool ballHit;  // a sphere takes the largest axis of the scale
    };
    const std::vector<Case> cases = {
        {"zero", {0, 0, 0}, false, false},
        {"smallest float", {tiny, tiny, tiny}, false, false},
        {"near zero", {1e-9f, 1e-9f, 1e-9f}, false, false},
        {"flat: a plane facing the ray", {1, 1, 0}, true, true},
        {"flat: a plane edge on to the ray", {0, 1, 1}, false, true},
        {"mirrored", {-1, -1, -1}, true, true},
    };
    // Kept 0.2 off the centre in x and y: close enough to hit a full-size shape, but clear of one
    // shrunk to a point and of a box with no width in x.
    const Ray ray({0.2f, 0.2f, 0}, {0, 0, 1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts in an empty world, so the bodies and ground of the one before cannot be
        // hit.
        World::Reset();
        GameObject* box = MakeBox("box", {0, 0, 5});
        GameObject* ball = MakeSphere("ball", {0, 0, 5}, 0.5f);
        box->GetTransform()->SetLocalScale(c.scale);
        ball->GetTransform()->SetLocalScale(c.scale);
        for (GameObject* go : {box, ball}) {
            const Bounds b = go->GetComponent<Collider>()->GetBounds();
            EXPECT_TRUE(b.center.IsFinite() && b.extents.IsFinite());
        }
        // Both shapes stand at the same place, so one is switched off while the other is tested.
        box->SetActive(false);
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(ray, hit), c.ballHit);
        if (c.ballHit) {
            EXPECT_TRUE(hit.point.IsFinite() && hit.normal.IsFinite());
        }
        box->SetActive(true);
        ball->SetActive(false);
        EXPECT_EQ(Physics::Raycast(ray, hit), c.boxHit);
        if (c.boxHit) {
            EXPECT_TRUE(hit.point.IsFinite() && hit.normal.IsFinite());
        }
        // Bodies of such sizes in a step: nothing turns into a number that is not one.
        ball->SetActive(true);
        // Bodies come after the ray checks, so no movement can change what the rays meet.
        testing_support::AddBody(box, false, true);
        testing_support::AddBody(ball, false, true);
        // Placed below both shapes, so the steps have ground near them as well as two overlapping
        // bodies to deal with.
        MakeBox("ground", {0, -1, 5}, {10, 1, 10});
        testing_support::RunFixedSteps(10);
        EXPECT_TRUE(box->GetTransform()->GetPosition().IsFinite());
        EXPECT_TRUE(ball->GetTransform()->GetPosition().IsFinite());
    }
}

}  // namespace
