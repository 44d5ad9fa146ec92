#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "game/battle/ModeBattle.h"
#include "game/content/BattleData.h"

// Reads the battle data files under the asset root and refuses bad data with a DataError that names
// the file, the entry and the reason.
class BattleDataLoader {
  public:
    static constexpr const char* kGameConfigFile = "data/game_config.json";
    static constexpr const char* kCharactersFile = "data/characters.json";
    static constexpr const char* kNormalLevelsFile = "data/levels_normal.json";
    static constexpr const char* kChallengeLevelsFile = "data/levels_challenge.json";
    static constexpr const char* kBossLevelsFile = "data/levels_boss.json";

    // Every file, checked on its own and against the others.
    static BattleData LoadAll();

    // One file's contents; `file` names it in the errors.
    static void ReadGameConfig(const engine::Json& root, const std::string& file, BattleData& into);
    static std::vector<std::shared_ptr<CharacterDataSO>> ReadCharacterDatas(const engine::Json& root,
                                                                            const std::string& file);
    // The layouts of one mode: under "Bosses" for boss fights, under "Levels" otherwise.
    static std::vector<std::shared_ptr<LevelBattleDataSO>> ReadLayouts(const engine::Json& root,
                                                                       const std::string& file,
                                                                       ModeBattle mode);
};
