#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsBuilder.h"

using namespace engine;

namespace {

class BroadPhaseTest : public testing_support::EngineTest {};
class PhysicsStepTest : public testing_support::EngineTest {};

// Every wanted pair of overlapping boxes, the slow way.
std::vector<std::pair<int, int>> AllPairs(const std::vector<Bounds>& boxes,
                                          const std::vector<uint8_t>& flags) {
    std::vector<std::pair<int, int>> pairs;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].Intersects(boxes[j]) && BroadPhase::Wanted(flags[i], flags[j]))
                pairs.emplace_back(static_cast<int>(i), static_cast<int>(j));
    return pairs;
}

// A packed crowd of small moving boxes with a few large static and trigger boxes among them, moved
// a little between calls, with boxes taken out and new ones added: the kept order and the ranks
// must never lose or invent a pair.
TEST_F(BroadPhaseTest, FindsExactlyTheOverlappingWantedPairsAcrossCalls) {
    struct Box {
        Bounds bounds;
        uint8_t flags;
        int rank = -1;
    };
    std::vector<Box> world;
    auto add = [&world](bool big) {
        Box b;
        const Vector3 c{Random::Range(-2.5f, 2.5f), Random::Range(0.0f, 0.2f), Random::Range(-5.0f, 5.0f)};
        b.bounds = Bounds(c, big ? Vector3{2.5f, 2, 0.5f} : Vector3{0.4f, 0.7f, 0.4f});
        const int kind = Random::Range(0, 10);
        b.flags = big ? (kind < 5 ? BroadPhase::kTrigger : 0)
                      : (kind < 8 ? BroadPhase::kMoving | BroadPhase::kDynamic
                                  : (kind < 9 ? BroadPhase::kMoving : BroadPhase::kTrigger));
        world.push_back(b);
    };
    for (int i = 0; i < 300; ++i) add(false);
    for (int i = 0; i < 12; ++i) add(true);
    BroadPhase broadPhase;
    std::vector<Bounds> boxes;
    std::vector<uint8_t> flags;
    std::vector<int> ranks;
    std::vector<std::pair<int, int>> found;
    for (int call = 0; call < 30; ++call) {
        SCOPED_TRACE("call " + std::to_string(call));
        boxes.clear();
        flags.clear();
        ranks.clear();
        for (const Box& b : world) {
            boxes.push_back(b.bounds);
            flags.push_back(b.flags);
            ranks.push_back(b.rank);
        }
        broadPhase.FindPairs(boxes, flags, ranks, found);
        auto sorted = found;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a pair came out twice";
        EXPECT_EQ(sorted, AllPairs(boxes, flags));
        ASSERT_EQ(ranks.size(), world.size());
        for (size_t i = 0; i < world.size(); ++i) world[i].rank = ranks[i];
        // Small moves, then some boxes leave (the last takes the place of one, as in the registry)
        // and new ones come.
        for (Box& b : world)
            b.bounds.center += Vector3{Random::Range(-0.05f, 0.05f), 0, Random::Range(-0.05f, 0.05f)};
        for (int k = 0; k < 5 && !world.empty(); ++k) {
            const auto at = static_cast<size_t>(Random::Range(0, static_cast<int>(world.size())));
            world[at] = world.back();
            world.pop_back();
        }
        for (int k = 0; k < 5; ++k) add(false);
    }
}

// Boxes in levels on the height axis (the sweep runs along the long axis, the height is tested
// last): levels apart, just touching, overlapping, or bridged by one tall box. Only the pairs that
// meet on every axis come out.
TEST_F(BroadPhaseTest, BoxesOnDifferentLevelsPairOnlyWhereTheyMeetInHeight) {
    struct Case {
        const char* name;
        std::vector<float> levels;  // low ends of each level of 1-high boxes
        bool tallBox;
        // Half the spread of the boxes across and along the sweep, and how many: packed, a span
        // holds dozens.
        float width = 1.0f, length = 6.0f;
        int count = 120;
    };
    const std::vector<Case> cases = {
        {"one level", {0.0f}, false},
        {"levels apart", {0.0f, 1.5f}, false},
        {"levels touching", {0.0f, 1.0f}, false},
        {"levels overlapping", {0.0f, 0.75f}, false},
        {"a tall box through levels apart", {0.0f, 1.5f, 3.0f}, true},
        {"levels touching, packed", {0.0f, 1.0f}, false, 0.2f, 3.0f, 600},
        {"levels touching and apart, packed", {0.0f, 1.0f, 2.5f}, false, 0.2f, 3.0f, 600},
    };
    const uint8_t moving = BroadPhase::kMoving | BroadPhase::kDynamic;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Bounds> boxes;
        std::vector<uint8_t> flags;
        for (int i = 0; i < c.count; ++i) {
            const float low = c.levels[static_cast<size_t>(i) % c.levels.size()];
            const Vector3 at{Random::Range(-c.width, c.width), low, Random::Range(-c.length, c.length)};
            boxes.push_back(Bounds::FromMinMax(at, at + Vector3{0.5f, 1.0f, 0.5f}));
            flags.push_back(i % 7 == 0 ? BroadPhase::kTrigger : moving);
        }
        if (c.tallBox) {
            boxes.push_back(Bounds::FromMinMax({-1, -1, -1}, {1, 5, 1}));
            flags.push_back(moving);
        }
        BroadPhase broadPhase;
        std::vector<int> ranks;
        std::vector<std::pair<int, int>> found;
        broadPhase.FindPairs(boxes, flags, ranks, found);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, AllPairs(boxes, flags));
    }
}

// The sweep order is the order of the low ends, ties by index, whatever order the last call left:
// equal low ends, 0 and -0, negative and positive ends, fresh and kept ranks.
TEST_F(BroadPhaseTest, SweepPlacesFollowTheLowEndsWithTiesByIndex) {
    const std::vector<float> lows = {3.0f, -0.0f, 0.0f, -2.5f, 3.0f, 1e-30f, -1e-30f, 0.0f, -2.5f, 7.0f, -0.0f, 1.0f};
    std::vector<Bounds> boxes;
    // Spread along x only, so x is the sweep axis.
    for (float low : lows) boxes.push_back(Bounds::FromMinMax({low, 0, 0}, {low + 0.5f, 1, 1}));
    const std::vector<uint8_t> flags(boxes.size(), BroadPhase::kMoving | BroadPhase::kDynamic);
    std::vector<int> expected(boxes.size());
    std::vector<size_t> byLow(boxes.size());
    for (size_t i = 0; i < byLow.size(); ++i) byLow[i] = i;
    std::stable_sort(byLow.begin(), byLow.end(),
                     [&](size_t a, size_t b) { return boxes[a].Min().x < boxes[b].Min().x; });
    for (size_t k = 0; k < byLow.size(); ++k) expected[byLow[k]] = static_cast<int>(k);

    BroadPhase broadPhase;
    std::vector<std::pair<int, int>> pairs;
    const std::vector<std::vector<int>> starts = {
        std::vector<int>(boxes.size(), -1), {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {0, 0, 0, 0, 5, 5, -1, 2, 2, 40, 1, 3}};
    for (const std::vector<int>& start : starts) {
        std::vector<int> ranks = start;
        broadPhase.FindPairs(boxes, flags, ranks, pairs);
        EXPECT_EQ(ranks, expected);
        // The pairs come by the earlier box's place, then the later one's.
        ASSERT_FALSE(pairs.empty());
        std::pair<int, int> last{-1, -1};
        for (const auto& [a, b] : pairs) {
            const auto ra = ranks[static_cast<size_t>(a)], rb = ranks[static_cast<size_t>(b)];
            const std::pair<int, int> places{std::min(ra, rb), std::max(ra, rb)};
            EXPECT_LT(last, places);
            last = places;
        }
    }
}

// Solid contacts of a crowd of upright capsules, counted the slow way from the rule: no trigger on
// either side, layers that collide, one side that gives way, not on one body, closer than the
// margin. Bodies sit on one spot, on ignored layers, held, kinematic, on children of one body and as
// triggers among each other, so the pairs the many-at-a-time test takes and the ones it leaves to
// the one-pair code come mixed in every order.
TEST_F(PhysicsStepTest, SolidContactsOfAMixedCrowdAreThePairsWithinTheMargin) {
    struct Member {
        Vector3 position;
        float radius;
        bool trigger, gives, solid;
        int layer;
        int owner;
    };
    auto& physics = World::Current().GetSystem<PhysicsSystem>();
    physics.SetGravity(Vector3::Zero());
    physics.IgnoreLayerCollision(8, 9, true);
    std::vector<Member> members;
    for (int i = 0; i < 240; ++i) {
        const int kind = i % 12;
        Vector3 at{Random::Range(-1.5f, 1.5f), 0, Random::Range(-1.5f, 1.5f)};
        if (kind == 5 && !members.empty()) at = members.back().position;  // on one spot
        const float radius = kind == 7 ? 0.25f : 0.15f;
        GameObject* m = testing_support::MakeCapsule("member", at, radius, 0.8f, kind == 3);
        m->SetLayer(kind == 4 ? 8 : (kind == 6 ? 9 : 0));
        Member member{at, radius, kind == 3, true, true, m->GetLayer(), i};
        if (kind == 9) {
            member.gives = false;  // a static collider
        } else {
            Rigidbody* body = testing_support::AddBody(m, kind == 10);
            if (kind == 10) member.gives = false;
            if (kind == 11) {
                body->SetConstraints(RigidbodyConstraints::FreezePosition);
                member.gives = false;
            }
        }
        members.push_back(member);
        if (kind == 2) {
            // A second capsule on a child of the same body, a little aside.
            GameObject* child = GameObject::Create("part", m->GetTransform());
            child->GetTransform()->SetLocalPosition({0.1f, 0, 0});
            auto* capsule = child->AddComponent<CapsuleCollider>();
            capsule->SetRadius(radius);
            capsule->SetHeight(0.8f);
            members.push_back({at + Vector3{0.1f, 0, 0}, radius, false, true, true, 0, i});
        }
    }
    size_t expected = 0;
    for (size_t i = 0; i < members.size(); ++i)
        for (size_t j = i + 1; j < members.size(); ++j) {
            const Member& a = members[i];
            const Member& b = members[j];
            if (a.trigger || b.trigger || a.owner == b.owner || !(a.gives || b.gives)) continue;
            if (!physics.LayersCollide(a.layer, b.layer)) continue;
            const float dx = b.position.x - a.position.x, dz = b.position.z - a.position.z;
            const float reach = a.radius + b.radius + PhysicsSystem::kSpeculativeMargin;
            if (dx * dx + dz * dz < reach * reach) ++expected;
        }
    physics.FixedStep(0.02f);
    ASSERT_GT(expected, 100u);
    EXPECT_EQ(physics.SolidContactCount(), expected);
}

// The same scene run twice from the same start gives the same result to the last bit.
TEST_F(PhysicsStepTest, APackedCrowdStepsTheSameWayEveryTime) {
    auto run = [this] {
        ResetWorld();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 200; ++i) {
            GameObject* m = testing_support::MakeCapsule(
                "member", {Random::Range(-2.0f, 2.0f), 0, Random::Range(-2.0f, 2.0f)}, 0.15f, 0.7f);
            Rigidbody* body = testing_support::AddBody(m, false, false);
            body->SetConstraints(RigidbodyConstraints::FreezePositionY |
                                 RigidbodyConstraints::FreezeRotation);
            bodies.push_back(body);
        }
        auto& physics = World::Current().GetSystem<PhysicsSystem>();
        for (int step = 0; step < 40; ++step) {
            for (Rigidbody* body : bodies) {
                const Vector3 delta = Vector3{0, 0, 0} - body->GetPosition();
                body->SetVelocity(delta.SqrMagnitude() < 0.04f ? Vector3::Zero() : delta.Normalized() * 2.0f);
            }
            physics.FixedStep(0.02f);
        }
        std::vector<Vector3> end;
        for (Rigidbody* body : bodies) end.push_back(body->GetPosition());
        return end;
    };
    const std::vector<Vector3> first = run();
    const std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_TRUE(first[i].IsFinite());
        EXPECT_EQ(first[i], second[i]) << "member " << i;
    }
}

}  // namespace
