#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace sdk::adnetwork {

// Put by the local network on each object the game registers as a part of a native ad: a tap on it
// (or on a child without its own handler) is a click on the ad.
class NativeAdClickArea : public engine::Component, public engine::IPointerClickHandler {
public:
    bool WantsFrameCallbacks() const override { return false; }
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Replaced when the object is registered with another ad.
    std::function<void()> onClick;
};

}  // namespace sdk::adnetwork
