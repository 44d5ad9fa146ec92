#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!GetRectTransform())
        Log::Warning("UI graphic on '" + GetName() + "' has no RectTransform; it is neither drawn nor hit.");
}

RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject() ? GetGameObject()->GetTransformAs<RectTransform>() : nullptr;
}

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor() const {
    Color c = color_;
    c.a *= CanvasGroup::InheritedAlpha(GetTransform());
    return c;
}

}  // namespace engine
