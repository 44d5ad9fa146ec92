/*
 * Turns the primary pointer into joystick values and passes them to the input channel. A press
 * places the background, each later held frame measures the drag from its centre, and a release
 * reports pointer up, perhaps a tap, and then a zero value. Update runs these steps in that order,
 * and while an axis is enabled it also sends the current value every frame, even when idle.
 */
#include "game/runner/UIJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Runner {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

void UIJoystick::Awake() {
    if (auto* background = _background.Get()) {
        // Remembered so that ResetJoystick can undo the pressed opacity.
        _initialOpacity = background->GetAlpha();
        if (background->GetTransform()->GetChildCount() > 0)
            _knobTransform = background->GetTransform()->GetChild(0);
    }
    if (_inputChannelSo)
        _setActiveSubscription = _inputChannelSo->SetActiveInput.Add(
            *this, [this](bool activeness) { InputChannelSoOnSetActiveInput(activeness); });
}

void UIJoystick::OnDestroy() {
    if (_inputChannelSo) _inputChannelSo->SetActiveInput.Remove(_setActiveSubscription);
}

void UIJoystick::InputChannelSoOnSetActiveInput(bool activeness) {
    GetGameObject()->SetActive(activeness);
}

void UIJoystick::Update() {
    if (!_inputChannelSo || !_background) return;
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);
    if (pressed) {
        _inputChannelSo->OnPointerDown();
        SetJoystickPosition();
    } else if (Input::GetMouseButton(0)) {
        CalculateAndUpdateInput();
        // Counts from the frame after the press, so a press and release within one frame measure 0
        // and count as a tap.
        _touchTime += engine::Time::DeltaTime();
    }
    // A press and a release in one frame: the release follows the press, so the joystick never stays
    // pressed with no finger on the screen.
    if (released) {
        _inputChannelSo->OnPointerUp();
        if (_touchTime <= TapThreshold) _inputChannelSo->OnTapped();
        _touchTime = 0;
        ResetJoystick();
    }
    if (_horizontalAxisEnabled || _verticalAxisEnabled) _inputChannelSo->OnJoystickUpdated(_joystickValue);
}

void UIJoystick::SetJoystickPosition() {
    const Vector3 pointer = Input::MousePosition();
    _background->GetTransform()->SetPosition({pointer.x, pointer.y, 0});
    _background->SetAlpha(_pressedOpacity);
}

float UIJoystick::EvaluateInputValue(float input) const {
    const int width = engine::Screen::Width();
    // A zero-width screen gives no steering rather than a division by zero.
    if (_maxRange == 0 || width <= 0) return 0;
    // With a width of 1000 and a _maxRange of 0.2, a drag of 100 pixels gives 0.5, one of -100
    // gives -0.5, and 200 or more gives 1.
    const float v = std::clamp(std::abs(input / static_cast<float>(width)) / _maxRange, 0.0f, 1.0f);
    return input < 0 ? -v : v;
}

void UIJoystick::CalculateAndUpdateInput() {
    engine::Transform* background = _background->GetTransform();
    const Vector3 pointer = Input::MousePosition();
    const Vector3 centre = background->GetPosition();
    Vector2 d{pointer.x - centre.x, pointer.y - centre.y};
    if (!_horizontalAxisEnabled) d.x = 0;
    if (!_verticalAxisEnabled) d.y = 0;

    _joystickValue = {EvaluateInputValue(d.x), EvaluateInputValue(d.y)};
    // Both axes at full give (1, 1), of length 1.41, which becomes (0.71, 0.71), so a diagonal is
    // no stronger than a straight drag.
    if (_joystickValue.Magnitude() > 1) _joystickValue = _joystickValue.Normalized();
    // Moved after the value is taken, so with a dynamic centre the next frame measures only the
    // movement since this one.
    if (_isCenterDynamic) background->SetPosition({pointer.x, pointer.y, 0});

    // Half to even, as the default rounding mode does.
    const float range = std::nearbyint(_maxRange * static_cast<float>(std::max(engine::Screen::Width(), 0)));
    // Keeps the knob within the full-value distance: at width 1000 and _maxRange 0.2, a drag of
    // 300 pixels draws it 200 from the centre.
    if (d.Magnitude() > range) d = d.Normalized() * range;
    if (auto* knob = _knobTransform.Get()) {
        const Vector3 at = background->GetPosition();
        knob->SetPosition({at.x + d.x, at.y + d.y, 0});
    }
}

void UIJoystick::ResetJoystick() {
    if (auto* knob = _knobTransform.Get()) knob->SetPosition(_background->GetTransform()->GetPosition());
    _joystickValue = {0, 0};
    // Sent here as well because Update's own send is skipped when both axes are disabled.
    _inputChannelSo->OnJoystickUpdated({0, 0});
    _background->SetAlpha(_initialOpacity);
}

}  // namespace Runner
