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
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
