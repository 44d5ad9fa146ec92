/*
 * Answers whether a control may respond now, which takes its own flag, an active and enabled
 * component, and the consent of the canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetTransform());
}

// Null when the control has no game object.
RectTransform* Selectable::GetRectTransform() const {
    return GetGameObject() ? GetGameObject()->GetTransformAs<RectTransform>() : nullptr;
}

}  // namespace engine
