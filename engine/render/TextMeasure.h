#pragma once

#include <string>

namespace engine {

// How wide a string is at a font size, for laying out labels. The desktop backend measures with the
// real font; without one (headless, tests) the estimate below is used.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Width(const std::string& text, float pixelSize, bool bold) const;
    virtual float LineHeight(float pixelSize) const;
};

}  // namespace engine
