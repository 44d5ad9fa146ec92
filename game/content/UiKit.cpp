/*
 * Builds screen elements in layers: Rect makes the basic rectangle, and pictures, labels and
 * stretched areas add to it, while a button adds to a picture. The Panel template creates a
 * panel's object through PanelObject, adds the panel component and a stretched content rectangle,
 * then has SetUpPanel connect them. Each builder returns the new component or object, so the
 * caller can go on configuring it.
 */
#include "game/content/UiKit.h"

#include <memory>

#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/PanelBase.h"
#include "game/framework/ui/UIAnimationSo.h"

using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

RectTransform* UiKit::Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    // Set here once, so everything the kit builds lands on this layer.
    rect->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    // The same anchor is given twice and the pivot is the middle, so the rectangle keeps its own
    // size and its position refers to its centre.
    rect->SetLayout(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rect;
}

RectTransform* UiKit::Stretch(const std::string& name, Transform* parent) {
    // The zero position and size are placeholders until Stretch sets the layout.
    RectTransform* rect = Rect(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->Stretch();
    return rect;
}

engine::Image* UiKit::Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                              Vector2 size, const std::string& sprite, engine::Color color) {
    auto* image = Rect(name, parent, anchor, position, size)->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

engine::Text* UiKit::Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                           const std::string& text, float fontSize, engine::Color color) {
    auto* label =
        Rect(name, parent, {0.5f, 0.5f}, position, size)->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* UiKit::ButtonWith(const std::string& name, Transform* parent, Vector2 anchor,
                                  Vector2 position, Vector2 size, const std::string& sprite,
                                  engine::Color color) {
    engine::Image* face = Picture(name, parent, anchor, position, size, sprite, color);
    // The button joins the picture's own object, so the image can be reached from the returned
    // button.
    return face->GetGameObject()->AddComponent<engine::Button>();
}

engine::GameObject* UiKit::PanelObject(const std::string& name, Transform* canvas) {
    return Stretch(name, canvas)->GetGameObject();
}

void UiKit::SetUpPanel(com::zelk::ui::runtime::PanelBase* panel, RectTransform* content) {
    // Needs the panel component to be on its object already, since the group is added beside it.
    auto* group = panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    panel->CanvasGroup = group;
    panel->RectContent = content;
}

void UiKit::AddAnimation(com::zelk::ui::runtime::PanelBase* panel, const std::string& asset) {
    // A name that yields no asset adds nothing, and repeated calls append in call order.
    if (auto animation = engine::Resources::LoadAsset<com::zelk::ui::runtime::UIAnimationSo>(asset))
        panel->Animations.push_back(animation);
}
