#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextRun.h"

namespace engine {

// The rich-text tags the screens use: <b>, <i>, <color=#RRGGBB[AA]> (also #RGB, #RGBA and the names
// black, blue, green, orange, purple, red, white, yellow), <size=N> in pixels, <size=N%> and
// <size=+N>/<size=-N>, each closed by its </tag>. Tag names are case-insensitive; a tag that is not
// one of these, or a closing tag with nothing open, stays in the text as written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor, float baseSize);
    // The text as it reads on screen, without the tags.
    static std::string Strip(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name; false when it is none of these.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
