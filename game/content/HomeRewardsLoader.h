#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/AssetFiles.h"
#include "game/content/HomeRewards.h"

// Reads the home popups' data and refuses bad data with a DataError that names the file, the entry
// and the reason: a boss for each boss layout and no more than the daily boss record holds, unlock
// and rung levels of 1 or more without repeats, rungs from the lowest level up, no negative amount.
class HomeRewardsLoader {
public:
    static constexpr const char* kFile = "data/home_rewards.json";

    // bossLayouts: how many boss fights the battle data has.
    static std::shared_ptr<HomeRewards> Read(const engine::Json& root, const std::string& file,
                                             size_t bossLayouts);
    static std::shared_ptr<HomeRewards> Load(size_t bossLayouts);
};
