#pragma once

#include <memory>

#include "engine/skeleton/SkeletonDataAsset.h"

// One boss of the boss screen, edited in the screen's list.
struct BossData {
    std::shared_ptr<engine::skeleton::SkeletonDataAsset> BossSpr;
    // Shown on the boss's button; the panel sets it to what the level flow pays for a win.
    int CoinReward = 0;
    // The boss unlocks once the normal level is above this.
    int LevelUnlock = 0;
};
