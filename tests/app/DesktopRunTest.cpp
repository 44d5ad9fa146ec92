/*
 * Runs the built game as a child process, in a window on a virtual display or headless without any
 * display, and checks its exit code, its output and the picture it saves. The fixture supplies the
 * folder, the arguments and the environment for each run. Tests that must open a window are built
 * only with SDL.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "tests/app/ChildProcess.h"
#include "tests/app/VirtualDisplay.h"

#ifdef MB_HAVE_SDL
#include "engine/backend/sdl/SdlImageFile.h"
#endif

namespace {

using testing_support::ChildProcess;
using testing_support::VirtualDisplay;
namespace fs = std::filesystem;

// Output of one test goes to its own folder, removed afterwards.
class DesktopRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        dir_ = fs::temp_directory_path() / ("mb-desktop-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::vector<std::string> Command(std::vector<std::string> extra) {
        std::vector<std::string> argv{MB_EXE, "--data-dir", (dir_ / "data").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return argv;
    }
    // No sound card is needed: SDL's silent audio driver.
    std::map<std::string, std::optional<std::string>> WindowEnv(const std::string& display) {
        // Removing WAYLAND_DISPLAY keeps the game from choosing a Wayland session of the machine
        // over the display given here.
        return {{"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}, {"WAYLAND_DISPLAY", std::nullopt}};
    }
    std::map<std::string, std::optional<std::string>> NoDisplayEnv() {
        // All three variables are removed, even when the machine running the tests has set them,
        // so the headless run cannot lean on them.
        return {
            {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_AUDIODRIVER", std::nullopt}};
    }
    fs::path dir_;
};

#ifdef MB_HAVE_SDL
TEST_F(DesktopRunTest, WindowedRunSavesAPictureOfTheWindow) {
    VirtualDisplay display;
    std::string error;
    ASSERT_TRUE(display.Start(error)) << error;
    const fs::path shot = dir_ / "shot.png";
    ChildProcess game;
    ASSERT_TRUE(game.Start(Command({"--window", "360x640", "--frames", "300", "--screenshot", shot.string()}),
                           WindowEnv(display.Name())));
    // The picture is looked for only after a normal end, and the game's output is shown if there
    // was none.
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    ASSERT_TRUE(fs::exists(shot)) << game.Output();

    engine::sdl::SdlImageFile::Pixels picture;
    ASSERT_TRUE(engine::sdl::SdlImageFile::Read(shot.string(), picture, error)) << error;
    EXPECT_EQ(picture.width, 360);
    EXPECT_EQ(picture.height, 640);
    // Counts the pixels of each colour to tell a drawn scene from a blank window. At 360x640 there
    // are 230400 pixels, so the commonest colour must cover fewer than 207360 of them, and at
    // least 17 colours must occur.
    std::unordered_map<uint32_t, size_t> counts;
    for (uint32_t p : picture.argb) ++counts[p];
    size_t commonest = 0;
    for (const auto& [colour, n] : counts) commonest = std::max(commonest, n);
    EXPECT_GT(counts.size(), 16u) << "a picture of few colours is not a drawn scene";
    EXPECT_LT(static_cast<double>(commonest), 0.9 * static_cast<double>(picture.argb.size()))
        << "one colour covers almost the whole window";
}

TEST_F(DesktopRunTest, MissingFontStopsWithAClearError) {
    VirtualDisplay display;
    std::string error;
    ASSERT_TRUE(display.Start(error)) << error;
    ChildProcess game;
    // The folder is never created, so the font search has to fail even though the display works.
    ASSERT_TRUE(game.Start(Command({"--frames", "5", "--font-dir", (dir_ / "no-fonts").string()}),
                           WindowEnv(display.Name())));
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_NE(game.Output().find("DejaVuSans.ttf was not found"), std::string::npos) << game.Output();
}
#endif

TEST_F(DesktopRunTest, HeadlessRunNeedsNoDisplayOrSoundDevice) {
    ChildProcess game;
    ASSERT_TRUE(game.Start(Command({"--headless", "--frames", "120"}), NoDisplayEnv()));
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_NE(game.Output().find("Running without a window"), std::string::npos) << game.Output();
}

// Closing the window (SDL turns SIGTERM into the same quit event) or stopping a headless run ends
// the loop normally: exit code 0, not death by the signal.
TEST_F(DesktopRunTest, StopRequestEndsTheLoopCleanly) {
    // startLine is the text the game prints in that mode once it is running.
    struct Case {
        bool headless;
        const char* startLine;
    };
    for (const Case& c : {Case{true, "Running without a window"}, Case{false, "Window open at"}}) {
#ifndef MB_HAVE_SDL
        // A build without SDL cannot open a window, so only the headless case is left.
        if (!c.headless) continue;
#endif
        VirtualDisplay display;
        std::string error;
        if (!c.headless) {
            ASSERT_TRUE(display.Start(error)) << error;
        }
        ChildProcess game;
        // No --frames is passed, so the run is meant to go on until the signal stops it.
        ASSERT_TRUE(game.Start(
            Command(c.headless ? std::vector<std::string>{"--headless"} : std::vector<std::string>{}),
            c.headless ? NoDisplayEnv() : WindowEnv(display.Name())));
        // The signal must wait for this line. Sent earlier, it could arrive before the game
        // handles SIGTERM and kill it, and Wait would return 128 plus the signal number instead of
        // 0.
        ASSERT_TRUE(game.WaitForLine(c.startLine)) << game.Output();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0) << (c.headless ? "headless: " : "window: ") << game.Output();
    }
}

}  // namespace
