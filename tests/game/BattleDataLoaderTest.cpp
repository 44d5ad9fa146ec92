/*
 * Runs the battle data loader on copies of the shipped data files and checks both what it yields
 * and how it refuses bad input. The fixture reads the files into memory from the real asset
 * folder, then points the asset root at a temporary folder. A test edits the JSON in memory,
 * writes the whole set out and calls the loader, which sees only the temporary copies. Refusals
 * are expected as a DataError with the file, the path of the entry and a reason, and a table of
 * edits drives nearly all of them. Files must be written before a load, because the temporary
 * folder starts without them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "game/battle/BattleExtensions.h"
#include "game/content/BattleDataLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

using engine::DataError;
using engine::Json;

namespace {

// Paths relative to the asset root. Each one serves as the key into files_ and as the path written
// under the temporary folder, so SetUp has to create the directory they name.
const std::vector<std::string> kFiles = {
    BattleDataLoader::kGameConfigFile,   BattleDataLoader::kCharactersFile,
    BattleDataLoader::kNormalLevelsFile, BattleDataLoader::kChallengeLevelsFile,
    BattleDataLoader::kBossLevelsFile,
};

// The shipped files, to break one thing at a time in a temporary copy.
class BattleDataLoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Taken before the root changes, so TearDown can hand later tests in this process the root
        // they had.
        previousRoot_ = engine::AssetFiles::Root();
        engine::AssetFiles::SetRoot(MB_ASSET_DIR);
        // Has to run while the root is still the shipped asset folder; after the switch below the
        // same names resolve inside the temporary folder, which holds no files yet.
        for (const std::string& file : kFiles) files_[file] = engine::AssetFiles::ReadJson(file);
        // An output stream does not create directories. Without this step the writes would fail
        // without a sound and the loader would find nothing to read.
        std::filesystem::create_directories(dir_.Path() / "data");
        engine::AssetFiles::SetRoot(dir_.Path().string());
    }
    void TearDown() override {
        engine::AssetFiles::SetRoot(previousRoot_);
        EngineTest::TearDown();
    }

    // Writes the whole set and not just the edited file, so each load sees a complete set and a
    // file spoiled by an earlier write is replaced.
    void WriteAll() {
        for (const auto& [file, json] : files_) WriteText(file, json.dump(2));
    }
    // Truncation leaves no tail of a longer earlier text. The stream is a temporary, so it is
    // flushed and closed at the end of the statement, before a loader opens the file.
    void WriteText(const std::string& file, const std::string& text) {
        std::ofstream(dir_.Path() / file, std::ios::binary | std::ios::trunc) << text;
    }

    // Keyed by the names in kFiles and edited in place by the tests. Indexing with another name
    // would add a null entry, which WriteAll would then write out as one more file.
    std::map<std::string, Json> files_;
    test::TempDirectory dir_;
    std::string previousRoot_;
};

// Fighter kinds and bosses are checked for an exact count, the two level lists only for a minimum,
// so adding levels does not break this test.
TEST_F(BattleDataLoaderTest, TheShippedDataLoads) {
    WriteAll();
    const BattleData data = BattleDataLoader::LoadAll();
    EXPECT_EQ(data.CharacterDatas.size(), 30u);
    EXPECT_GE(data.NormalLevels.size(), 20u);
    EXPECT_GE(data.ChallengeLevels.size(), 30u);
    EXPECT_EQ(data.BossLevels.size(), 6u);
    // The rewards are matched to the bosses by count, so the two lists, which come from different
    // files, have to change together.
    EXPECT_EQ(data.CoinWinBosses.size(), data.BossLevels.size());
    EXPECT_EQ(data.ChallengeLevels[0]->Mode, ModeBattle::Challenge);
    EXPECT_TRUE(data.ChallengeLevels[0]->IsChallengeLevel());
    EXPECT_EQ(data.BossLevels[0]->Mode, ModeBattle::Boss);
    // A normal level carries no fixed player side; a Players field there is refused as unknown, as
    // the table below shows.
    EXPECT_TRUE(data.NormalLevels[0]->Players.empty());
    // Every ranged kind has a projectile look of its own.
    for (const auto& a : data.CharacterDatas) {
        // Melee kinds must have no projectile at all, so the comparison further down is for ranged
        // kinds alone.
        if (!BattleExtensions::IsRange(a->ID)) {
            EXPECT_EQ(a->MeshBullet, nullptr) << ToString(a->ID);
            continue;
        }
        // An ASSERT and not an EXPECT, because the loop below reads through this pointer.
        ASSERT_NE(a->MeshBullet, nullptr) << ToString(a->ID);
        for (const auto& b : data.CharacterDatas) {
            if (b == a || !b->MeshBullet) continue;
            // Sharing a shape or a colour is allowed, only both together fail. Each pair is
            // visited from both sides, so one clash is reported twice. Size is not compared.
            EXPECT_FALSE(a->MeshBullet->Shape == b->MeshBullet->Shape &&
                         a->MeshBullet->VertexColor == b->MeshBullet->VertexColor)
                << ToString(a->ID) << " looks like " << ToString(b->ID);
        }
    }
}

TEST_F(BattleDataLoaderTest, OptionalFieldsTakeTheCodeDefaults) {
    // A reference into files_, so the erasures reach the JSON that WriteAll puts on disk.
    Json& m1 = files_[BattleDataLoader::kCharactersFile]["Characters"][0];
    m1.erase("Cooldown");
    m1.erase("OffsetPosYDie");
    m1.erase("Speed");
    files_[BattleDataLoader::kGameConfigFile].erase("CoinStepBuyUnit");
    WriteAll();
    const BattleData data = BattleDataLoader::LoadAll();
    EXPECT_EQ(data.CharacterDatas[0]->ID, CharacterID::M1);
    // The keys are gone from the written files, so these values can only come from the defaults in
    // the code.
    EXPECT_FLOAT_EQ(data.CharacterDatas[0]->Cooldown, 3.0f);
    EXPECT_FLOAT_EQ(data.CharacterDatas[0]->OffsetPosYDie, 0.25f);
    EXPECT_FLOAT_EQ(data.CharacterDatas[0]->Speed, 5.0f);
    EXPECT_EQ(data.CoinStepBuyUnit, 305);
}

// One edit that must make the load fail. breakIt changes the parsed JSON of the named file in
// place; entry has to equal the reported path exactly, while reason only has to occur somewhere in
// the message.
struct BadCase {
    const char* what;
    std::string file;
    std::function<void(Json&)> breakIt;
    std::string entry;
    std::string reason;  // a fragment of it
};

// A board entry in the form the level files use. The board has 3 rows and 5 columns counted from
// 0, so row 2 and column 4 are the last that fit.
Json Fighter(const char* id, int row, int col) {
    return Json{{"ID", id}, {"Row", row}, {"Col", col}};
}

// Paths count from 0, so an edit of the fourth character is reported under Characters[3]. Several
// cases lean on the shipped order: index 2 is M3, index 0 is a melee kind, index 10 has a
// projectile and index 29 is B10. Reordering the characters file means adjusting them.
std::vector<BadCase> BadCases() {
    const std::string config = BattleDataLoader::kGameConfigFile;
    const std::string chars = BattleDataLoader::kCharactersFile;
    const std::string normal = BattleDataLoader::kNormalLevelsFile;
    const std::string challenge = BattleDataLoader::kChallengeLevelsFile;
    const std::string boss = BattleDataLoader::kBossLevelsFile;
    return {
        {"unknown kind", chars, [](Json& j) { j["Characters"][0]["ID"] = "X1"; }, "Characters[0].ID",
         "'X1' is not a fighter kind"},
        {"None is no kind", normal, [](Json& j) { j["Levels"][0]["Enemies"][0]["ID"] = "None"; },
         "Levels[0].Enemies[0].ID", "'None' is not a fighter kind"},
        {"kind as a number", normal, [](Json& j) { j["Levels"][0]["Enemies"][0]["ID"] = 1; },
         "Levels[0].Enemies[0].ID", "must be the name of a fighter kind"},
        {"negative attack", chars, [](Json& j) { j["Characters"][3]["Atk"] = -5; }, "Characters[3].Atk",
         "must not be negative (it is -5)"},
        {"negative speed", chars, [](Json& j) { j["Characters"][4]["Speed"] = -0.5; }, "Characters[4].Speed",
         "must not be negative"},
        {"a fighter that cannot move", chars, [](Json& j) { j["Characters"][4]["Speed"] = 0; },
         "Characters[4].Speed", "must be above 0"},
        {"no hit points", chars, [](Json& j) { j["Characters"][2]["Hp"] = 0; }, "Characters[2].Hp",
         "must be at least 1"},
        {"fractional hit points", chars, [](Json& j) { j["Characters"][2]["Hp"] = 1.5; }, "Characters[2].Hp",
         "must be a whole number"},
        {"text cooldown", chars, [](Json& j) { j["Characters"][1]["Cooldown"] = "fast"; },
         "Characters[1].Cooldown", "must be a number"},
        {"missing range", chars, [](Json& j) { j["Characters"][1].erase("RangeAttack"); },
         "Characters[1].RangeAttack", "is missing"},
        {"kind without stats", chars, [](Json& j) { j["Characters"].erase(29); }, "Characters",
         "has no entry for the fighter kind B10"},
        {"kind twice", chars, [](Json& j) { j["Characters"][5]["ID"] = "M3"; }, "Characters[5].ID",
         "M3 is described twice (also Characters[2])"},
        {"projectile of an unknown shape", chars,
         [](Json& j) { j["Characters"][10]["MeshBullet"]["Shape"] = "Cone"; },
         "Characters[10].MeshBullet.Shape", "must be"},
        {"projectile colour past 1", chars,
         [](Json& j) {
             // Three channels as required, with only the 2.0 out of range, so the range rule is
             // what refuses it and not the count.
             j["Characters"][11]["MeshBullet"]["Color"] = Json::array({1.0, 2.0, 0.5});
         },
         "Characters[11].MeshBullet.Color", "from 0 to 1"},
        {"projectile of two sizes", chars,
         [](Json& j) {
             // Two values where three are needed, so it is the count that is refused.
             j["Characters"][12]["MeshBullet"]["Size"] = Json::array({0.2, 0.2});
         },
         "Characters[12].MeshBullet.Size", "three sizes"},
        {"projectile of a melee kind", chars,
         [](Json& j) { j["Characters"][0]["MeshBullet"] = j["Characters"][10]["MeshBullet"]; },
         "Characters[0].MeshBullet", "ranged kinds only"},
        {"misspelt field", chars, [](Json& j) { j["Characters"][0]["Attack"] = 5; }, "Characters[0]",
         "unknown field 'Attack'"},
        {"row outside the board", normal, [](Json& j) { j["Levels"][1]["Enemies"][0]["Row"] = 3; },
         "Levels[1].Enemies[0].Row", "row 3 is outside the 3x5 board"},
        {"column outside the board", normal, [](Json& j) { j["Levels"][1]["Enemies"][0]["Col"] = -1; },
         "Levels[1].Enemies[0].Col", "column -1 is outside the 3x5 board"},
        {"duplicate cell", normal,
         [](Json& j) {
             // The later fighter gets the blame: both stand at row 0, column 2, so the entry is
             // Enemies[1] and the reason points back to Enemies[0]. The kinds differ, which shows
             // that the cell alone decides.
             j["Levels"][0]["Enemies"] = Json::array({Fighter("M1", 0, 2), Fighter("R1", 0, 2)});
         },
         "Levels[0].Enemies[1]", "row 0, column 2 is already taken by Levels[0].Enemies[0]"},
        {"no enemies", normal, [](Json& j) { j["Levels"][0]["Enemies"] = Json::array(); },
         "Levels[0].Enemies", "is empty"},
        {"empty level list", normal, [](Json& j) { j["Levels"] = Json::array(); }, "Levels", "is empty"},
        {"misspelt list", normal, [](Json& j) { j["Levels"][0]["Enemys"] = j["Levels"][0]["Enemies"]; },
         "Levels[0]", "unknown field 'Enemys'"},
        {"players in a normal level", normal,
         [](Json& j) { j["Levels"][0]["Players"] = Json::array({Fighter("M1", 0, 0)}); }, "Levels[0]",
         "unknown field 'Players'"},
        {"empty challenge list", challenge, [](Json& j) { j["Levels"] = Json::array(); }, "Levels",
         "is empty"},
        {"challenge without players", challenge, [](Json& j) { j["Levels"][2].erase("Players"); },
         "Levels[2].Players", "is missing"},
        {"boss on the player's side", challenge, [](Json& j) { j["Levels"][0]["Players"][0]["ID"] = "B1"; },
         "Levels[0].Players[0].ID", "a boss cannot fight on the player's side"},
        {"no line to draw", challenge,
         [](Json& j) {
             // Cells 0,0 and 1,1 touch only at a corner, so this also shows that diagonal
             // neighbours do not count as side by side.
             j["Levels"][0]["Players"] = Json::array({Fighter("M1", 0, 0), Fighter("M1", 1, 1)});
         },
         "Levels[0].Players", "no two fighters side by side"},
        {"duplicate player cell", challenge,
         [](Json& j) {
             // The first two are equal fighters side by side, which satisfies the rule of the case
             // above. That leaves the repeated cell 0,1 of the third fighter as the fault to
             // report.
             j["Levels"][0]["Players"] =
                 Json::array({Fighter("M1", 0, 0), Fighter("M1", 0, 1), Fighter("M2", 0, 1)});
         },
         "Levels[0].Players[2]", "already taken by Levels[0].Players[1]"},
        {"seven bosses", boss, [](Json& j) { j["Bosses"].push_back(j["Bosses"][0]); }, "Bosses",
         "holds 7 bosses; the daily boss record has room for 6"},
        {"no bosses", boss, [](Json& j) { j["Bosses"] = Json::array(); }, "Bosses", "is empty"},
        {"rewards and bosses differ", config, [](Json& j) { j["CoinWinBosses"].erase(5); }, "CoinWinBosses",
         "holds 5 rewards but data/levels_boss.json has 6 bosses"},
        {"seven rewards", config, [](Json& j) { j["CoinWinBosses"].push_back(100); }, "CoinWinBosses",
         "room for 6 bosses"},
        {"negative reward", config, [](Json& j) { j["CoinWinBosses"][1] = -1; }, "CoinWinBosses[1]",
         "must not be negative"},
        {"negative price", config, [](Json& j) { j["CoinBuyUnitStart"] = -100; }, "CoinBuyUnitStart",
         "must not be negative"},
        {"file is null", config, [](Json& j) { j = nullptr; }, "", "must be an object"},
        {"file is a list", chars, [](Json& j) { j = Json::array(); }, "", "must be an object"},
    };
}

TEST_F(BattleDataLoaderTest, BadDataFailsWithTheFileTheEntryAndTheReason) {
    for (const BadCase& c : BadCases()) {
        SCOPED_TRACE(c.what);
        // A full copy, put back at the end of the round so that edits do not pile up. The later
        // cases need it most, since some replace the whole document.
        const Json original = files_[c.file];
        c.breakIt(files_[c.file]);
        WriteAll();
        try {
            BattleDataLoader::LoadAll();
            // Reached only when nothing was thrown. ADD_FAILURE records and carries on, so the
            // file is still restored for the next case; an exception of another type would leave
            // the loop and end the test.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), c.file);
            EXPECT_EQ(e.Entry(), c.entry);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        }
        files_[c.file] = original;
    }
}

TEST_F(BattleDataLoaderTest, UnreadableFilesFailWithTheirName) {
    WriteAll();
    // Cut off inside the list, so the parser meets the end of the text with brackets still open.
    WriteText(BattleDataLoader::kNormalLevelsFile, "{\"Levels\": [");
    try {
        BattleDataLoader::LoadAll();
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        EXPECT_EQ(e.File(), BattleDataLoader::kNormalLevelsFile);
        EXPECT_NE(e.Reason().find("not valid JSON"), std::string::npos);
    }
    // The first fault is repaired on the next line before the second load; otherwise that load
    // could still stop at the normal levels and never show what a missing boss file does.
    std::filesystem::remove(dir_.Path() / BattleDataLoader::kBossLevelsFile);
    WriteText(BattleDataLoader::kNormalLevelsFile, files_[BattleDataLoader::kNormalLevelsFile].dump());
    try {
        BattleDataLoader::LoadAll();
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        EXPECT_EQ(e.File(), BattleDataLoader::kBossLevelsFile);
        EXPECT_NE(e.Reason().find("cannot be read"), std::string::npos);
    }
}

}  // namespace
