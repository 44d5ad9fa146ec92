/*
 * Turns the program's arguments into an Options value or one error message. ParseCommandLine walks
 * the arguments once from left to right; an option that needs a value consumes the argument after
 * it, and numbers and sizes go through range-checked helpers. Checks that involve two options wait
 * until the walk is over, so options may come in any order. The first problem ends the parse, and
 * a repeated option keeps its last value. Callers must look at error first, since options read
 * before a failure stay set.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "app/ScreenOpener.h"

namespace app {
namespace {

// Accepts a whole decimal number from min to max, both included, and writes out only on success.
// strtoll reports overflow through errno and does not clear it, hence the reset before the call.
// The parse must also end at the terminating zero: "12a" is refused because it stops at the a.
bool ParseInteger(const std::string& text, long long min, long long max, long long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

// "WxH" with both sides in range.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // The first x splits the text, so "540x960" gives 540 and 960. In "540x960x2" the second half
    // is "960x2", which ParseInteger refuses, and "540x" fails on its empty half.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long long w = 0, h = 0;
    if (!ParseInteger(text.substr(0, x), 100, 8192, w) || !ParseInteger(text.substr(x + 1), 100, 8192, h))
        return false;
    // Both sides are known to be good here, so a refused size leaves the caller's width and height
    // as they were.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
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
           "  --window WxH       size of the window in pixels (default 540x960)\n"
           "  --screenshot FILE  with --frames: save the last frame as a PNG file, then exit\n"
           "  --font-dir DIR     folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf\n"
           "development:\n"
           "  --capture-dir DIR  save a picture of the window into DIR on every press\n"
           "  --arena-level N    start normal level N (saved as the current level) in its arena\n"
           "  --fight            with --arena-level: start the fight once the fighters stand\n"
           "  --run-level N      start normal level N (saved as the current level) running on its track\n"
           "  --run-crowd M      with --run-level: a crowd of M members (1 to 500) once the run starts\n"
           "  --open-screen NAME open a screen once the home screen stands: home, collection, settings,\n"
           "                     new-fighter, complete, lose, boss, daily-challenge or level-rewards\n"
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
        // Steps i past the value it takes, so the loop does not read that value as an option. When
        // nothing follows the option, i and out stay as they are and the caller reports the
        // missing value.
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
            // Zero is allowed and means that no frame is run. The upper bound is that of long, so
            // the cast below cannot lose anything.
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
        } else if (a == "--window") {
            if (!value(v)) return fail("--window needs a size such as 540x960");
            if (!ParseWindowSize(v, r.options.windowWidth, r.options.windowHeight))
                return fail("--window: '" + v +
                            "' is not a size such as 540x960 (100 to 8192 pixels a side)");
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            r.options.screenshot = v;
        } else if (a == "--font-dir") {
            if (!value(v) || v.empty()) return fail("--font-dir needs a directory");
            r.options.fontDir = v;
        } else if (a == "--capture-dir") {
            if (!value(v) || v.empty()) return fail("--capture-dir needs a directory");
            r.options.captureDir = v;
        } else if (a == "--open-screen") {
            // ScreenOpener supplies both the test and the names in the message, while UsageText
            // keeps its own copy of the list, which has to follow any change.
            if (!value(v) || !ScreenOpener::IsKnown(v))
                return fail("--open-screen needs one of: " + ScreenOpener::KnownNames());
            r.options.openScreen = v;
        } else if (a == "--fight") {
            r.options.fight = true;
        } else if (a == "--arena-level") {
            long long n = 0;
            if (!value(v)) return fail("--arena-level needs a level number");
            if (!ParseInteger(v, 1, std::numeric_limits<int>::max(), n))
                return fail("--arena-level: '" + v + "' is not a level number (1 or more)");
            r.options.arenaLevel = static_cast<int>(n);
        } else if (a == "--run-level") {
            long long n = 0;
            if (!value(v)) return fail("--run-level needs a level number");
            if (!ParseInteger(v, 1, std::numeric_limits<int>::max(), n))
                return fail("--run-level: '" + v + "' is not a level number (1 or more)");
            r.options.runLevel = static_cast<int>(n);
        } else if (a == "--run-crowd") {
            long long n = 0;
            if (!value(v)) return fail("--run-crowd needs a number of members");
            if (!ParseInteger(v, 1, 500, n))
                return fail("--run-crowd: '" + v + "' is not a crowd of 1 to 500");
            r.options.runCrowd = static_cast<int>(n);
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Tested after the walk, so "--fight --arena-level 3" is as good as the reverse order.
    if (r.options.fight && !r.options.arenaLevel) return fail("--fight needs --arena-level");
    if (!r.options.screenshot.empty()) {
        if (r.options.headless) return fail("--screenshot needs a window; it cannot be used with --headless");
        // Presence is tested before the value is read. --frames 0 passes its own check but is
        // refused here, because without a frame there is no picture to save.
        if (!r.options.frames || *r.options.frames < 1)
            return fail(
                "--screenshot needs --frames N (1 or more): the picture is taken after the last frame");
    }
    return r;
}

}  // namespace app
