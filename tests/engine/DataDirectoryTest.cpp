/*
 * Checks how the directory for saved data is chosen from two environment values. An absolute
 * XDG_DATA_HOME wins, otherwise .local/share under an absolute home is used, and with neither an
 * exception is thrown. Resolve works on the values it is given, while Default reads them from the
 * environment.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/prefs/DataDirectory.h"

namespace {

using engine::DataDirectory;

// nullopt stands for an unset variable and "" for one set to nothing. Both must lead to the
// fallback.
struct Case {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

TEST(DataDirectoryTest, FollowsTheBaseDirectoryRules) {
    // A trailing slash must not be doubled, and a relative data path is passed over in favour of
    // home.
    const Case cases[] = {
        {"/x/data", "/home/u", "/x/data/merge-battle"},
        {"/x/data/", "/home/u", "/x/data/merge-battle"},
        {std::nullopt, "/home/u", "/home/u/.local/share/merge-battle"},
        {"", "/home/u/", "/home/u/.local/share/merge-battle"},
        {"relative/data", "/home/u", "/home/u/.local/share/merge-battle"},
        {"/data dir with spaces/\xC3\xA9", std::nullopt, "/data dir with spaces/\xC3\xA9/merge-battle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgDataHome.value_or("(unset)") + " | " + c.home.value_or("(unset)"));
        EXPECT_EQ(DataDirectory::Resolve(c.xdgDataHome, c.home).string(), c.expected);
    }
    EXPECT_EQ(DataDirectory::PrefsFile("/x/data/merge-battle").string(),
              "/x/data/merge-battle/prefs.sqlite3");
}

TEST(DataDirectoryTest, NoUsableDirectoryIsAnError) {
    EXPECT_THROW(DataDirectory::Resolve(std::nullopt, std::nullopt), std::runtime_error);
    EXPECT_THROW(DataDirectory::Resolve("", ""), std::runtime_error);
    // Relative paths are refused for both values.
    EXPECT_THROW(DataDirectory::Resolve("data", "home"), std::runtime_error);
}

TEST(DataDirectoryTest, DefaultReadsTheEnvironment) {
    // Each test runs in its own process, so changing the environment here touches no other test.
    setenv("XDG_DATA_HOME", "/from/xdg", 1);
    setenv("HOME", "/from/home", 1);
    EXPECT_EQ(DataDirectory::Default().string(), "/from/xdg/merge-battle");
    // The second call must see this removal, so Default cannot keep its first answer.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataDirectory::Default().string(), "/from/home/.local/share/merge-battle");
}

}  // namespace
