/*
 * Measures what one world step costs while many tweens run, first with plain moves, then with a
 * mix of three kinds. Each benchmark empties the world, fills it with the requested number of
 * tweens and times only the 1/60 s steps, since the building lies before the timed loop.
 * World::Reset at both ends keeps one run's objects out of the next.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// One frame of the world with `state.range(0)` endless move tweens on as many objects.
void BM_FrameWithRunningMoveTweens(benchmark::State& state) {
    World::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform* t = GameObject::Create("mover")->GetTransform();
        // Durations run from 1.0 s to 1.6 s, so the tweens don't all turn round in the same frame:
        // mover 53 heads for x 3 in 1.4 s.
        DOMove(t, {static_cast<float>(i % 50), 1, 5}, 1.0f + (i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo);
    }
    auto& world = World::Current();
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
    World::Reset();
}
BENCHMARK(BM_FrameWithRunningMoveTweens)->Arg(5000);

// The same count split between plain values, sequences of two moves and delayed calls re-armed as they fire.
void BM_FrameWithMixedTweens(benchmark::State& state) {
    World::Reset();
    const int count = static_cast<int>(state.range(0));
    // The getters and setters below hold this vector by reference, so it must keep its size while
    // they run and outlive the closing World::Reset.
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    GameObject* owner = GameObject::Create("tween owner");
    for (int i = 0; i < count; ++i) {
        // A count of 5000 gives 1667 value tweens, 1667 sequences and 1666 delayed calls.
        switch (i % 3) {
            case 0:
                Tweens::To<float>(
                    *owner, [&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 10,
                    2.0f)
                    .SetLoops(-1, LoopType::Restart)
                    .SetEase(Ease::InOutSine);
                break;
            case 1: {
                Transform* t = GameObject::Create("seq")->GetTransform();
                Tweens::NewSequence(*t)
                    .Append(DOLocalMove(t, {1, 0, 0}, 0.5f))
                    .Append(DOScale(t, 2.0f, 0.5f))
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            }
            default:
                Tweens::DelayedCall(*owner, 1000.0f, [] {});
                break;
        }
    }
    auto& world = World::Current();
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
    World::Reset();
}
BENCHMARK(BM_FrameWithMixedTweens)->Arg(5000);

}  // namespace
