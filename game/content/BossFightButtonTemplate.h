#pragma once

#include <memory>

#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector2.h"

// The boss button template of the boss screen: the boss's animated picture on a stage, the reward
// (unlocked) or the level to pass (locked), and the rewarded-ad mark of a further fight today.
class BossFightButtonTemplate {
public:
    static constexpr const char* kName = "Prefabs/ButtonBossFight";
    static constexpr engine::Vector2 kSize{420, 360};

    static std::shared_ptr<const engine::ObjectTemplate> Make();
};
