/*
 * Registers enabled graphics with the UI system and looks up the rectangle, canvas and final
 * colour from the hierarchy at each call, so none of them goes stale.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::OnEnable() { World::Current().GetSystem<UiSystem>().AddGraphic(this); }

void Graphic::OnDisable() {
    if (auto* ui = World::Current().FindSystem<UiSystem>()) ui->RemoveGraphic(this);
}

RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject() ? GetGameObject()->GetTransformAs<RectTransform>() : nullptr;
}

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor() const {
    Color c = color_;
    // Only the copy is changed. A colour alpha of 0.8 under two groups of 0.5 comes out as 0.2.
    c.a *= CanvasGroup::InheritedAlpha(GetTransform());
    return c;
}

}  // namespace engine
