/*
 * Reads the battle's JSON files into one BattleData and stops at the first bad value. Each reader
 * wraps a JSON object in a DataRecord, which carries the file and the path of the entry, so that
 * an error can name the exact spot. The code after a Fail call relies on it not returning: values
 * are used as already checked from there on. LoadAll runs the readers in turn and then compares
 * the files with each other, which no single reader can do.
 */
#include "game/content/BattleDataLoader.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/battle/BattleExtensions.h"
#include "game/battle/BossSaveData.h"
#include "game/battle/UnitSave.h"
#include "game/content/DataRecord.h"

using engine::DataError;
using engine::Json;

namespace {

// Keeps the fighters in file order and remembers which entry took each cell. An empty list is
// returned as it is; whether a side may be empty is for the caller to decide.
std::vector<CharacterLevelData> ReadSide(const DataRecord& layout, const char* side, bool bossesAllowed) {
    const Json& list = layout.Array(side);
    std::vector<CharacterLevelData> out;
    std::map<int, std::string> taken;
    for (size_t i = 0; i < list.size(); ++i) {
        const DataRecord fighter(layout.File(), list[i], DataRecord::Indexed(layout.Entry(side), i),
                                 {"ID", "Row", "Col"});
        CharacterLevelData data;
        data.ID = fighter.Kind("ID");
        if (!bossesAllowed && BattleExtensions::IsBoss(data.ID))
            fighter.Fail(fighter.Entry("ID"), "a boss cannot fight on the player's side");
        // The lowest int as the minimum leaves negative numbers to the range checks below, whose
        // messages name the board and its valid rows and columns.
        data.Row = fighter.Int("Row", std::nullopt, std::numeric_limits<int>::min());
        data.Col = fighter.Int("Col", std::nullopt, std::numeric_limits<int>::min());
        if (data.Row < 0 || data.Row >= kBoardRows)
            fighter.Fail(fighter.Entry("Row"),
                         "row " + std::to_string(data.Row) + " is outside the 3x5 board (rows 0 to 2)");
        if (data.Col < 0 || data.Col >= kBoardColumns)
            fighter.Fail(fighter.Entry("Col"),
                         "column " + std::to_string(data.Col) + " is outside the 3x5 board (columns 0 to 4)");
        // The range checks above make this number unique per cell: with 5 columns, row 1, column 2
        // gives 7 and row 2, column 0 gives 10. An unchecked column 5 in row 0 would collide with
        // row 1, column 0.
        const int cell = data.Row * kBoardColumns + data.Col;
        // When the cell is already in the map, emplace leaves the old value alone, so it->second
        // names the fighter that took the cell first.
        auto [it, fresh] = taken.emplace(cell, fighter.Entry());
        if (!fresh)
            fighter.Fail(fighter.Entry(), "row " + std::to_string(data.Row) + ", column " +
                                              std::to_string(data.Col) + " is already taken by " +
                                              it->second);
        out.push_back(data);
    }
    return out;
}

// A list of count to maxCount numbers within minimum..maximum.
std::vector<float> Numbers(const DataRecord& owner, const char* field, size_t count, size_t maxCount,
                           float minimum, float maximum, const char* what) {
    // The size check lets callers index the first count elements without a test of their own.
    const Json& list = owner.Array(field);
    if (list.size() < count || list.size() > maxCount)
        owner.Fail(owner.Entry(field), std::string("must be a list of ") + what);
    std::vector<float> out;
    for (const Json& value : list) {
        // The type test comes first so that a string or null is never read as a number. The
        // comparison is made in double, where 0.01f is slightly below 0.01, so a file value of
        // exactly 0.01 passes a minimum of 0.01f.
        if (!value.is_number() || value.get<double>() < minimum || value.get<double>() > maximum)
            owner.Fail(owner.Entry(field), std::string("must be a list of ") + what);
        out.push_back(value.get<float>());
    }
    return out;
}

// A projectile's look: {"Shape": "Sphere", "Size": [x, y, z], "Color": [r, g, b] or [r, g, b, a]}.
std::shared_ptr<const engine::Mesh> ReadMesh(const DataRecord& entry, const char* field) {
    const DataRecord look(entry.File(), entry.Get(field), entry.Entry(field), {"Shape", "Size", "Color"});
    auto mesh = std::make_shared<engine::Mesh>();
    const Json& shape = look.Get("Shape");
    static const std::pair<const char*, engine::MeshShape> kShapes[] = {
        {"Box", engine::MeshShape::Box},
        {"Sphere", engine::MeshShape::Sphere},
        {"Capsule", engine::MeshShape::Capsule}};
    // A shape that is not a string matches nothing and ends in the same error as an unknown name.
    // Names are compared exactly, so "box" is refused.
    const auto* known = std::find_if(std::begin(kShapes), std::end(kShapes), [&](const auto& s) {
        return shape.is_string() && shape.get<std::string>() == s.first;
    });
    // This has to come before known is dereferenced, since the end of the table holds no entry.
    if (known == std::end(kShapes))
        look.Fail(look.Entry("Shape"), "must be \"Box\", \"Sphere\" or \"Capsule\"");
    mesh->Shape = known->second;
    const std::vector<float> size = Numbers(look, "Size", 3, 3, 0.01f, 10.0f, "three sizes from 0.01 to 10");
    mesh->Size = {size[0], size[1], size[2]};
    const std::vector<float> color =
        Numbers(look, "Color", 3, 4, 0.0f, 1.0f, "three or four colour parts from 0 to 1");
    // A colour of three parts gets alpha 1; a fourth part, when given, is the alpha.
    mesh->VertexColor = {color[0], color[1], color[2], color.size() == 4 ? color[3] : 1.0f};
    return mesh;
}

// Two cells are neighbours when their row and column differences add up to 1: (0,1) and (1,1) are,
// while the diagonal (0,1) and (1,2) gives 2 and is not. A fighter compared with itself gives 0,
// so the loops need not skip it. A side with fewer than two fighters gives false.
bool HasNeighbours(const std::vector<CharacterLevelData>& side) {
    for (const auto& a : side)
        for (const auto& b : side)
            if (std::abs(a.Row - b.Row) + std::abs(a.Col - b.Col) == 1) return true;
    return false;
}

}  // namespace

// The prices already in into are passed as the defaults, so a fresh BattleData supplies its own
// initial values. Fields are written as they are read, so into may be partly filled when an error
// is thrown; LoadAll drops its local copy in that case.
void BattleDataLoader::ReadGameConfig(const Json& root, const std::string& file, BattleData& into) {
    const DataRecord config(file, root, "",
                            {"CoinBuyUnitStart", "CoinStepBuyUnit", "CoinWinNormalStart", "CoinStepWinNormal",
                             "CoinWinChallengeStart", "CoinStepWinChallenge", "CoinWinBosses"});
    into.CoinBuyUnitStart = config.Int("CoinBuyUnitStart", into.CoinBuyUnitStart, 0);
    into.CoinStepBuyUnit = config.Int("CoinStepBuyUnit", into.CoinStepBuyUnit, 0);
    into.CoinWinNormalStart = config.Int("CoinWinNormalStart", into.CoinWinNormalStart, 0);
    into.CoinStepWinNormal = config.Int("CoinStepWinNormal", into.CoinStepWinNormal, 0);
    into.CoinWinChallengeStart = config.Int("CoinWinChallengeStart", into.CoinWinChallengeStart, 0);
    into.CoinStepWinChallenge = config.Int("CoinStepWinChallenge", into.CoinStepWinChallenge, 0);

    const Json& coins = config.Array("CoinWinBosses");
    // Emptied first, so that reading into a used BattleData replaces the rewards instead of adding
    // to them.
    into.CoinWinBosses.clear();
    for (size_t i = 0; i < coins.size(); ++i) {
        const Json& value = coins[i];
        const std::string entry = DataRecord::Indexed("CoinWinBosses", i);
        if (!value.is_number_integer()) config.Fail(entry, "must be a whole number");
        // Read as a 64-bit number so that the limits are tested before narrowing: 3000000000 is
        // refused as too large here, whereas a direct read as int would not keep its value.
        const auto number = value.get<long long>();
        if (number < 0) config.Fail(entry, "must not be negative (it is " + std::to_string(number) + ")");
        if (number > std::numeric_limits<int>::max()) config.Fail(entry, "is too large");
        into.CoinWinBosses.push_back(static_cast<int>(number));
    }
    // Only the upper limit can be checked here. Whether there is one reward for each boss needs
    // the boss file and is checked in LoadAll.
    if (into.CoinWinBosses.size() > static_cast<size_t>(BossSaveData::kBossCount))
        config.Fail("CoinWinBosses", "holds " + std::to_string(into.CoinWinBosses.size()) +
                                         " rewards; the daily boss record has room for 6 bosses");
}

// Accepts the kinds in any file order, but requires each one exactly once: the map catches a
// second entry as it is read, the loop after it catches a missing one, and the sort then fixes the
// order that BattleData promises.
std::vector<std::shared_ptr<CharacterDataSO>> BattleDataLoader::ReadCharacterDatas(const Json& root,
                                                                                   const std::string& file) {
    const DataRecord top(file, root, "", {"Characters"});
    const Json& list = top.Array("Characters");
    std::map<CharacterID, std::string> seen;
    std::vector<std::shared_ptr<CharacterDataSO>> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const DataRecord entry(
            file, list[i], DataRecord::Indexed("Characters", i),
            {"ID", "Hp", "Atk", "RangeAttack", "Cooldown", "OffsetPosYDie", "Speed", "MeshBullet"});
        auto data = std::make_shared<CharacterDataSO>();
        data->ID = entry.Kind("ID");
        // The map keeps the path of the first entry for a kind, so the error can point at both
        // places.
        auto [it, fresh] = seen.emplace(data->ID, entry.Entry());
        if (!fresh)
            entry.Fail(entry.Entry("ID"),
                       std::string(ToString(data->ID)) + " is described twice (also " + it->second + ")");
        // A fighter with no hit points would be dead before its first frame.
        data->Hp = entry.Int("Hp", std::nullopt, 1);
        data->Atk = entry.Int("Atk", std::nullopt, 0);
        data->RangeAttack = entry.Float("RangeAttack", std::nullopt, 0.0f);
        // Cooldown, OffsetPosYDie and Speed pass the new object's own values as defaults, whereas
        // Hp, Atk and RangeAttack have no default to fall back on.
        data->Cooldown = entry.Float("Cooldown", data->Cooldown, 0.0f);
        data->OffsetPosYDie = entry.Float("OffsetPosYDie", data->OffsetPosYDie, 0.0f);
        // The minimum of 0 lets 0 itself through, so the check for zero speed has to be separate.
        data->Speed = entry.Float("Speed", data->Speed, 0.0f);
        // With no time limit on a fight, a fighter that cannot move to its foe would hold it forever.
        if (data->Speed <= 0.0f) entry.Fail(entry.Entry("Speed"), "must be above 0 (it is 0)");
        // The mesh is optional even for ranged kinds; without it, MeshBullet stays as
        // CharacterDataSO sets it up.
        if (entry.Has("MeshBullet")) {
            if (!BattleExtensions::IsRange(data->ID))
                entry.Fail(entry.Entry("MeshBullet"),
                           "belongs to ranged kinds only; a melee kind fires nothing");
            data->MeshBullet = ReadMesh(entry, "MeshBullet");
        }
        // BattleContent registers the fighter as an asset under this name, so changing the prefix
        // changes the key for lookups.
        data->SetName(std::string("CharacterData/") + std::string(ToString(data->ID)));
        out.push_back(std::move(data));
    }
    // The board, the layouts and the merges may make any kind.
    for (int value = 1; value < kCharacterIDCount; ++value) {
        // Relies on the kinds having consecutive values from 1 to kCharacterIDCount - 1; value 0
        // is not asked for. The first missing kind in that order is the one reported.
        const auto id = static_cast<CharacterID>(value);
        if (!seen.count(id))
            top.Fail("Characters", "has no entry for the fighter kind " + std::string(ToString(id)));
    }
    // The kinds are unique by now, so no two elements tie and the result does not depend on the
    // order in the file.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    return out;
}

// The order in the file is kept and carries meaning: entry 0 of the normal levels becomes level 1.
// One mode is read per call, and it decides the list's name, the fields and the extra checks.
std::vector<std::shared_ptr<LevelBattleDataSO>> BattleDataLoader::ReadLayouts(const Json& root,
                                                                              const std::string& file,
                                                                              ModeBattle mode) {
    const char* listName = mode == ModeBattle::Boss ? "Bosses" : "Levels";
    const DataRecord top(file, root, "", {listName});
    const Json& list = top.Array(listName);
    if (list.empty()) top.Fail(listName, "is empty; the game needs at least one");
    // Checked against the capacity of the saved boss record, which has a fixed number of places;
    // the other modes have no upper limit here.
    if (mode == ModeBattle::Boss && list.size() > static_cast<size_t>(BossSaveData::kBossCount))
        top.Fail(listName,
                 "holds " + std::to_string(list.size()) + " bosses; the daily boss record has room for 6");

    std::vector<std::shared_ptr<LevelBattleDataSO>> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const bool challenge = mode == ModeBattle::Challenge;
        // A bare braced list cannot be an operand of the conditional operator, so both branches
        // spell out the initializer_list type.
        const DataRecord layout(file, list[i], DataRecord::Indexed(listName, i),
                                challenge ? std::initializer_list<const char*>{"Players", "Enemies"}
                                          : std::initializer_list<const char*>{"Enemies"});
        auto data = std::make_shared<LevelBattleDataSO>();
        data->Mode = mode;
        // Enemies may include bosses in every mode; the ban applies only to the player's side,
        // read below.
        data->Enemies = ReadSide(layout, "Enemies", true);
        // A fight without enemies would be won before it starts.
        if (data->Enemies.empty()) layout.Fail(layout.Entry("Enemies"), "is empty");
        if (challenge) {
            // Only challenge layouts place the player's fighters. The neighbour check also refuses
            // an empty side and a single fighter.
            data->Players = ReadSide(layout, "Players", false);
            if (!HasNeighbours(data->Players))
                layout.Fail(layout.Entry("Players"),
                            "holds no two fighters side by side, so no line can be drawn");
        }
        out.push_back(std::move(data));
    }
    return out;
}

// The result is built in a local and returned only after every check has passed, so a caller never
// receives partly read data.
BattleData BattleDataLoader::LoadAll() {
    BattleData data;
    ReadGameConfig(engine::AssetFiles::ReadJson(kGameConfigFile), kGameConfigFile, data);
    data.CharacterDatas = ReadCharacterDatas(engine::AssetFiles::ReadJson(kCharactersFile), kCharactersFile);
    data.NormalLevels =
        ReadLayouts(engine::AssetFiles::ReadJson(kNormalLevelsFile), kNormalLevelsFile, ModeBattle::Normal);
    data.ChallengeLevels = ReadLayouts(engine::AssetFiles::ReadJson(kChallengeLevelsFile),
                                       kChallengeLevelsFile, ModeBattle::Challenge);
    data.BossLevels =
        ReadLayouts(engine::AssetFiles::ReadJson(kBossLevelsFile), kBossLevelsFile, ModeBattle::Boss);
    // Needs both files, so it comes after the last read: 5 rewards for 6 bosses is refused, and so
    // is the reverse. DataError is thrown directly because no DataRecord is open at this point.
    if (data.CoinWinBosses.size() != data.BossLevels.size())
        throw DataError(kGameConfigFile, "CoinWinBosses",
                        "holds " + std::to_string(data.CoinWinBosses.size()) + " rewards but " +
                            kBossLevelsFile + " has " + std::to_string(data.BossLevels.size()) + " bosses");
    return data;
}
