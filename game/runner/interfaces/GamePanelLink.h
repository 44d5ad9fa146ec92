#pragma once

#include "engine/core/Component.h"

namespace Runner::Interfaces {

// The game panel as the running stage reaches it without depending on the screens: the scene puts an
// implementation on one of its objects, found as the first live one.
class GamePanelLink : public engine::Component {
public:
    // The scene's link, or none.
    static GamePanelLink* Find();

    virtual void OnActionGet1Key() = 0;
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Runner::Interfaces
