/*
 * Checks the parser's window, screenshot, font and screen options without starting the game. One
 * test reads accepted values and the defaults; the other feeds in refused arguments and looks for
 * a telling part of each error message.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLineTest, WindowSizeScreenshotAndFontFolder) {
    const auto r = app::ParseCommandLine(
        {"--window", "720x1280", "--frames", "10", "--screenshot", "out.png", "--font-dir", "/fonts"});
    // Stops here on a refusal, since the option values below mean something only after a
    // successful parse.
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.windowWidth, 720);
    EXPECT_EQ(r.options.windowHeight, 1280);
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_EQ(r.options.fontDir, "/fonts");

    EXPECT_EQ(app::ParseCommandLine({"--open-screen", "complete"}).options.openScreen, "complete");
    EXPECT_TRUE(app::ParseCommandLine({"--force-online"}).options.forceOnline);
    EXPECT_FALSE(app::ParseCommandLine({}).options.forceOnline);

    // An empty command line must fill in the window size and the font folder, which these lines
    // pin.
    const auto defaults = app::ParseCommandLine({});
    EXPECT_EQ(defaults.options.windowWidth, 540);
    EXPECT_EQ(defaults.options.windowHeight, 960);
    EXPECT_EQ(defaults.options.fontDir, "/usr/share/fonts/truetype/dejavu");
}

TEST(CommandLineTest, RefusesBadWindowAndScreenshotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // The size rows cover a missing half, a zero, a sign, a third part and a number that is too
    // large. A screenshot needs at least one frame, so "--frames 0" is refused with the same
    // message as no --frames at all.
    const std::vector<Case> cases{
        {{"--window"}, "--window needs a size"},
        {{"--window", "540"}, "not a size"},
        {{"--window", "540x"}, "not a size"},
        {{"--window", "0x960"}, "not a size"},
        {{"--window", "-540x960"}, "not a size"},
        {{"--window", "540x960x2"}, "not a size"},
        {{"--window", "99999x960"}, "not a size"},
        {{"--screenshot", "a.png"}, "needs --frames"},
        {{"--screenshot", "a.png", "--frames", "0"}, "needs --frames"},
        {{"--screenshot", "a.png", "--frames", "3", "--headless"}, "cannot be used with --headless"},
        {{"--screenshot"}, "needs a file name"},
        {{"--font-dir"}, "needs a directory"},
        {{"--open-screen"}, "needs one of: home, collection"},
        {{"--open-screen", "shop"}, "needs one of: home, collection"},
    };
    for (const Case& c : cases) {
        const auto r = app::ParseCommandLine(c.args);
        // Only a fragment has to occur, so the rest of a message may change without breaking the
        // test.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args.front() << ": " << r.error;
    }
}

}  // namespace
