/*
 * Times whole world steps for crowds of 100 and 500 members that are all given the same controller
 * and skeleton asset. Loading and building happen before the timed loop, so their cost stays out
 * of the result. The world is reset on both sides, so no run inherits objects from another.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/AnimatorSkeleton.h"
#include "engine/skeleton/SkeletonDataAsset.h"

using namespace engine;

// One frame of a crowd whose members each carry an animator, an animator-posed skeleton and a looping
// particle system.
static void BM_FrameWithAnimatedCrowd(benchmark::State& state) {
    World::Reset();
    AssetFiles::SetRoot(MB_ASSET_DIR);
    auto controller = AnimatorController::LoadByName("Fighter");
    auto skeleton = skeleton::SkeletonDataAsset::LoadByName("Fighter");
    const int members = static_cast<int>(state.range(0));
    for (int i = 0; i < members; ++i) {
        GameObject* go = GameObject::Create("member");
        auto* animator = go->AddComponent<Animator>();
        animator->SetController(controller);
        // Even members run and odd ones do not, so the crowd holds both values of the parameter.
        animator->SetBool("run", (i % 2) == 0);
        auto* body = go->AddComponent<skeleton::AnimatorSkeleton>();
        body->SetSkeletonDataAsset(skeleton);
        body->Initialize(true);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->GetSettings().looping = true;
        ps->GetSettings().rateOverTime = 5;
    }
    // Each iteration advances a fixed sixtieth of a second, however long the step really took.
    for (auto _ : state) World::Current().Step(1.0 / 60.0);
    World::Reset();
}
BENCHMARK(BM_FrameWithAnimatedCrowd)->Arg(100)->Arg(500);
