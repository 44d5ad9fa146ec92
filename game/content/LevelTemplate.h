#pragma once

#include <memory>
#include <string>

#include "game/battle/LevelBattleDataSO.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The object of one normal level: its LevelController with the enemy layout, and the arena at the
// end of the track, turned to face the runner, who runs toward -z and arrives at the origin. The
// running stage adds the track.
class LevelTemplate {
public:
    static engine::GameObject* Build(engine::Transform* parent, const std::string& objectName,
                                     std::shared_ptr<const LevelBattleDataSO> layout);
};
