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
