#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace {

class Token : public engine::Object {};

// 10,000 objects made, a handle taken to each and resolved, then destroyed, with the stale handles
// resolved once more (all none): the slot table's whole cycle.
void BM_CreateResolveDestroyTenThousandHandles(benchmark::State& state) {
    engine::World::Reset();
    constexpr int kCount = 10000;
    std::vector<std::unique_ptr<Token>> objects(kCount);
    std::vector<engine::Ref<Token>> handles(kCount);
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            objects[i] = std::make_unique<Token>();
            handles[i] = engine::Ref<Token>(objects[i].get());
        }
        long live = 0;
        for (const auto& h : handles) live += h.Get() != nullptr;
        for (auto& o : objects) o.reset();
        for (const auto& h : handles) live -= static_cast<bool>(h);
        benchmark::DoNotOptimize(live);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::World::Reset();
}
BENCHMARK(BM_CreateResolveDestroyTenThousandHandles)->Unit(benchmark::kMicrosecond);

}  // namespace
