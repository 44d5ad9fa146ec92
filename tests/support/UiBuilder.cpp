/*
 * Builds single UI objects for tests, each on a GameObject of its own, and returns the component a
 * test works with. Images and buttons go under whatever parent Transform the caller passes,
 * normally one inside a canvas made first. Canvases and images are put on the "UI" layer, and a
 * button inherits that from the image it is built on.
 */
#include "tests/support/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace testing_support {

Canvas* UiBuilder::MakeCanvas(const std::string& name, int sortingOrder) {
    RectTransform* rt = RectTransform::Create(name);
    rt->GetGameObject()->SetLayer(LayerMask::NameToLayer("UI"));
    rt->GetGameObject()->AddComponent<CanvasScaler>();
    auto* canvas = rt->GetGameObject()->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Runs last, once the scaler and the sorting order are both in place.
    canvas->Refresh();
    return canvas;
}

EventSystem* UiBuilder::MakeEventSystem() {
    return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

Image* UiBuilder::MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->GetGameObject()->SetLayer(LayerMask::NameToLayer("UI"));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt->GetGameObject()->AddComponent<Image>();
}

Button* UiBuilder::MakeButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    // The image goes on first, so the button shares its object, layer, size and position.
    Image* image = MakeImage(name, parent, position, size);
    return image->GetGameObject()->AddComponent<Button>();
}

}  // namespace testing_support
