#pragma once

#include <vector>

#include "engine/ui/SpinWheel.h"

namespace engine {
class Transform;
}

class LuckySpinPanel;

// The lucky spin: the wheel with one drawn piece per piece (a slice with its label and amount) under a
// pointer at the top, the spin button, the close button and the prize pop-up that flies to the coin
// counter's corner.
class LuckySpinPanelBuilder {
public:
    static LuckySpinPanel* Build(engine::Transform* canvas,
                                 const std::vector<engine::SpinWheelPiece>& pieces);
};
