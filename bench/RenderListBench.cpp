/*
 * Times the rebuilding of a render list for two still scenes, a dense crowd and a smaller fight
 * whose fighters carry child objects. Each benchmark resets the world, places the camera and
 * objects once, then builds into the same list every iteration. Nothing steps the world in
 * between, so only the build is timed.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextMesh.h"

namespace {

using namespace engine;

// Adds to the current world, so call it after World::Reset. The view is from behind and above,
// tilted down about 33 degrees (9 down over 14 forward).
Camera* MakeCamera() {
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<Camera>();
    go->GetTransform()->SetPosition({0, 9, -10});
    go->GetTransform()->LookAt({0, 0, 4});
    return camera;
}

// Projecting and sorting the running stage: a long track and a crowd of 500 figures with shadows.
void BM_RenderListCrowdOf500(benchmark::State& state) {
    World::Reset();
    Screen::SetSize(1080, 1920);
    Camera* camera = MakeCamera();
    auto* track = GameObject::Create("Track")->AddComponent<MeshRenderer>(MeshShape::Plane);
    track->SetSize({8, 1, 200});
    for (int i = 0; i < 500; ++i) {
        auto* go = GameObject::Create("Ally");
        // Rows of 25, 0.3 apart: member 0 stands at x -3.6, z 0 and member 499 at x 3.6, z 5.7,
        // all within the track's width of 8.
        go->GetTransform()->SetPosition(
            {static_cast<float>(i % 25) * 0.3f - 3.6f, 0, static_cast<float>(i / 25) * 0.3f});
        auto* figure = go->AddComponent<MeshRenderer>(MeshShape::Figure);
        figure->SetSize({0.3f, 0.7f, 0.3f});
        // Half the height of 0.7, which puts the feet on the ground.
        figure->SetCenter({0, 0.35f, 0});
    }
    RenderList list;
    for (auto _ : state) {
        list.Build(*camera, 1080, 1920);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    World::Reset();
}
BENCHMARK(BM_RenderListCrowdOf500)->Unit(benchmark::kMicrosecond);

// A 15-against-15 fight: figures, health bars and level labels over a board of 15 slots.
void BM_RenderListFight15v15(benchmark::State& state) {
    World::Reset();
    Screen::SetSize(1080, 1920);
    Camera* camera = MakeCamera();
    for (int i = 0; i < 15; ++i) GameObject::Create("Slot")->AddComponent<MeshRenderer>(MeshShape::Plane);
    for (int i = 0; i < 30; ++i) {
        auto* go = GameObject::Create("Fighter");
        // Six rows of five, 1.4 apart: fighter 29 stands at x 2.8, z 7.
        go->GetTransform()->SetPosition(
            {static_cast<float>(i % 5) * 1.4f - 2.8f, 0, static_cast<float>(i / 5) * 1.4f});
        go->AddComponent<MeshRenderer>(MeshShape::Figure)->SetCenter({0, 0.5f, 0});
        // Parented to the fighter, so the offsets of bar and label are relative to it.
        auto* bar = GameObject::Create("Bar", go->GetTransform());
        bar->GetTransform()->SetLocalPosition({0, 1.3f, 0});
        bar->AddComponent<MeshRenderer>(MeshShape::Box)->SetSize({0.8f, 0.1f, 0.05f});
        auto* label = GameObject::Create("Level", go->GetTransform());
        label->GetTransform()->SetLocalPosition({0, 1.6f, 0});
        label->AddComponent<TextMesh>("7");
    }
    RenderList list;
    for (auto _ : state) {
        list.Build(*camera, 1080, 1920);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    World::Reset();
}
BENCHMARK(BM_RenderListFight15v15)->Unit(benchmark::kMicrosecond);

}  // namespace
