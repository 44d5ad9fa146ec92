#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace sdk::billboard {

// Makes the screen placement on its object clickable: while enabled, a click on it is reported to
// the platform.
class ClickableUIPlacement : public engine::Component, public engine::IPointerClickHandler {
public:
    bool WantsFrameCallbacks() const override { return false; }
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace sdk::billboard
