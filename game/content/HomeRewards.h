#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/battle/CharacterID.h"
#include "game/ui/LevelRiseData.h"

// What the editor sets on the home screen's popups: the bosses of the boss screen, the free challenge
// starts a day and the rungs of the level-reward ladder. Registered as the asset kAssetName.
class HomeRewards : public engine::Asset {
public:
    static constexpr const char* kAssetName = "HomeRewards";

    struct Boss {
        // The boss unlocks once the normal level is above this.
        int LevelUnlock = 0;
        // The fighter kind whose picture the boss's button shows.
        CharacterID Picture = CharacterID::B1;
    };

    // Boss i fights the layout of boss i.
    std::vector<Boss> Bosses;
    int MaxFreePlays = 2;
    // Lowest level first.
    std::vector<LevelRiseData> LevelRise;
};
