#pragma once

namespace engine {
class Transform;
}

class CompletePanel;

// The win screen: the coin counter at the top, a frame with the coins won, the multiplier bar with its
// sweeping arrow, the bonus claim and the plain claim.
class CompletePanelBuilder {
public:
    static CompletePanel* Build(engine::Transform* canvas);
};
