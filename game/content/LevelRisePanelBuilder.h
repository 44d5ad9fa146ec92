#pragma once

#include <vector>

#include "game/ui/LevelRiseData.h"

namespace engine {
class Transform;
}

class LevelRisePanel;

// The level-reward ladder: one rung per data entry, the highest level on top, a progress bar running
// up the rungs' left side with the current level's marker beside it, and a close button.
class LevelRisePanelBuilder {
public:
    static LevelRisePanel* Build(engine::Transform* canvas, const std::vector<LevelRiseData>& rungs);
};
