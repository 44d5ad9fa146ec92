#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Base of the controls a player works: they answer only while interactable themselves and under
// canvas groups that are interactable.
class Selectable : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }

    bool GetInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool IsInteractable() const;
    RectTransform* GetRectTransform() const;

private:
    bool interactable_ = true;
};

}  // namespace engine
