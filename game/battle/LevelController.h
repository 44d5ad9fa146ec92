#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/battle/LevelBattleDataSO.h"
#include "game/battle/LevelState.h"

// The root of a normal level's object: names the enemy layout of the level's fight.
class LevelController : public engine::Component {
  public:
    std::shared_ptr<const LevelBattleDataSO> LevelBattleData;
    // Nothing reads or writes it; the level flow keeps its own state.
    LevelState State = LevelState::Prepare;

    bool WantsFrameCallbacks() const override { return false; }
};
