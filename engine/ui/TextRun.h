#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

// A stretch of a label's text drawn in one style.
struct TextRun {
    std::string text;
    Color color;
    float fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

}  // namespace engine
