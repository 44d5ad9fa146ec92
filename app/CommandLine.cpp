#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace app {
namespace {

bool ParseInteger(const std::string& text, long long min, long long max, long long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

std::string UsageText() {
    return "Usage: merge-battle [options]\n"
           "  --headless         run without a window or audio device\n"
           "  --frames N         run N frames, then exit\n"
           "  --data-dir DIR     where saved progress lives (default $XDG_DATA_HOME/merge-battle)\n"
           "  --assets-dir DIR   where the game's data files live\n"
           "  --seed N           seed of the random generator\n"
           "  --help             show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    auto fail = [&](std::string message) {
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return fail("--frames needs a number of frames");
            if (!ParseInteger(v, 0, std::numeric_limits<long>::max(), n))
                return fail("--frames: '" + v + "' is not a whole number of frames (0 or more)");
            r.options.frames = static_cast<long>(n);
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a directory");
            r.options.dataDir = v;
        } else if (a == "--assets-dir") {
            if (!value(v) || v.empty()) return fail("--assets-dir needs a directory");
            r.options.assetsDir = v;
        } else if (a == "--seed") {
            long long n = 0;
            if (!value(v)) return fail("--seed needs a number");
            if (!ParseInteger(v, 0, std::numeric_limits<uint32_t>::max(), n))
                return fail("--seed: '" + v + "' is not a number from 0 to 4294967295");
            r.options.seed = static_cast<uint32_t>(n);
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    return r;
}

}  // namespace app
