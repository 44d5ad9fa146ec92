#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Vector2.h"
#include "game/runner/OwnedEvent.h"

namespace Runner::SO {

// The shared channel between the joystick and the runner: neither refers to the other, both find this
// one asset by its name.
class InputChannelSO : public engine::Asset {
public:
    static constexpr const char* kAssetName = "InputChannelSO";

    // Each component in -1..1.
    OwnedEvent<engine::Vector2> JoystickUpdated;
    OwnedEvent<> PointerDown;
    OwnedEvent<> PointerUp;
    OwnedEvent<> Tapped;
    OwnedEvent<bool> SetActiveInput;

    void OnJoystickUpdated(engine::Vector2 value);
    void OnPointerDown();
    void OnPointerUp();
    void OnTapped();
    void OnSetActiveInput(bool activeness);

    // The registered channel, or none.
    static InputChannelSO* Find();
};

}  // namespace Runner::SO
