/*
 * Measures the UI on a crowded screen in two ways: a whole world step with the pointer resting on
 * it, and a bare raycast query at the same point. Both build the screen through one helper, which
 * starts from an empty world and runs one frame itself, so first-frame work stays out of the
 * timings.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// A screen like the home screen: 8 panels of 25 buttons, each with an image and a label.
void BuildScreen() {
    World::Reset();
    RectTransform* root = RectTransform::Create("Canvas");
    root->GetGameObject()->AddComponent<CanvasScaler>();
    root->GetGameObject()->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    for (int p = 0; p < 8; ++p) {
        RectTransform* panel = RectTransform::Create("panel" + std::to_string(p), root);
        panel->Stretch();
        panel->GetGameObject()->AddComponent<CanvasGroup>();
        for (int b = 0; b < 25; ++b) {
            RectTransform* rt = RectTransform::Create("button", panel);
            rt->SetSizeDelta({180, 120});
            // A grid of five by five, where the integer division b / 5 gives the row: button 7 is
            // in column 2, row 1, at x 0, y -300. The panels repeat the same positions, so eight
            // buttons lie on each spot.
            rt->SetAnchoredPosition(
                {static_cast<float>(b % 5) * 200 - 400, static_cast<float>(b / 5) * 300 - 600});
            rt->GetGameObject()->AddComponent<Image>();
            rt->GetGameObject()->AddComponent<Button>();
            RectTransform* label = RectTransform::Create("label", rt);
            label->Stretch();
            label->GetGameObject()->AddComponent<Text>()->SetText("<b>Lv.</b> 12");
        }
    }
    World::Current().Step(1.0 / 60.0);
}

// An idle frame of that screen with the mouse over it: canvas layout and one hover raycast.
void BM_IdleUiFrameWithHover(benchmark::State& state) {
    BuildScreen();
    Input::PointerMove({540, 960});
    for (auto _ : state) World::Current().Step(1.0 / 60.0);
    World::Reset();
}
BENCHMARK(BM_IdleUiFrameWithHover)->Unit(benchmark::kMicrosecond);

// 8 panels of 25 buttons, with an image and a label each, make the 400.
void BM_RaycastAllOverFourHundredGraphics(benchmark::State& state) {
    BuildScreen();
    EventSystem* es = EventSystem::Current();
    size_t hits = 0;
    // Summing the hits and handing the sum to DoNotOptimize keeps the compiler from dropping the
    // work.
    for (auto _ : state) hits += es->RaycastAll({540, 960}).size();
    benchmark::DoNotOptimize(hits);
    World::Reset();
}
BENCHMARK(BM_RaycastAllOverFourHundredGraphics)->Unit(benchmark::kMicrosecond);

}  // namespace
