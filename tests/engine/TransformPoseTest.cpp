/*
 * Compares the world placements that Transform's getters, TransformPoint and WorldPose give with
 * values recomputed recursively from the local ones, and demands identical bits. The fixture
 * builds a small hierarchy; its Check method reads every placement, applies one change and
 * compares all objects, so a stale value also shows on an object that was not changed itself. The
 * tests feed Check hand-picked steps, seeded random changes and edge values. Steps within a test
 * build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldPose.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// The world placement composed afresh from the local values, the way the getters and WorldPose define
// it, with nothing kept between calls.
Quaternion FreshRotation(const Transform* t) {
    // The parent's rotation stands on the left and the product is normalized at each level, while
    // a root's rotation is returned untouched. Normalizing just once at the end would round
    // differently and fail the bitwise comparison.
    return t->GetParent() ? (FreshRotation(t->GetParent()) * t->GetLocalRotation()).Normalized()
                          : t->GetLocalRotation();
}
// Scales multiply component by component down the chain and ignore rotation. With the crowd at (2,
// 2, 2) under an unscaled root, an unscaled member comes out at (2, 2, 2).
Vector3 FreshScale(const Transform* t) {
    return t->GetParent() ? Vector3::Scale(FreshScale(t->GetParent()), t->GetLocalScale()) : t->GetLocalScale();
}
Vector3 FreshPosition(const Transform* t) {
    const Transform* p = t->GetParent();
    if (!p) return t->GetLocalPosition();
    // The local position is scaled, then rotated, then offset by the parent's position. Adding the
    // zero vector turns a -0 component into +0, which matters because the comparison tells the two
    // zeros apart.
    return FreshPosition(p) + (FreshRotation(p) * Vector3::Scale(FreshScale(p), t->GetLocalPosition()) + Vector3{});
}
// Differs from FreshPosition in one point: a parent whose rotation has a zero vector part is not
// multiplied in at all.
Vector3 FreshPosePosition(const Transform* t) {
    const Transform* p = t->GetParent();
    if (!p) return t->GetLocalPosition();
    const Quaternion r = FreshRotation(p);
    const Vector3 scaled = Vector3::Scale(FreshScale(p), t->GetLocalPosition());
    // Skipping the product keeps infinities intact, since 0 * inf is NaN in floating point, and it
    // also keeps -0 components. The test ignores w, so {0, 0, 0, -1} counts as unturned, and -0 ==
    // 0 lets negative zeros through.
    return FreshPosePosition(p) + (r.x == 0 && r.y == 0 && r.z == 0 ? scaled : r * scaled);
}

// Bit for bit, so a kept value that is merely close (or a zero of the other sign) fails.
template <typename T>
bool Same(const T& a, const T& b) {
    // Two NaNs with the same bits match here, though == would reject them. T must have no padding,
    // because memcmp would compare those bytes as well.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// std::to_string prints six decimals, so 1e-30 reads as 0.000000 and two vectors that fail the
// comparison may print alike.
std::string Describe(Vector3 v) {
    return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
}

// Uses EXPECT rather than ASSERT, so one stale object reports each of its wrong values and the
// remaining objects are still checked.
void ExpectFresh(const Transform* t, const std::string& step) {
    const std::string name = t->GetGameObject()->GetName() + " after " + step;
    EXPECT_TRUE(Same(t->GetPosition(), FreshPosition(t))) << name << ": " << Describe(t->GetPosition()) << " vs "
                                                          << Describe(FreshPosition(t));
    EXPECT_TRUE(Same(t->GetRotation(), FreshRotation(t))) << name;
    EXPECT_TRUE(Same(t->GetLossyScale(), FreshScale(t))) << name;
    // The components differ in size and sign, so a swapped axis or a lost sign changes the result.
    const Vector3 local{0.3f, -1.5f, 2};
    EXPECT_TRUE(Same(t->TransformPoint(local),
                     FreshPosition(t) + (FreshRotation(t) * Vector3::Scale(FreshScale(t), local) + Vector3{})))
        << name;
    const WorldPose pose = WorldPose::Of(t);
    // The pose position has its own reference because it treats unturned parents differently from
    // GetPosition; rotation and scale share theirs with the getters.
    EXPECT_TRUE(Same(pose.position, FreshPosePosition(t))) << name;
    EXPECT_TRUE(Same(pose.rotation, FreshRotation(t))) << name;
    EXPECT_TRUE(Same(pose.scale, FreshScale(t))) << name;
}

// The hierarchy is Root > Crowd > Member > Visuals, with Other as a second root to move objects
// to.
class TransformPoseTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = Make("Root", nullptr);
        crowd_ = Make("Crowd", root_);
        member_ = Make("Member", crowd_);
        visuals_ = Make("Visuals", member_);
        other_ = Make("Other", nullptr);
        root_->SetPosition({1, 0, -2});
        crowd_->SetLocalRotation(Quaternion::Euler(0, 30, 0));
        crowd_->SetLocalScale({2, 2, 2});
        // Under the crowd's scale of 2 this becomes (1, 0, 2), which is then turned by 30 degrees
        // about y and added to the crowd's world position.
        member_->SetLocalPosition({0.5f, 0, 1});
        visuals_->SetLocalPosition({0, 0.35f, 0});
        other_->SetPosition({-4, 1, 3});
        other_->SetLocalRotation(Quaternion::Euler(10, -45, 5));
    }
    Transform* Make(const char* name, Transform* parent) {
        Transform* t = GameObject::Create(name, parent)->GetTransform();
        all_.push_back(t);
        return t;
    }
    // Reads every placement (so each has something kept), changes one thing, then checks them all.
    void Check(const std::string& step, const std::function<void()>& change) {
        for (const Transform* t : all_) (void)t->GetPosition(), (void)WorldPose::Of(t);
        change();
        // Moving the root must show in all its descendants and must leave Other as it was, so the
        // unchanged objects are checked too.
        for (const Transform* t : all_) ExpectFresh(t, step);
    }

    Transform *root_ = nullptr, *crowd_ = nullptr, *member_ = nullptr, *visuals_ = nullptr, *other_ = nullptr;
    // Holds plain pointers in creation order without owning them. No test here destroys an object,
    // so they stay valid for the whole test.
    std::vector<Transform*> all_;
};

TEST_F(TransformPoseTest, KeptPlacementsFollowEveryChangeOnTheParentChain) {
    // The order carries meaning: "the other parent moves" reaches the member only because the step
    // before put it under Other.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"nothing", [] {}},
        {"the root moves", [&] { root_->SetPosition({3, 1, 0}); }},
        {"a middle parent turns", [&] { crowd_->SetLocalRotation(Quaternion::Euler(0, -60, 10)); }},
        {"a middle parent scales", [&] { crowd_->SetLocalScale({1, -0.5f, 3}); }},
        {"the member is placed in the world", [&] { member_->SetPosition({2, 0, 2}); }},
        {"the member is turned in the world", [&] { member_->SetRotation(Quaternion::Euler(0, 90, 0)); }},
        {"the member looks at a point", [&] { member_->LookAt({0, 0, 10}); }},
        {"the member moves to another parent, staying put", [&] { member_->SetParent(other_); }},
        {"the other parent moves", [&] { other_->SetPosition({0, 2, 0}); }},
        {"the member moves back, keeping its local values", [&] { member_->SetParent(crowd_, false); }},
        {"the crowd leaves the root", [&] { crowd_->SetParent(nullptr); }},
        {"the crowd joins the other object", [&] { crowd_->SetParent(other_, false); }},
        {"the member is switched off", [&] { member_->GetGameObject()->SetActive(false); }},
        {"the switched-off member's parent moves", [&] { other_->SetLocalPosition({1, 1, 1}); }},
        {"the member is switched on", [&] { member_->GetGameObject()->SetActive(true); }},
        {"the visuals are moved by euler angles", [&] { visuals_->SetEulerAngles({0, 180, 0}); }},
        {"the visuals are scaled to nothing", [&] { visuals_->SetLocalScale({0, 0, 0}); }},
    };
    for (const auto& [step, change] : steps) Check(step, change);
}

// A kept rotation is reused while the parent's rotation stays the same: each way of turning the child
// itself, and a parent turned away and back to the very same rotation, must still show.
TEST_F(TransformPoseTest, KeptRotationsFollowTheChildsOwnTurnsUnderAParentThatStays) {
    // Copied before any step runs, so turning back restores exactly the same bits rather than a
    // recomputed angle.
    const Quaternion crowdTurn = crowd_->GetLocalRotation();
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"the visuals turn locally", [&] { visuals_->SetLocalRotation(Quaternion::Euler(0, 45, 0)); }},
        {"the visuals turn by local euler angles", [&] { visuals_->SetLocalEulerAngles({20, -30, 0}); }},
        {"the visuals turn in the world", [&] { visuals_->SetRotation(Quaternion::Euler(0, 0, 15)); }},
        {"the member only moves", [&] { member_->SetLocalPosition({1, 0, -1}); }},
        {"the member turns locally", [&] { member_->SetLocalRotation(Quaternion::Euler(5, 70, 0)); }},
        {"the crowd turns away", [&] { crowd_->SetLocalRotation(Quaternion::Euler(0, -80, 0)); }},
        {"the crowd turns back to where it was", [&] { crowd_->SetLocalRotation(crowdTurn); }},
        {"the visuals turn back to no turn", [&] { visuals_->SetLocalRotation(Quaternion::Identity()); }},
    };
    for (const auto& [step, change] : steps) Check(step, change);
}

TEST_F(TransformPoseTest, KeptPlacementsMatchAFreshWalkThroughRandomChanges) {
    // The fixed seed makes a failing run repeatable with the same build.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-2, 2);
    auto pick = [&] { return all_[random() % all_.size()]; };
    for (int i = 0; i < 400; ++i) {
        Transform* t = pick();
        // Drawn before Check so that the step's name can carry it; the new values are drawn inside
        // the change itself.
        const unsigned op = random() % 6;
        const std::string step = "change " + std::to_string(i) + " (" + std::to_string(op) + ")";
        Check(step, [&] {
            switch (op) {
                case 0: t->SetLocalPosition({unit(random), unit(random), unit(random)}); break;
                // Values from -2 to 2 become angles from -180 to 180 degrees.
                case 1: t->SetRotation(Quaternion::Euler(unit(random) * 90, unit(random) * 90, unit(random) * 90)); break;
                case 2: t->SetLocalScale({unit(random), 1, unit(random)}); break;
                // One time in four the object becomes a root. Otherwise pick may return the object
                // itself or one of its descendants, and the fresh walks end only while the parent
                // chain has no cycle.
                case 3: t->SetParent(random() % 4 == 0 ? nullptr : pick(), random() % 2 == 0); break;
                case 4: t->SetPosition({unit(random), unit(random), unit(random)}); break;
                default: t->GetGameObject()->SetActive(random() % 2 == 0); break;
            }
        });
        // Later changes build on the same state, so going on would mostly repeat the first
        // failure.
        if (HasFailure()) break;
    }
}

// Under parents that stand unturned (facing either way round), zeros of either sign, tiny and huge
// values and infinities in a local position come out as a fresh walk gives them.
TEST_F(TransformPoseTest, KeptPlacementsUnderUnturnedParentsMatchAFreshWalkAtTheEdges) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Vector3> positions = {
        {-0.0f, 0, -0.0f}, {1e-30f, -1e-30f, 0}, {3e38f, -3e38f, 1}, {inf, 0, 0}, {0, -inf, 2}, {1, 2, inf},
    };
    const std::vector<Quaternion> turns = {Quaternion::Identity(), Quaternion{0, 0, 0, -1},
                                           Quaternion{-0.0f, 0, -0.0f, 1}};
    // The negative y scale turns a local y of 0 into -0, so zeros of both signs arise from the
    // scaling as well as from the inputs.
    crowd_->SetLocalScale({1, -1, 2});
    for (const Quaternion& turn : turns)
        for (const Vector3& p : positions) {
            const std::string step =
                "member at " + Describe(p) + " under a turn of w " + std::to_string(turn.w);
            Check(step, [&] {
                crowd_->SetLocalRotation(turn);
                member_->SetLocalPosition(p);
            });
        }
}

}  // namespace
