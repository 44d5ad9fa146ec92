// The running stage's data file: the shipped one loads, and bad values are refused with the file, the
// field and the reason.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "engine/core/Resources.h"
#include "game/content/CrowdMemberTemplate.h"
#include "game/content/RunnerContent.h"
#include "game/content/RunnerDataLoader.h"
#include "game/runner/so/InputChannelSO.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

using engine::DataError;
using engine::Json;

namespace {

// Points the asset root at the shipped assets for each test and keeps the parsed runner file as a
// valid starting point for the tests that break it.
class RunnerDataLoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousRoot_ = engine::AssetFiles::Root();
        // The root has to be set before the read below, which looks the file up under it.
        engine::AssetFiles::SetRoot(MB_ASSET_DIR);
        shipped_ = engine::AssetFiles::ReadJson(RunnerDataLoader::kFile);
    }
    void TearDown() override {
        // The root outlives the test, so without this a later test in the same process would read
        // from the wrong directory.
        engine::AssetFiles::SetRoot(previousRoot_);
        EngineTest::TearDown();
    }

    // Stays unmodified: each bad-value case works on its own copy.
    Json shipped_;
    std::string previousRoot_;
};

TEST_F(RunnerDataLoaderTest, TheShippedDataLoadsAndMissingFieldsKeepTheDefaults) {
    const RunnerData data = RunnerDataLoader::Load();
    // Only the allowed range is checked, so the shipped count can be tuned within 1 to 500 without
    // touching this test.
    EXPECT_GE(data.Crowd.maxPopulationCount, 1);
    EXPECT_LE(data.Crowd.maxPopulationCount, 500);
    EXPECT_EQ(data.Relays._runAnimationName, "RunLegacy");
    EXPECT_EQ(data.Relays._moveParameterName, "IsMoving");

    // An empty object is valid data: with no section present, every field checked here keeps its
    // default.
    const RunnerData defaults = RunnerDataLoader::Read(Json::object(), "x.json");
    EXPECT_EQ(defaults.Crowd.maxPopulationCount, 20);
    EXPECT_EQ(defaults.Crowd._entityMoveSpeed, 2.0f);
    EXPECT_EQ(defaults.Member._visibilityChangeDuration, 0.5f);
    EXPECT_EQ(defaults.Joystick._maxRange, 0.2f);
    EXPECT_EQ(defaults.Joystick._pressedOpacity, 0.5f);
    EXPECT_EQ(defaults.Relays._idleAnimationName, "IdleLegacy");

    // The limits are inclusive. The zero duration and zero range have no expectation of their own;
    // they pass because Read does not throw.
    Json edges = Json::object();
    edges["Crowd"]["maxPopulationCount"] = 500;
    edges["Crowd"]["_organizeDurationInSeconds"] = 0;
    edges["Joystick"]["_maxRange"] = 0;
    edges["Joystick"]["_pressedOpacity"] = 1;
    const RunnerData atEdges = RunnerDataLoader::Read(edges, "x.json");
    EXPECT_EQ(atEdges.Crowd.maxPopulationCount, 500);
    EXPECT_EQ(atEdges.Joystick._pressedOpacity, 1.0f);
}

TEST_F(RunnerDataLoaderTest, BadValuesAreRefusedWithFileFieldAndReason) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        // Changes one thing in a valid document. The entry is then the path the error must name:
        // "Section.field", the section alone, or empty when the root itself is wrong. The reason
        // is only a part of the expected text.
        std::function<void(Json&)> breakIt;
        std::string entry;
        std::string reason;
    };
    // NaN needs its own rows because every ordered comparison with it is false, so a check such as
    // "below 0 or above 1" would let it through. 4000000000 does not fit a 32-bit int and must
    // still be refused for its range, as 501 is.
    const std::vector<Case> cases = {
        {[](Json& j) { j["Crowd"]["maxPopulationCount"] = 0; }, "Crowd.maxPopulationCount",
         "between 1 and 500"},
        {[](Json& j) { j["Crowd"]["maxPopulationCount"] = 501; }, "Crowd.maxPopulationCount",
         "between 1 and 500"},
        {[](Json& j) { j["Crowd"]["maxPopulationCount"] = 4000000000LL; }, "Crowd.maxPopulationCount",
         "between 1 and 500"},
        {[](Json& j) { j["Crowd"]["maxPopulationCount"] = 2.5; }, "Crowd.maxPopulationCount", "whole number"},
        {[](Json& j) { j["Crowd"]["_organizeDurationInSeconds"] = -1; }, "Crowd._organizeDurationInSeconds",
         "not be negative"},
        {[inf](Json& j) { j["Crowd"]["_organizeDurationInSeconds"] = inf; },
         "Crowd._organizeDurationInSeconds", "finite"},
        {[nan](Json& j) { j["Crowd"]["_entityMoveSpeed"] = nan; }, "Crowd._entityMoveSpeed", "finite"},
        {[](Json& j) { j["Crowd"]["_entityMoveSpeed"] = -0.5; }, "Crowd._entityMoveSpeed", "not be negative"},
        {[](Json& j) { j["Crowd"]["_entityMoveSpeed"] = "fast"; }, "Crowd._entityMoveSpeed", "a number"},
        {[](Json& j) { j["Member"]["_visibilityChangeDuration"] = -0.1; }, "Member._visibilityChangeDuration",
         "not be negative"},
        {[](Json& j) { j["Joystick"]["_pressedOpacity"] = 1.5; }, "Joystick._pressedOpacity",
         "between 0 and 1"},
        {[](Json& j) { j["Joystick"]["_maxRange"] = -0.01; }, "Joystick._maxRange", "between 0 and 1"},
        {[nan](Json& j) { j["Joystick"]["_maxRange"] = nan; }, "Joystick._maxRange", "between 0 and 1"},
        {[](Json& j) { j["Joystick"]["_isCenterDynamic"] = 1; }, "Joystick._isCenterDynamic",
         "true or false"},
        {[](Json& j) { j["Relays"]["_runAnimationName"] = ""; }, "Relays._runAnimationName",
         "non-empty name"},
        {[](Json& j) { j["Crowd"]["speed"] = 3; }, "Crowd.speed", "not a field of Crowd"},
        {[](Json& j) { j["Gates"] = Json::object(); }, "Gates", "not a section"},
        {[](Json& j) { j["Member"] = 3; }, "Member", "must be an object"},
        {[](Json& j) { j = Json::array(); }, "", "must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + ": " + c.reason);
        // A fresh copy per case leaves exactly one fault in the document, so the reported entry
        // can only come from that case.
        Json json = shipped_;
        c.breakIt(json);
        try {
            RunnerDataLoader::Read(json, RunnerDataLoader::kFile);
            // Reached only when Read accepts the bad value. The failure is recorded without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), RunnerDataLoader::kFile);
            EXPECT_EQ(e.Entry(), c.entry);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

// 1e999 is beyond the largest double, about 1.8e308, so the parser already refuses the text. The
// reason is therefore "not valid JSON", not the "finite" given for an infinity placed in a parsed
// document.
TEST_F(RunnerDataLoaderTest, AnOverflowingNumberInTheFileIsRefused) {
    test::TempDirectory dir;
    // An ofstream does not create missing directories, so the folder must exist before the file is
    // opened.
    std::filesystem::create_directories(dir.Path() / "data");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load reads the file.
    std::ofstream(dir.Path() / RunnerDataLoader::kFile)
        << R"({"Member": {"_visibilityChangeDuration": 1e999}})";
    // The directory goes away when the test body ends; TearDown then puts the earlier root back.
    engine::AssetFiles::SetRoot(dir.Path().string());
    try {
        RunnerDataLoader::Load();
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        EXPECT_EQ(e.File(), RunnerDataLoader::kFile);
        EXPECT_NE(e.Reason().find("not valid JSON"), std::string::npos) << e.what();
    }
}

TEST_F(RunnerDataLoaderTest, TheContentRegistersOneSharedChannelAndTheMemberTemplate) {
    RunnerContent::Register();
    Runner::SO::InputChannelSO* channel = Runner::SO::InputChannelSO::Find();
    ASSERT_NE(channel, nullptr);
    // Registering again must keep the same channel object, or code still holding the first pointer
    // would be cut off from code that looks it up later.
    RunnerContent::Register();
    EXPECT_EQ(Runner::SO::InputChannelSO::Find(), channel);
    EXPECT_NE(engine::Resources::FindTemplate(CrowdMemberTemplate::kName), nullptr);
}

}  // namespace
