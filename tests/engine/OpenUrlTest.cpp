// Opening an address on the desktop: the opener runs as a child process that must not outlive its
// work as a zombie.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "tests/support/EngineTest.h"

namespace {

// Children of this process named `name`, running or exited but not yet waited for.
int ChildrenNamed(const std::string& name) {
    int count = 0;
    const pid_t self = getpid();
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!stat || !std::getline(stat, line)) continue;
        const size_t open = line.find('(');
        const size_t close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close + 4 > line.size()) continue;
        const std::string comm = line.substr(open + 1, close - open - 1);
        // After the name: the state, then the parent's id.
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        long parent = 0;
        rest >> state >> parent;
        if (parent == self && comm == name) ++count;
    }
    return count;
}

class OpenUrlTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        engine::Application::SetLaunchExternal(false);
        engine::Application::SetUrlOpener("");
        EngineTest::TearDown();
    }
};

TEST_F(OpenUrlTest, AnOpenedAddressLeavesNoChildProcessBehind) {
    // A stand-in opener that exits at once, as xdg-open does once it has handed the address on.
    engine::Application::SetUrlOpener("true");
    engine::Application::SetLaunchExternal(true);
    ASSERT_EQ(ChildrenNamed("true"), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(engine::Application::OpenURL("https://example.com/" + std::to_string(i)));
    EXPECT_EQ(engine::Application::LastOpenedURL(), "https://example.com/2");

    // Reaped in the background; a zombie would stay until the process ends.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ChildrenNamed("true") > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ChildrenNamed("true"), 0);
}

TEST_F(OpenUrlTest, AMissingOpenerIsReportedAndNothingIsLeftBehind) {
    engine::Application::SetUrlOpener("no-such-url-opener-here");
    engine::Application::SetLaunchExternal(true);
    EXPECT_FALSE(engine::Application::OpenURL("https://example.com/"));
    EXPECT_EQ(ChildrenNamed("no-such-url-opener-here"), 0);
}

}  // namespace
