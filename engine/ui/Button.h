#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Clicked when a pointer goes down and comes up on it (or on a child that is hit), while it is
// interactable. The hit needs a raycast-target graphic on the button or below it.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine
