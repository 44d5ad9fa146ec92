#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/battle/ChallengeEnemyData.h"

// A challenge level described by enemy positions and player kinds; declared, and nothing reads it
// (challenge levels are battle layouts, LevelBattleDataSO).
class ChallengeLevelSO : public engine::Asset {
public:
    std::vector<ChallengeEnemyData> enemys;
    std::vector<int> players;
};
