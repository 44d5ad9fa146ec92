#include "engine/backend/sdl/SdlTextMeasure.h"

#include "engine/backend/sdl/SdlText.h"

namespace engine::sdl {

// Both measure the quantised face and scale to the exact size, as the painter draws.
float SdlTextMeasure::Width(const std::string& text, float pixelSize, bool bold) const {
    const int size = SdlText::QuantizeSize(pixelSize);
    int w = 0, h = 0;
    if (!text_ || !text_->Measure(text, size, bold, w, h)) return TextMeasure::Width(text, pixelSize, bold);
    return static_cast<float>(w) * pixelSize / static_cast<float>(size);
}

float SdlTextMeasure::LineHeight(float pixelSize) const {
    const int size = SdlText::QuantizeSize(pixelSize);
    if (!text_) return TextMeasure::LineHeight(pixelSize);
    return static_cast<float>(text_->LineHeight(size, false)) * pixelSize / static_cast<float>(size);
}

}  // namespace engine::sdl
