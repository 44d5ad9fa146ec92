// The program's start-up as a player's first run meets it: the services, the consent form and the
// loading screen, with nothing reported as an error.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/app/ChildProcess.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing_support::ChildProcess;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the program headless on the data directory; its exit code and output.
std::pair<int, std::string> RunHeadless(const std::filesystem::path& data, std::vector<std::string> extra) {
    std::vector<std::string> argv{MB_EXE, "--headless", "--data-dir", data.string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    ChildProcess child;
    EXPECT_TRUE(child.Start(argv));
    child.ReadToEnd();
    const int code = child.Wait();
    return {code, child.Output()};
}

TEST(StartUpRunTest, AFirstRunWaitsAtTheConsentFormWithoutErrors) {
    test::TempDirectory dir;
    auto [code, output] = RunHeadless(dir.Path() / "data", {"--frames", "600"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_NE(output.find("Google Mobile Ads gathering consent."), std::string::npos) << output;
    EXPECT_EQ(output.find("Google Mobile Ads Initializing."), std::string::npos) << "no answer, no start";
}

TEST(StartUpRunTest, AnAnswerGivenInAdvanceReachesALevelWithoutErrors) {
    test::TempDirectory dir;
    const auto data = dir.Path() / "data";
    auto [code, output] =
        RunHeadless(data, {"--frames", "1200", "--consent", "accept", "--arena-level", "2"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_NE(output.find("Google Mobile Ads initialization complete."), std::string::npos) << output;
    EXPECT_NE(ReadAll(data / "consent_state.json").find("\"accepted\""), std::string::npos);
    EXPECT_NE(ReadAll(data / "analytics_events.jsonl").find("level_start_Normal"), std::string::npos)
        << "the level started";
    // The keys of the attribution and billboard platforms are never written.
    for (const char* file :
         {"attribution_events.jsonl", "billboard_events.jsonl", "analytics_events.jsonl"}) {
        const std::string text = ReadAll(data / file);
        EXPECT_EQ(text.find("devkey"), std::string::npos) << file;
        EXPECT_EQ(text.find("billboard-key"), std::string::npos) << file;
    }
    EXPECT_EQ(output.find("devkey"), std::string::npos);
}

}  // namespace
