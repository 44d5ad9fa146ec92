#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class SpinWheel;
}

// The texts of one drawn piece of the lucky spin's wheel.
class WheelSpinPiece : public engine::Component {
public:
    engine::Ref<engine::Text> labelTxt;
    engine::Ref<engine::Text> amountTxt;

    bool WantsFrameCallbacks() const override { return false; }

    // Writes piece i's amount into child i of the wheel's container when that child is a drawn piece.
    // When the counts differ only the shorter run is written and the mismatch is logged.
    static void UpdateAmount(const engine::SpinWheel& wheel);
};
