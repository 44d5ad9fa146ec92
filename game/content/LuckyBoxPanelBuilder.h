#pragma once

namespace engine {
class Transform;
}

class LuckyBoxPanel;

// The lucky box: the top prize, nine chests in three rows, the key lamps, the two bottom buttons and
// the native ad's slot in their place.
class LuckyBoxPanelBuilder {
public:
    static LuckyBoxPanel* Build(engine::Transform* canvas);
};
