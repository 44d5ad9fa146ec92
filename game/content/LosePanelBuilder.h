#pragma once

namespace engine {
class Transform;
}

class LosePanel;

// The lose screen: a frame with the fallen army and the retry button.
class LosePanelBuilder {
public:
    static LosePanel* Build(engine::Transform* canvas);
};
