#pragma once

namespace engine {
class Transform;
}

class BossFightPanel;
class HomeRewards;

// The boss screen: the coins held, a grid of boss buttons (built by the panel from its template on
// first need) and a back button. The bosses come from the home rewards data, each picture from its
// fighter kind's skeleton.
class BossFightPanelBuilder {
public:
    static BossFightPanel* Build(engine::Transform* canvas, const HomeRewards& rewards);
};
