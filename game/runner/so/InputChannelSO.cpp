/*
 * Forwards each input call to the matching event, so senders need to know only the channel and not
 * its listeners.
 */
#include "game/runner/so/InputChannelSO.h"

#include "engine/core/Resources.h"

namespace Runner::SO {

void InputChannelSO::OnJoystickUpdated(engine::Vector2 value) {
    JoystickUpdated.Invoke(value);
}

void InputChannelSO::OnPointerDown() {
    PointerDown.Invoke();
}

void InputChannelSO::OnPointerUp() {
    PointerUp.Invoke();
}

void InputChannelSO::OnTapped() {
    Tapped.Invoke();
}

void InputChannelSO::OnSetActiveInput(bool activeness) {
    SetActiveInput.Invoke(activeness);
}

InputChannelSO* InputChannelSO::Find() {
    // The raw pointer does not keep the asset alive, and callers must handle null.
    return engine::Resources::LoadAsset<InputChannelSO>(kAssetName).get();
}

}  // namespace Runner::SO
