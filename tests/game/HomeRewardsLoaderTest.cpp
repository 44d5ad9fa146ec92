// The home popups' data: the shipped file, and broken copies refused with the entry at fault.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "game/content/HomeRewardsLoader.h"
#include "tests/support/EngineTest.h"

using engine::DataError;
using engine::Json;

namespace {

// This is the number of boss layouts the loader compares the boss list with. The expected messages
// in the table below spell out 6, so both have to change together.
constexpr size_t kBossLayouts = 6;

// The asset root is shared by the whole process, so the fixture keeps the earlier one and puts it
// back. The shipped data is parsed once per test and serves as the sound base that the broken
// copies are made from.
class HomeRewardsLoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousRoot_ = engine::AssetFiles::Root();
        engine::AssetFiles::SetRoot(MB_ASSET_DIR);
        shipped_ = engine::AssetFiles::ReadJson(HomeRewardsLoader::kFile);
    }
    void TearDown() override {
        // The root is restored before the base class tears down, in the reverse order of SetUp.
        engine::AssetFiles::SetRoot(previousRoot_);
        EngineTest::TearDown();
    }

    Json shipped_;
    std::string previousRoot_;
};

TEST_F(HomeRewardsLoaderTest, TheShippedFileGivesABossEveryFiveLevelsAndARungEveryThree) {
    const std::shared_ptr<HomeRewards> loaded = HomeRewardsLoader::Load(kBossLayouts);
    const HomeRewards& rewards = *loaded;
    ASSERT_EQ(rewards.Bosses.size(), kBossLayouts);
    // Unlock levels run 5, 10, up to 30 for the sixth boss, and the pictures follow the enum in
    // sequence from B1, so the third boss must be B1 + 2. Reordering either the enum or the file
    // breaks this.
    for (size_t i = 0; i < rewards.Bosses.size(); ++i) {
        // The home screen's boss badge shows at 6, 11, ...: one level past each unlock level.
        EXPECT_EQ(rewards.Bosses[i].LevelUnlock, 5 * static_cast<int>(i + 1));
        EXPECT_EQ(rewards.Bosses[i].Picture, static_cast<CharacterID>(static_cast<int>(CharacterID::B1) + i));
    }
    EXPECT_EQ(rewards.MaxFreePlays, 2);
    // Without this check an empty ladder would pass, because the loop below would have nothing to
    // test.
    ASSERT_FALSE(rewards.LevelRise.empty());
    for (size_t i = 0; i < rewards.LevelRise.size(); ++i) {
        EXPECT_EQ(rewards.LevelRise[i].Level, 3 * static_cast<int>(i + 1));
        // Levels run 3, 6, 9 and on, and watching an ad must always pay strictly more than the
        // free claim.
        EXPECT_GT(rewards.LevelRise[i].CoinClaimedByAds, rewards.LevelRise[i].CoinClaimedNormal);
    }
}

TEST_F(HomeRewardsLoaderTest, BadDataIsRefusedNamingItsEntry) {
    // Each case makes one edit in place. The entry is compared whole, while the reason needs only
    // to contain the given fragment.
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        std::string entry;
        std::string reason;  // a fragment of it
    };
    // The edits rely on shipped values. Bosses[2] normally unlocks at 15, so 10 collides with
    // Bosses[1]. LevelRise[2] normally stands at 9: 6 repeats the rung before it, while 4 is
    // unused but lower, which gives the ordering message instead.
    const std::vector<Case> cases = {
        {"seven bosses",
         [](Json& j) {
             // The extra boss takes 35, the next free level after 30, so that no duplicate level
             // is involved. Seven also differs from the six layouts, yet the limit of the daily
             // record is the message expected.
             Json extra = j["Bosses"][0];
             extra["LevelUnlock"] = 35;
             j["Bosses"].push_back(extra);
         },
         "Bosses", "holds 7 bosses; the daily boss record has room for 6"},
        {"fewer bosses than boss layouts", [](Json& j) { j["Bosses"].erase(5); }, "Bosses",
         "holds 5 bosses but data/levels_boss.json has 6"},
        {"a boss unlocking at 0", [](Json& j) { j["Bosses"][0]["LevelUnlock"] = 0; }, "Bosses[0].LevelUnlock",
         "must be at least 1"},
        {"two bosses unlocking at one level", [](Json& j) { j["Bosses"][2]["LevelUnlock"] = 10; },
         "Bosses[2].LevelUnlock", "level 10 is already taken by Bosses[1]"},
        {"a picture that is no kind", [](Json& j) { j["Bosses"][1]["Picture"] = "Dragon"; },
         "Bosses[1].Picture", "'Dragon' is not a fighter kind"},
        {"a misspelt boss field", [](Json& j) { j["Bosses"][0]["Unlock"] = 5; }, "Bosses[0]",
         "unknown field 'Unlock'"},
        {"negative free plays", [](Json& j) { j["MaxFreePlays"] = -1; }, "MaxFreePlays",
         "must not be negative"},
        {"a rung at 0", [](Json& j) { j["LevelRise"][0]["Level"] = 0; }, "LevelRise[0].Level",
         "must be at least 1"},
        {"a rung level twice", [](Json& j) { j["LevelRise"][2]["Level"] = 6; }, "LevelRise[2].Level",
         "level 6 is already taken by LevelRise[1]"},
        {"rungs out of order", [](Json& j) { j["LevelRise"][2]["Level"] = 4; }, "LevelRise[2].Level",
         "level 4 comes after the higher level 6"},
        {"a negative free amount", [](Json& j) { j["LevelRise"][1]["CoinClaimedNormal"] = -50; },
         "LevelRise[1].CoinClaimedNormal", "must not be negative (it is -50)"},
        {"a negative rewarded amount", [](Json& j) { j["LevelRise"][3]["CoinClaimedByAds"] = -1; },
         "LevelRise[3].CoinClaimedByAds", "must not be negative"},
        {"a rung without its amount", [](Json& j) { j["LevelRise"][0].erase("CoinClaimedByAds"); },
         "LevelRise[0].CoinClaimedByAds", "is missing"},
        {"no ladder", [](Json& j) { j.erase("LevelRise"); }, "LevelRise", "is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh copy, so the edits do not add up.
        Json broken = shipped_;
        c.breakIt(broken);
        try {
            // Read works on data already parsed, so no broken file has to be written. The file
            // name is passed along for the error to carry.
            HomeRewardsLoader::Read(broken, HomeRewardsLoader::kFile, kBossLayouts);
            // This records a failure without ending the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), HomeRewardsLoader::kFile);
            EXPECT_EQ(e.Entry(), c.entry);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST_F(HomeRewardsLoaderTest, FreePlaysDefaultToTwo) {
    Json data = shipped_;
    // The field may be left out, unlike a rung's amounts, whose absence is refused in the table
    // above.
    data.erase("MaxFreePlays");
    EXPECT_EQ(HomeRewardsLoader::Read(data, HomeRewardsLoader::kFile, kBossLayouts)->MaxFreePlays, 2);
}

}  // namespace
