/*
 * Sets up the loading visuals in two forms that share the Bar helper: a complete scene with event
 * system, camera and canvas, and an overlay that consists of a canvas alone. Each form ends by
 * handing its slider to a component, Loading or LoadingResumeAppPanel. The code here builds and
 * wires the objects and leaves the bar at 0.
 */
#include "game/content/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/Loading.h"
#include "game/ui/LoadingResumeAppPanel.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// A gold bar in a dark groove, empty.
engine::Slider* Bar(const char* name, engine::Transform* parent, engine::Vector2 position) {
    const engine::Vector2 centre{0.5f, 0.5f};
    RectTransform* bar = UiKit::Rect(name, parent, centre, position, {720, 56});
    // The groove is 20 wider and 16 higher than the bar, which leaves a margin of 10 at each end
    // and 8 above and below. It is created before the fill so that the fill lies over it.
    ScreenKit::Decor("Back", bar, centre, {0, 0}, {740, 72}, "bar", UiKit::Palette::Shadow);
    RectTransform* fill = UiKit::Rect("Fill", bar, centre, {0, 0}, {0, 0});
    auto* fillImage = fill->GetGameObject()->AddComponent<engine::Image>();
    fillImage->SetSprite("bar");
    fillImage->SetColor(UiKit::Palette::Gold);
    fillImage->SetRaycastTarget(false);
    auto* slider = bar->GetGameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetValue(0);
    return slider;
}

}  // namespace

void LoadingScene::Register() {
    // Build is handed over as a callback under kName, so the scene's objects come into being when
    // the scene manager runs it.
    engine::SceneManager::RegisterScene(kName, [] { Build(); });
}

void LoadingScene::Build() {
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(ArenaBuilder::kSkyColor);

    RectTransform* root = RectTransform::Create("Canvas");
    root->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    root->GetGameObject()->AddComponent<engine::CanvasScaler>();
    root->GetGameObject()->AddComponent<engine::Canvas>();

    const engine::Vector2 centre{0.5f, 0.5f};
    ScreenKit::Decor("Background", root, centre, {0, 0}, {1080, 1920}, "", UiKit::Palette::Navy);
    ScreenKit::Decor("Badge", root, centre, {0, 260}, {420, 420}, "circle", UiKit::Palette::Melee);
    ScreenKit::Caption("Title", root, {0, 260}, {900, 200}, "MERGE\nBATTLE", 110, UiKit::Palette::Gold);
    ScreenKit::Caption("Hint", root, {0, -380}, {900, 80}, "Loading...", 48, UiKit::Palette::Cream);

    engine::Slider* slider = Bar(kSliderName, root, {0, -520});
    // The marker below becomes a child of the bar, so its position counts from the bar's centre,
    // not the screen's.
    RectTransform* bar = slider->GetGameObject()->GetComponent<RectTransform>();

    auto* loading = GameObject::Create("Loading")->AddComponent<Loading>();
    loading->_slider = slider;
    // The 720 wide bar has its left end at x = -360, so the marker's centre starts 15 inside it.
    // At y = 100 with a height of 90 its lower edge is at 55, clear of the groove's top at 36.
    loading->img =
        ScreenKit::Decor(kMarkerName, bar, centre, {-345, 100}, {90, 90}, "coin", UiKit::Palette::Gold)
            ->GetGameObject()
            ->GetComponent<RectTransform>();
}

// Creates no event system and no camera, so touches on the overlay depend on an event system made
// elsewhere.
void LoadingScene::BuildResumeOverlay() {
    RectTransform* root = RectTransform::Create("ResumeCanvas");
    root->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    root->GetGameObject()->AddComponent<engine::CanvasScaler>();
    // At 900 this canvas also sorts above the collapsible MREC's canvas, which uses 500.
    root->GetGameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(kResumeSortingOrder);

    const engine::Vector2 centre{0.5f, 0.5f};
    RectTransform* overlay = UiKit::Stretch("LoadingResume", root);
    // Takes every touch while it is up.
    UiKit::Picture("Veil", overlay, centre, {0, 0}, {1080, 1920}, "", UiKit::Palette::Navy);
    ScreenKit::Caption("Hint", overlay, {0, 80}, {900, 80}, "Loading...", 56, UiKit::Palette::Cream);
    engine::Slider* slider = Bar("ResumeBar", overlay, {0, -40});

    // The component sits on the canvas root and gets the stretched child as _objLoading, so the
    // visuals can be switched off while the object with the component stays active.
    auto* panel = root->GetGameObject()->AddComponent<LoadingResumeAppPanel>();
    panel->_slider = slider;
    panel->_objLoading = overlay->GetGameObject();
}
