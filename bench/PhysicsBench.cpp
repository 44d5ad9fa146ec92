#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

class NoContacts : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }
};

// The running stage at its busiest: 500 crowd members around the runner on a lane 5 wide, 50
// trigger volumes (gates, pick-ups, hazards) along the track, and a ground under everything.
struct RunnerScene {
    std::vector<Rigidbody*> members;
    std::vector<Ray> rays;

    explicit RunnerScene(bool driven) {
        World::Reset();
        Random::InitState(7);
        GameObject* ground = GameObject::Create("ground");
        ground->GetTransform()->SetPosition({0, -0.5f, 50});
        ground->AddComponent<BoxCollider>()->SetSize({5, 1, 120});
        for (int i = 0; i < 50; ++i) {
            GameObject* gate = GameObject::Create("gate");
            gate->GetTransform()->SetPosition({i % 2 ? -1.25f : 1.25f, 1, 2.0f * static_cast<float>(i)});
            auto* box = gate->AddComponent<BoxCollider>();
            box->SetSize({2.5f, 2, 0.5f});
            box->SetIsTrigger(true);
            gate->AddComponent<NoContacts>();
        }
        for (int i = 0; i < 500; ++i) {
            GameObject* m = GameObject::Create("member");
            m->GetTransform()->SetPosition({Random::Range(-2.5f, 2.5f), 0, Random::Range(0.0f, 10.0f)});
            auto* capsule = m->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.2f);
            capsule->SetHeight(1.0f);
            capsule->SetCenter({0, 0.5f, 0});
            auto* body = m->AddComponent<Rigidbody>();
            body->SetIsKinematic(!driven);
            members.push_back(body);
        }
        for (int i = 0; i < 15; ++i)
            rays.emplace_back(Vector3{Random::Range(-3.0f, 3.0f), 10, Random::Range(-5.0f, 5.0f)},
                              Vector3{Random::Range(-0.2f, 0.2f), -1, 1});
    }
    ~RunnerScene() { World::Reset(); }

    // What the crowd does before each regrouping step: head for the point, stay in the lane.
    void Drive() {
        const Vector3 point{0, 0, 5};
        for (Rigidbody* body : members) {
            Transform* t = body->GetTransform();
            const Vector3 p = t->GetPosition();
            t->SetPosition({std::clamp(p.x, -2.5f, 2.5f), 0, p.z});
            const Vector3 delta = point - p;
            body->SetVelocity(delta.SqrMagnitude() < 0.04f ? Vector3::Zero() : delta.Normalized() * 2.0f);
        }
    }
};

void RunStep(benchmark::State& state, bool driven) {
    RunnerScene scene(driven);
    auto& physics = World::Current().GetSystem<PhysicsSystem>();
    const int mask = Physics::kDefaultRaycastLayers;
    // Let the crowd pack first: that is the costly state.
    for (int i = 0; i < 50; ++i) {
        if (driven) scene.Drive();
        physics.FixedStep(0.02f);
    }
    int hits = 0;
    for (auto _ : state) {
        if (driven) scene.Drive();
        physics.FixedStep(0.02f);
        for (const Ray& ray : scene.rays) {
            RaycastHit hit;
            if (Physics::Raycast(ray, hit, 100, mask)) ++hits;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["triggers"] = static_cast<double>(physics.TriggerContactCount());
    state.counters["solid"] = static_cast<double>(physics.SolidContactCount());
    state.counters["pairs"] = static_cast<double>(physics.CandidatePairCount());
}

// One fixed step of the regrouping crowd (500 dynamic bodies pushing each other), trigger contacts
// with 50 volumes, then 15 ray casts.
void BM_PhysicsStepRegroupingCrowd(benchmark::State& state) {
    RunStep(state, true);
}
BENCHMARK(BM_PhysicsStepRegroupingCrowd)->Unit(benchmark::kMicrosecond);

// The same with the crowd at rest (kinematic, as after a regroup).
void BM_PhysicsStepCrowdAtRest(benchmark::State& state) {
    RunStep(state, false);
}
BENCHMARK(BM_PhysicsStepCrowdAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
