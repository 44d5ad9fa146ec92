#pragma once

#include <vector>

#include "game/content/BattleData.h"
#include "game/content/TrackData.h"

// The battle's object templates and data assets, registered with engine::Resources: the "GameConfig"
// template, the fighter and effect templates, one template per normal level, and the fighter stats
// and layouts as assets.
class BattleContent {
public:
    static constexpr const char* kGameConfigTemplate = "GameConfig";
    static constexpr const char* kCharacterUnitTemplate = "Prefabs/CharacterUnit";
    static constexpr const char* kVfxHitTemplate = "Prefabs/VFX_Hit";
    static constexpr const char* kVfxMergeTemplate = "Prefabs/VFX_Merge";

    // Reads the battle data under the asset root and registers everything. Bad data throws
    // engine::DataError and registers nothing: the game must not start on it.
    static void Register();
    static void Register(const BattleData& data, const std::vector<TrackData>& tracks);

    // "Levels/Level_01" for normal level 1.
    static std::string LevelTemplateName(int levelNumber);
};
