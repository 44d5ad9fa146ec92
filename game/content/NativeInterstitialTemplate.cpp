/*
 * Builds the native interstitial page in code and registers that build as an object template under
 * kName. Build works from back to front: the canvas on the root, a camera object, the content with
 * backdrop, card, close button and countdown, and last the page component, which is handed
 * pointers to these parts. The camera object and the content are left switched off, while the root
 * stays on.
 */
#include "game/content/NativeInterstitialTemplate.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/content/NativeAdViewBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/services/gma/GmaNativeInterstitial.h"

using namespace engine;

void NativeInterstitialTemplate::Register() {
    Resources::RegisterTemplate(kName, [](Transform* parent) { return Build(parent); });
}

GameObject* NativeInterstitialTemplate::Build(Transform* parent) {
    RectTransform* root = RectTransform::Create("Native_Interstitial", parent);
    root->GetGameObject()->SetLayer(LayerMask::NameToLayer("UI"));
    auto* canvas = root->GetGameObject()->AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    root->GetGameObject()->AddComponent<CanvasScaler>();

    // Untagged, so it never becomes the main camera.
    GameObject* cameraObject = GameObject::Create("NativeCamera", root);
    auto* camera = cameraObject->AddComponent<Camera>();
    cameraObject->SetActive(false);

    // What the player sees hangs below this one object, so it can be hidden without switching off
    // the root, which carries the page component.
    RectTransform* content = UiKit::Stretch("NativeContent", root);
    UiKit::Picture("Backdrop", content, {0.5f, 0.5f}, {0, 0}, {0, 0}, "", UiKit::Palette::Dim)
        ->GetRectTransform()
        ->Stretch();
    const Vector2 cardSize{960, 1180};
    Image* card = UiKit::Picture("NativeCard", content, {0.5f, 0.5f}, {0, -20}, cardSize, "panel_card",
                                 ScreenKit::Colors::Card);
    // The card's picture and the parts laid out on it take the same cardSize, so a new size needs
    // changing in one place.
    Zelk::Service::GmaNativeView* view = NativeAdViewBuilder::BuildCard(card->GetGameObject(), cardSize);

    // After the card, so it stays above the card's click area.
    Button* close = UiKit::ButtonWith(kCloseButtonName, content, {1, 1}, {-90, -140}, {110, 110},
                                      "btn circle", UiKit::Palette::Fight);
    UiKit::Label("Label", close->GetTransform(), {0, 0}, {110, 110}, "X", 60);
    // Same anchor, offset and size as the close button and a later sibling, so the countdown
    // covers the button while both are shown.
    Image* countdown = UiKit::Picture("Countdown", content, {1, 1}, {-90, -140}, {110, 110}, "circle",
                                      UiKit::Palette::NavySoft);
    // A touch on the disc passes through to what lies beneath it.
    countdown->SetRaycastTarget(false);
    Text* timer = UiKit::Label("Timer", countdown->GetTransform(), {0, 0}, {110, 110}, "3", 60);
    timer->SetAlignment(TextAlignment::Center);
    content->GetGameObject()->SetActive(false);

    // Added once its parts exist. The fields are still unset while AddComponent runs and are
    // filled just after.
    auto* page = root->GetGameObject()->AddComponent<Zelk::Service::GmaNativeInterstitial>();
    page->_camera = camera;
    page->_nativeView = view;
    page->_btnClose = close;
    page->_tmpTimer = timer;
    page->_objContent = content->GetGameObject();
    page->_canvas = canvas;
    return root->GetGameObject();
}
