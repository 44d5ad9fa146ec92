// The lucky spin's wheel data: the shipped file, and broken copies refused with the entry at fault.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "game/content/LuckySpinLoader.h"
#include "tests/support/EngineTest.h"

using engine::DataError;
using engine::Json;

namespace {

// Every test starts from a fresh parse of the shipped wheel file, so the refusal cases begin with
// data known to parse.
class LuckySpinLoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The asset root is static and outlives the test, so the old value is saved before it is
        // replaced and put back in TearDown.
        previousRoot_ = engine::AssetFiles::Root();
        engine::AssetFiles::SetRoot(MB_ASSET_DIR);
        shipped_ = engine::AssetFiles::ReadJson(LuckySpinLoader::kFile);
    }
    void TearDown() override {
        engine::AssetFiles::SetRoot(previousRoot_);
        EngineTest::TearDown();
    }

    Json shipped_;
    std::string previousRoot_;
};

TEST_F(LuckySpinLoaderTest, TheShippedWheelHasFourCoinPiecesAndCards) {
    const std::shared_ptr<LuckySpinPieces> wheel = LuckySpinLoader::Load();
    int coins = 0, cards = 0;
    for (const engine::SpinWheelPiece& p : wheel->Pieces) {
        // The comparison yields 0 or 1, so the sum counts the pieces with that label.
        coins += p.Label == "Coin";
        cards += p.Label == "Card";
        EXPECT_GT(p.Chance, 0) << p.Label;
    }
    EXPECT_EQ(coins, 4);
    EXPECT_GT(cards, 0);
}

TEST_F(LuckySpinLoaderTest, BadDataIsRefusedNamingItsEntry) {
    struct Case {
        const char* what;
        // Edits the JSON in place; the loop hands it a copy.
        std::function<void(Json&)> breakIt;
        std::string entry;
        std::string reason;  // a fragment of it
    };
    const std::vector<Case> cases = {
        {"no positive chance",
         [](Json& j) {
             for (Json& p : j["Pieces"]) p["Chance"] = 0;
         },
         "Pieces", "no piece with a chance above 0"},
        {"no pieces", [](Json& j) { j["Pieces"] = Json::array(); }, "Pieces", "holds no piece"},
        {"a negative chance", [](Json& j) { j["Pieces"][2]["Chance"] = -1; }, "Pieces[2].Chance",
         "must not be negative"},
        {"a negative amount", [](Json& j) { j["Pieces"][1]["Amount"] = -3; }, "Pieces[1].Amount",
         "must not be negative"},
        {"an empty label", [](Json& j) { j["Pieces"][0]["Label"] = ""; }, "Pieces[0].Label", "not empty"},
        {"a label that is no text", [](Json& j) { j["Pieces"][0]["Label"] = 4; }, "Pieces[0].Label", "text"},
        {"a missing chance", [](Json& j) { j["Pieces"][3].erase("Chance"); }, "Pieces[3].Chance",
         "is missing"},
        {"a misspelt field", [](Json& j) { j["Pieces"][0]["Chanse"] = 1; }, "Pieces[0]",
         "unknown field 'Chanse'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy for each case keeps one breakage from leaking into the next and hiding which
        // entry was at fault.
        Json broken = shipped_;
        c.breakIt(broken);
        try {
            LuckySpinLoader::Read(broken, LuckySpinLoader::kFile);
            // Reached when Read returns instead of throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            // The file name given to Read must come back in the error, next to a path such as
            // Pieces[2].Chance that leads to the bad value.
            EXPECT_EQ(e.File(), LuckySpinLoader::kFile);
            EXPECT_EQ(e.Entry(), c.entry);
            // Matching a fragment lets the wording around it change; the full message is printed
            // when the fragment is not found.
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
