#include "engine/render/TextMeasure.h"

namespace engine {

float TextMeasure::Width(const std::string& text, float pixelSize, bool bold) const {
    // Count code points, not bytes; an average glyph of the UI font is about 0.6 em wide.
    int glyphs = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++glyphs;
    return static_cast<float>(glyphs) * pixelSize * (bold ? 0.66f : 0.6f);
}

float TextMeasure::LineHeight(float pixelSize) const {
    return pixelSize * 1.17f;
}

}  // namespace engine
