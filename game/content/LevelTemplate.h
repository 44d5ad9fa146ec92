#pragma once

#include <memory>
#include <string>

#include "game/battle/LevelBattleDataSO.h"
#include "game/content/TrackData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The object of one normal level: its LevelController with the enemy layout, the track the runner
// runs toward -z, and the arena at its end, turned to face the runner, who arrives at the origin.
class LevelTemplate {
public:
    static engine::GameObject* Build(engine::Transform* parent, const std::string& objectName,
                                     std::shared_ptr<const LevelBattleDataSO> layout, const TrackData& track);
};
