/*
 * Checks the collision geometry on hand-computed cases: rays against spheres, capsules and boxes,
 * the depth and direction of overlaps, shapes without usable size, and axis-aligned bounds. These
 * work on plain values and need no world. The last test builds a chain of game objects and
 * compares the pose computed from it with what the transform itself reports. Cases sit in tables,
 * and the trace name tells which row failed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/physics/WorldPose.h"
#include "engine/physics/WorldShape.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Compares component by component, so a failure shows which axis is off. The tolerance is absolute
// and suits the small coordinates used here.
void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Front point at z = 4, so a ray from the origin along z travels 4.
const WorldShape kSphere = WorldShape::Sphere({0, 0, 5}, 1);
// The two points are the ends of the inner segment, not the tips: with radius 0.5 the capsule
// reaches from y = -1.5 to 1.5.
const WorldShape kCapsule = WorldShape::Capsule({0, -1, 5}, {0, 1, 5}, 0.5f);
// The last argument holds half extents: {1, 1, 1} gives a cube two units wide, with its near face
// at z = 4.
const WorldShape kBox = WorldShape::Box({0, 0, 5}, Quaternion::Identity(), {1, 1, 1});
// One half extent of zero is allowed and makes a flat 10 by 10 rectangle that can be hit from both
// sides.
const WorldShape kPlane = WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {5, 0, 5});

// On a miss, distance and normal are placeholders that the loop does not compare.
struct RayCase {
    std::string name;
    WorldShape shape;
    Ray ray;
    float maxDistance;
    bool hit;
    float distance;
    Vector3 normal;
};

TEST(WorldShapeTest, RaysHitTheFirstEntryPointAndNothingFromInside) {
    const float inf = std::numeric_limits<float>::infinity();
    // The rows fix the rules at the edges. A start inside a shape gives no hit; a start on the
    // surface hits at distance 0 when heading inwards and misses when heading outwards. Distance
    // counts in world units whatever the length of the given direction: the slanted ray {0, -4, 3}
    // from {0, 4, -3} meets the plane at the origin, 5 away. The limit of 3.9 falls just short of
    // the sphere's front at 4.
    const std::vector<RayCase> cases = {
        {"sphere ahead", kSphere, Ray({0, 0, 0}, {0, 0, 1}), inf, true, 4, {0, 0, -1}},
        {"sphere beyond the limit", kSphere, Ray({0, 0, 0}, {0, 0, 1}), 3.9f, false, 0, {}},
        {"sphere behind", kSphere, Ray({0, 0, 0}, {0, 0, -1}), inf, false, 0, {}},
        {"sphere passed beside", kSphere, Ray({1.01f, 0, 0}, {0, 0, 1}), inf, false, 0, {}},
        {"from inside the sphere", kSphere, Ray({0, 0, 5.5f}, {0, 0, 1}), inf, false, 0, {}},
        {"from the sphere's surface inwards", kSphere, Ray({0, 0, 4}, {0, 0, 1}), inf, true, 0, {0, 0, -1}},
        {"from the sphere's surface outwards", kSphere, Ray({0, 0, 4}, {0, 0, -1}), inf, false, 0, {}},
        {"capsule side", kCapsule, Ray({0, 0.5f, 0}, {0, 0, 1}), inf, true, 4.5f, {0, 0, -1}},
        {"capsule top cap", kCapsule, Ray({0, 5, 5}, {0, -1, 0}), inf, true, 3.5f, {0, 1, 0}},
        {"capsule bottom cap from below", kCapsule, Ray({0, -5, 5}, {0, 1, 0}), inf, true, 3.5f, {0, -1, 0}},
        {"along the capsule's axis beside it", kCapsule, Ray({0.6f, 5, 5}, {0, -1, 0}), inf, false, 0, {}},
        {"from inside the capsule", kCapsule, Ray({0, 0, 5}, {1, 0, 0}), inf, false, 0, {}},
        {"box face", kBox, Ray({0, 0, 0}, {0, 0, 1}), inf, true, 4, {0, 0, -1}},
        {"box from above", kBox, Ray({0.5f, 10, 5.5f}, {0, -1, 0}), inf, true, 9, {0, 1, 0}},
        {"box missed", kBox, Ray({1.5f, 0, 0}, {0, 0, 1}), inf, false, 0, {}},
        {"from inside the box", kBox, Ray({0, 0, 5}, {0, 0, 1}), inf, false, 0, {}},
        {"from the box's top face downwards", kBox, Ray({0, 1, 5}, {0, -1, 0}), inf, true, 0, {0, 1, 0}},
        {"flat plane from above", kPlane, Ray({1, 3, 1}, {0, -1, 0}), inf, true, 3, {0, 1, 0}},
        {"flat plane from below", kPlane, Ray({1, -2, 1}, {0, 1, 0}), inf, true, 2, {0, -1, 0}},
        {"flat plane edge on", kPlane, Ray({-10, 1, 0}, {1, 0, 0}), inf, false, 0, {}},
        {"slanted ray onto the plane", kPlane, Ray({0, 4, -3}, {0, -4, 3}), inf, true, 5, {0, 1, 0}},
        {"no size", WorldShape::Sphere({0, 0, 5}, 0), Ray({0, 0, 0}, {0, 0, 1}), inf, false, 0, {}},
        {"zero direction", kSphere, Ray({0, 0, 0}, {0, 0, 0}), inf, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float distance = -1;
        Vector3 normal;
        // An assertion rather than an expectation, because distance and normal mean nothing once
        // the hit result is wrong.
        ASSERT_EQ(c.shape.Raycast(c.ray, c.maxDistance, distance, normal), c.hit);
        if (!c.hit) continue;
        EXPECT_NEAR(distance, c.distance, 1e-4f);
        ExpectNear(normal, c.normal);
    }
}

TEST(WorldShapeTest, RayOntoATurnedBoxMeetsTheTurnedFace) {
    const Quaternion turn = Quaternion::Euler(0, 30, 0);
    const WorldShape box = WorldShape::Box({2, 0, 3}, turn, {1, 1, 2});
    const Vector3 axisZ = turn * Vector3::Forward();
    float distance;
    Vector3 normal;
    // The ray starts 10 units behind the centre along the box's own z axis, where the half extent
    // is 2, so it meets the face after 10 - 2 = 8. The normal points back along the ray, which
    // shows that it was turned into world space with the box.
    ASSERT_TRUE(box.Raycast(Ray(Vector3{2, 0, 3} - axisZ * 10, axisZ), 100, distance, normal));
    EXPECT_NEAR(distance, 8, 1e-4f);
    ExpectNear(normal, -axisZ);
}

struct ContactCase {
    std::string name;
    WorldShape a;
    WorldShape b;
    bool overlap;
    float depth;
    Vector3 normal;  // the way b leaves a
};

TEST(WorldShapeTest, PenetrationGivesDepthAndTheWayOut) {
    const Vector3 fallback{0, 0, 1};
    const WorldShape ground = WorldShape::Box({0, -0.5f, 0}, Quaternion::Identity(), {10, 0.5f, 10});
    // Depth is how far b must move along the normal to come free. Spheres with radius 1 whose
    // centres are 1.5 apart give 2 - 1.5 = 0.5; at exactly 2 they touch, which does not count as
    // overlap. Spheres on one spot have no direction between them, so the fallback is used with
    // depth 0.5 + 0.5 = 1. Swapping ground and capsule keeps the depth and flips the normal.
    const std::vector<ContactCase> cases = {
        {"spheres along x",
         WorldShape::Sphere({0, 0, 0}, 1),
         WorldShape::Sphere({1.5f, 0, 0}, 1),
         true,
         0.5f,
         {1, 0, 0}},
        {"spheres apart",
         WorldShape::Sphere({0, 0, 0}, 1),
         WorldShape::Sphere({2.5f, 0, 0}, 1),
         false,
         0,
         {}},
        {"spheres just touching",
         WorldShape::Sphere({0, 0, 0}, 1),
         WorldShape::Sphere({2, 0, 0}, 1),
         false,
         0,
         {}},
        {"spheres on one spot", WorldShape::Sphere({1, 1, 1}, 0.5f), WorldShape::Sphere({1, 1, 1}, 0.5f),
         true, 1, fallback},
        {"upright capsules side by side",
         WorldShape::Capsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f),
         WorldShape::Capsule({0.8f, 0.5f, 0}, {0.8f, 1.5f, 0}, 0.5f),
         true,
         0.2f,
         {1, 0, 0}},
        {"capsule sunk into the ground",
         ground,
         WorldShape::Capsule({0, 0.4f, 0}, {0, 1.4f, 0}, 0.5f),
         true,
         0.1f,
         {0, 1, 0}},
        {"ground seen from the capsule",
         WorldShape::Capsule({0, 0.4f, 0}, {0, 1.4f, 0}, 0.5f),
         ground,
         true,
         0.1f,
         {0, -1, 0}},
        {"capsule above the ground",
         ground,
         WorldShape::Capsule({0, 0.6f, 0}, {0, 1.6f, 0}, 0.5f),
         false,
         0,
         {}},
        {"sphere by a box corner", WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {1, 1, 1}),
         WorldShape::Sphere({1.5f, 1.5f, 0}, 1), true, 1 - std::sqrt(0.5f), Vector3{1, 1, 0}.Normalized()},
        {"sphere centre inside a box",
         WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {2, 1, 2}),
         WorldShape::Sphere({0.5f, 0.8f, 0}, 0.5f),
         true,
         0.7f,
         {0, 1, 0}},
        {"boxes along x",
         WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {1, 1, 1}),
         WorldShape::Box({1.8f, 0.5f, 0}, Quaternion::Identity(), {1, 1, 1}),
         true,
         0.2f,
         {1, 0, 0}},
        {"boxes apart",
         WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {1, 1, 1}),
         WorldShape::Box({2.1f, 0, 0}, Quaternion::Identity(), {1, 1, 1}),
         false,
         0,
         {}},
        {"turned box against a face",
         WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {1, 1, 1}),
         WorldShape::Box({2.3f, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1}),
         true,
         1 + std::sqrt(2.0f) - 2.3f,
         {1, 0, 0}},
        {"turned box clear of the corner",
         WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {1, 1, 1}),
         WorldShape::Box({2.5f, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1}),
         false,
         0,
         {}},
    };
    // Box rows worked out: the corner {1, 1, 0} lies 0.707 from the sphere's centre, leaving 1 -
    // 0.707 = 0.293. A centre inside a box leaves by the nearest face, here the top, 0.2 away,
    // plus the radius 0.5, giving 0.7. Aligned boxes part along the axis of least overlap: 0.2 in
    // x against 1.5 in y. A cube turned by 45 degrees reaches 1.414 along x, so at 2.3 it sinks in
    // by 0.114 and at 2.5 it is clear.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 normal;
        float depth = 0;
        ASSERT_EQ(WorldShape::Penetration(c.a, c.b, fallback, normal, depth), c.overlap);
        if (!c.overlap) continue;
        EXPECT_NEAR(depth, c.depth, 1e-3f);
        ExpectNear(normal, c.normal, 1e-3f);
    }
}

TEST(WorldShapeTest, DegenerateShapesAreNotValidAndTouchNothing) {
    // The smallest positive float: greater than zero, yet its square underflows to zero. A plain
    // test for a size above zero would let it through.
    const float tiny = std::numeric_limits<float>::denorm_min();
    // Encloses the origin, where the finite shapes below are centred, so a missing overlap comes
    // from their invalidity and not from distance.
    const WorldShape other = WorldShape::Sphere({0, 0, 0}, 1);
    const std::vector<std::pair<std::string, WorldShape>> cases = {
        {"zero sphere", WorldShape::Sphere({0, 0, 0}, 0)},
        {"smallest float sphere", WorldShape::Sphere({0, 0, 0}, tiny)},
        {"point box", WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {0, 0, 0})},
        {"line box", WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {1, 0, tiny})},
        {"not a number", WorldShape::Sphere({std::nanf(""), 0, 0}, 1)},
        {"infinite box", WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {INFINITY, 1, 1})},
    };
    for (const auto& [name, shape] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(shape.valid);
        // Both argument orders are tried, since either shape may be the degenerate one.
        EXPECT_FALSE(WorldShape::Overlaps(shape, other));
        EXPECT_FALSE(WorldShape::Overlaps(other, shape));
    }
    // The dividing line: one zero extent leaves a surface and is valid, while two leave a line and
    // are not.
    EXPECT_TRUE(WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {1, 0, 1}).valid)
        << "a flat box is a plane";
}

TEST(WorldShapeTest, BoundsContainAndMeetAtTheirBoundaries) {
    // Bounds take a centre and a full size, unlike WorldShape::Box with its half extents: centre 1
    // and size 2 span 0 to 2 in x.
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.Min(), (Vector3{0, 0, 0}));
    EXPECT_EQ(b.Max(), (Vector3{2, 4, 6}));
    EXPECT_TRUE(b.Contains({2, 4, 6}));
    EXPECT_FALSE(b.Contains({2.01f, 4, 6}));
    // This box starts at x = 2, exactly where b ends. Bounds count that as meeting, whereas the
    // touching spheres above do not overlap.
    EXPECT_TRUE(b.Intersects(Bounds({3, 2, 3}, {2, 2, 2}))) << "touching faces meet";
    EXPECT_FALSE(b.Intersects(Bounds({3.1f, 2, 3}, {2, 2, 2})));

    // Grown from a box of zero size, as the crowd's width is measured.
    Bounds crowd({5, 0, 5}, Vector3::Zero());
    EXPECT_TRUE(crowd.Contains({5, 0, 5}));
    crowd.Encapsulate(Vector3{3.5f, 0, 5});
    crowd.Encapsulate(Vector3{6, 0, 7});
    EXPECT_EQ(crowd.Min(), (Vector3{3.5f, 0, 5}));
    EXPECT_EQ(crowd.Max(), (Vector3{6, 0, 7}));
    // Spans -1 to 1 in x and z and 0 to 2 in y, so the minimum moves in x and z while y stays at
    // 0.
    crowd.Encapsulate(Bounds({0, 1, 0}, {2, 2, 2}));
    EXPECT_EQ(crowd.Min(), (Vector3{-1, 0, -1}));
    // The amount is added to the whole size, so each side moves out by half of it: the minimum
    // goes from -1 to -2.
    crowd.Expand(2);
    EXPECT_EQ(crowd.Min(), (Vector3{-2, -1, -2}));
}

// Unlike the shape tests, these create game objects and therefore run under the engine fixture.
class WorldPoseTest : public testing_support::EngineTest {};

// Uneven scales, turns on several axes and a mirrored z axis make the order in which the parents
// are combined matter; a chain of plain offsets would hide a mistake there.
TEST_F(WorldPoseTest, MatchesTheTransformsOwnPlacementThroughScaledTurnedParents) {
    GameObject* root = GameObject::Create("root");
    root->GetTransform()->SetPosition({1, 2, 3});
    root->GetTransform()->SetEulerAngles({10, 40, 0});
    root->GetTransform()->SetLocalScale({2, 0.5f, 3});
    GameObject* mid = GameObject::Create("mid", root->GetTransform());
    mid->GetTransform()->SetLocalPosition({0.5f, -1, 2});
    mid->GetTransform()->SetLocalEulerAngles({0, -70, 25});
    mid->GetTransform()->SetLocalScale({1, 2, -1});
    GameObject* leaf = GameObject::Create("leaf", mid->GetTransform());
    leaf->GetTransform()->SetLocalPosition({3, 0, -1});

    const Transform* t = leaf->GetTransform();
    const WorldPose pose = WorldPose::Of(t);
    ExpectNear(pose.position, t->GetPosition());
    ExpectNear(pose.scale, t->GetLossyScale());
    // A quaternion and its negative describe the same rotation, so the dot product may be near 1
    // or -1.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(pose.rotation, t->GetRotation())), 1.0f, 1e-5f);
    // A point away from the origin checks position, rotation and scale working together, not just
    // one by one.
    ExpectNear(pose.TransformPoint({1, 1, 1}), t->TransformPoint({1, 1, 1}));
}

}  // namespace
