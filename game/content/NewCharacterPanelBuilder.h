#pragma once

namespace engine {
class Transform;
}

class NewCharacterPanel;

// The new-fighter card: a frame with the fighter's portrait in a glow, its attack and health, a
// continue button and a close button.
class NewCharacterPanelBuilder {
public:
    static NewCharacterPanel* Build(engine::Transform* canvas);
};
