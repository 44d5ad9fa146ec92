/*
 * Measures the engine's own cost per frame, since the callbacks do almost nothing: a small
 * transform nudge and a counter increment. The world is filled once, then stepped once per
 * iteration.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override {
        auto* t = GetTransform();
        t->SetLocalPosition(t->GetLocalPosition() + engine::Vector3(0.01f, 0, 0));
    }
};

// Has no exit, so the int behind ticks must outlive the routine.
engine::Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

// One frame with 1,000 objects running an Update and 1,000 live routines.
void BM_FrameWithThousandObjectsAndRoutines(benchmark::State& state) {
    engine::World::Reset();
    int ticks = 0;
    for (int i = 0; i < 1000; ++i) {
        auto* s = engine::GameObject::Create("spinner")->AddComponent<Spinner>();
        s->StartCoroutine(Forever(&ticks));
    }
    auto& world = engine::World::Current();
    // Stepped once untimed, so first-frame work stays out of the figures.
    world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(ticks);
    engine::World::Reset();
}
BENCHMARK(BM_FrameWithThousandObjectsAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
