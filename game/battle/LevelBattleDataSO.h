#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/battle/CharacterLevelData.h"
#include "game/battle/ModeBattle.h"

// The armies of one battle. Which mode a layout serves is decided by the configuration list it is in;
// Mode only records it.
class LevelBattleDataSO : public engine::Asset {
  public:
    ModeBattle Mode = ModeBattle::Normal;
    // Challenges only: normal and boss fights take the player's side from the saved board.
    std::vector<CharacterLevelData> Players;
    std::vector<CharacterLevelData> Enemies;

    bool IsChallengeLevel() const { return Mode == ModeBattle::Challenge; }
};
