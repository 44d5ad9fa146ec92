#pragma once

#include <memory>

#include "game/content/RunnerData.h"
#include "game/runner/UIJoystick.h"
#include "game/runner/so/InputChannelSO.h"

// The steering joystick on an overlay canvas of its own: a round background whose first child is the
// knob. It publishes on the given channel; it takes no pointer away from the screens below it.
class JoystickBuilder {
public:
    static constexpr const char* kCanvasName = "JoystickCanvas";
    static constexpr int kSortingOrder = 50;

    static Runner::UIJoystick* Build(const JoystickData& data,
                                     std::shared_ptr<Runner::SO::InputChannelSO> channel);
};
