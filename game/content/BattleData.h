#pragma once

#include <memory>
#include <vector>

#include "game/battle/CharacterDataSO.h"
#include "game/battle/LevelBattleDataSO.h"

// Everything the battle data files hold, checked: prices and rewards, fighter stats and layouts.
struct BattleData {
    int CoinBuyUnitStart = 100;
    int CoinStepBuyUnit = 305;
    int CoinWinNormalStart = 200;
    int CoinStepWinNormal = 300;
    int CoinWinChallengeStart = 6000;
    int CoinStepWinChallenge = 900;
    std::vector<int> CoinWinBosses;

    // One entry per kind M1..M10, R1..R10, B1..B10, in that order.
    std::vector<std::shared_ptr<CharacterDataSO>> CharacterDatas;
    // The enemies of normal level n are NormalLevels[n - 1].
    std::vector<std::shared_ptr<LevelBattleDataSO>> NormalLevels;
    std::vector<std::shared_ptr<LevelBattleDataSO>> ChallengeLevels;
    std::vector<std::shared_ptr<LevelBattleDataSO>> BossLevels;
};
