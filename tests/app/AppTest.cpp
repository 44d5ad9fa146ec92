/*
 * Checks the command line at two levels: the parser is called directly with good and bad
 * arguments, and the built executable is run through the shell and judged by its exit code. The
 * runs expect 0 for a normal end, 2 for a bad command line and 1 for game data that cannot be
 * used.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "tests/support/TempDirectory.h"

namespace {

TEST(CommandLineTest, GoodAndBadArguments) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // Several rows sit just outside a limit: 4294967296 is one more than a 32-bit unsigned seed
    // can hold, and a level or crowd of 0 is refused. "--fight" passes only in the row that also
    // gives an arena level.
    const Case cases[] = {
        {{}, true},
        {{"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "7"}, true},
        {{"--help"}, true},
        {{"--frames"}, false},
        {{"--frames", "-1"}, false},
        {{"--frames", "12abc"}, false},
        {{"--frames", "99999999999999999999999"}, false},
        {{"--seed", "4294967296"}, false},
        {{"--data-dir", ""}, false},
        {{"--window-title"}, false},
        {{"headless"}, false},
        {{"--capture-dir", "/tmp/shots", "--arena-level", "3"}, true},
        {{"--capture-dir"}, false},
        {{"--arena-level", "0"}, false},
        {{"--arena-level", "2", "--fight"}, true},
        {{"--fight"}, false},
        {{"--run-level", "5", "--run-crowd", "50"}, true},
        {{"--run-level", "0"}, false},
        {{"--run-crowd", "501"}, false},
        {{"--run-crowd", "0"}, false},
        {{"--arena-level", "two"}, false},
    };
    for (const Case& c : cases) {
        app::ParseResult r = app::ParseCommandLine(c.args);
        // A Case says only whether an error is expected, not its wording. The empty check guards
        // args[0] for the row without arguments.
        EXPECT_EQ(r.error.empty(), c.ok) << (c.args.empty() ? "(none)" : c.args[0]) << ": " << r.error;
    }
    app::ParseResult r = app::ParseCommandLine({"--frames", "120", "--seed", "7"});
    EXPECT_EQ(*r.options.frames, 120);
    EXPECT_EQ(*r.options.seed, 7u);
    r = app::ParseCommandLine({"--capture-dir", "/tmp/shots", "--arena-level", "3"});
    EXPECT_EQ(r.options.captureDir, "/tmp/shots");
    EXPECT_EQ(*r.options.arenaLevel, 3);
}

// The arguments go through a shell, so callers must quote paths themselves. The program's output
// is discarded, and -1 stands for a command that did not exit normally.
int RunGame(const std::string& args) {
    int status = std::system((std::string(MB_EXE) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExecutableTest, HeadlessRunLeavesAPreferencesDatabaseAndBadFlagsExitTwo) {
    test::TempDirectory dir;
    const std::string data = (dir.Path() / "data").string();
    EXPECT_EQ(RunGame("--headless --frames 120 --data-dir '" + data + "'"), 0);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "prefs.sqlite3"));
    EXPECT_EQ(RunGame("--no-such-flag"), 2);
    EXPECT_EQ(RunGame("--frames ten"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
}

TEST(ExecutableTest, BrokenGameDataStopsTheStart) {
    test::TempDirectory dir;
    const std::filesystem::path assets = dir.Path() / "assets";
    // The damage is done to a copy, which leaves the real assets whole for other tests.
    std::filesystem::copy(MB_ASSET_DIR, assets, std::filesystem::copy_options::recursive);
    const std::string data = (dir.Path() / "data").string();
    const std::string args =
        "--headless --frames 5 --data-dir '" + data + "' --assets-dir '" + assets.string() + "'";
    // The undamaged copy has to start first; otherwise the failures below could come from the
    // copying.
    EXPECT_EQ(RunGame(args), 0);

    // Ten bytes leave the file present but cut short, which is a different case from the missing
    // file tested next.
    std::filesystem::resize_file(assets / "data" / "characters.json", 10);
    EXPECT_EQ(RunGame(args), 1);
    std::filesystem::remove(assets / "data" / "characters.json");
    EXPECT_EQ(RunGame(args), 1);

    // The home popups' data as well.
    std::filesystem::copy(std::filesystem::path(MB_ASSET_DIR) / "data" / "characters.json",
                          assets / "data" / "characters.json");
    // A good run after the repair shows that the next failure comes from home_rewards.json alone.
    EXPECT_EQ(RunGame(args), 0);
    // This text is well-formed JSON, so the start has to be refused for what the data says, not
    // for its syntax.
    std::ofstream(assets / "data" / "home_rewards.json", std::ios::trunc)
        << R"({"Bosses": [], "LevelRise": [{"Level": 0, "CoinClaimedNormal": 1, "CoinClaimedByAds": 2}]})";
    EXPECT_EQ(RunGame(args), 1);
}

}  // namespace
