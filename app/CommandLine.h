#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long> frames;  // run this many frames, then exit 0
    std::string dataDir;         // empty: the user's data directory
    std::string assetsDir;       // empty: the built-in default
    std::optional<uint32_t> seed;
    int windowWidth = 540;  // portrait, like the phone
    int windowHeight = 960;
    std::string screenshot;  // PNG written after the last of --frames frames
    std::string fontDir = "/usr/share/fonts/truetype/dejavu";  // holds DejaVuSans.ttf and -Bold
#ifdef MB_SOUND_DIR
    std::string soundDir = MB_SOUND_DIR;  // the generated sounds and their clips.json
#else
    std::string soundDir;
#endif
    // Development aids: save a picture of the window into this folder on every press, and start the
    // given normal level (stored as the current level) straight in its arena.
    std::string captureDir;
    std::optional<int> arenaLevel;
    bool fight = false;      // with arenaLevel: the fight starts once the arena stands
    // Development: start the given normal level (stored as the current level) running, with a crowd.
    std::optional<int> runLevel;
    int runCrowd = 1;
    std::string openScreen;  // development: a screen opened once the game stands (see ScreenOpener)
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
