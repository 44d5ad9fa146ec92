/*
 * Exercises the SDL audio backend with real sound files but no sound device, and is compiled only
 * when MB_HAVE_SDL is defined. The fixture copies two clips into a temporary directory and opens
 * the backend there, so the tests know which files can be found. They check how a clip is matched
 * to a file and that channels play, pause and stop independently.
 */
#ifdef MB_HAVE_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::AudioClip;
using engine::sdl::SdlAudioBackend;

class SdlAudioBackendTest : public ::testing::Test {
  protected:
    // The driver variable has to be set before Open, because SDL picks its audio driver when audio
    // starts.
    void SetUp() override {
        // SDL's silent driver: mixing runs, no sound card needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::error_code ec;
        std::filesystem::copy_file(std::filesystem::path(MB_SOUND_DIR) / "sfxButtonUI.wav",
                                   dir_.Path() / "sfxButtonUI.wav", ec);
        std::filesystem::copy_file(std::filesystem::path(MB_SOUND_DIR) / "bgMusic_0.wav",
                                   dir_.Path() / "bgMusic_0.wav", ec);
        std::string error;
        ASSERT_TRUE(backend_.Open(dir_.Path().string(), error)) << error;
    }
    // Declared before the backend and so destroyed after it: the directory outlives its user.
    test::TempDirectory dir_;
    SdlAudioBackend backend_;
};

TEST_F(SdlAudioBackendTest, FindsClipFilesByTheirFileOrTheirName) {
    const std::string dir = dir_.Path().string();
    EXPECT_EQ(backend_.ResolveFile(AudioClip("click", 0.1f, "sounds/sfxButtonUI.wav")),
              dir + "/sfxButtonUI.wav");
    EXPECT_EQ(backend_.ResolveFile(AudioClip("sfxButtonUI", 0.1f)), dir + "/sfxButtonUI.wav");
    EXPECT_EQ(backend_.ResolveFile(AudioClip("missing", 0.1f, "sounds/missing.wav")), "");
    // A clip that gives a file is not looked up by its name as well: sfxButtonUI.wav exists, yet
    // the absent nothing.wav yields an empty path.
    EXPECT_EQ(backend_.ResolveFile(AudioClip("sfxButtonUI", 0.1f, dir + "/nothing.wav")), "");
}

TEST_F(SdlAudioBackendTest, OneShotsLayerAndStopOneByOne) {
    const AudioClip click("sfxButtonUI", 0.09f);
    const AudioClip music("bgMusic_0", 17.1f);
    backend_.Play(1, music, true, 0.5f);
    // More sounds at once than the mixer starts with: it makes room.
    for (int c = 2; c < 42; ++c) backend_.Play(c, click, false, 1);
    for (int c = 1; c < 42; ++c) EXPECT_TRUE(backend_.IsPlaying(c)) << c;
    backend_.Stop(5);
    EXPECT_FALSE(backend_.IsPlaying(5));
    EXPECT_TRUE(backend_.IsPlaying(6));
    EXPECT_TRUE(backend_.IsPlaying(1));
    backend_.SetVolume(1, 0.1f);
    backend_.SetMasterVolume(0.5f);
    backend_.Pause(1);
    EXPECT_TRUE(backend_.IsPlaying(1));  // paused, not over
    backend_.Resume(1);
    backend_.Stop(1);
    EXPECT_FALSE(backend_.IsPlaying(1));
    // A clip without a file plays nothing, and nothing breaks.
    backend_.Play(50, AudioClip("missing", 1), false, 1);
    EXPECT_FALSE(backend_.IsPlaying(50));
}

}  // namespace
#endif
