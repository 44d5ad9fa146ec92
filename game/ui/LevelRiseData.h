#pragma once

// One rung of the level-reward ladder, edited in the ladder screen's list.
struct LevelRiseData {
    // The normal level that opens the rung.
    int Level = 0;
    // Coins of the free claim and of the claim paid by a rewarded ad.
    int CoinClaimedNormal = 0;
    int CoinClaimedByAds = 0;
};
