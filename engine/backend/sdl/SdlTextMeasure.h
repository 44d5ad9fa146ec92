#pragma once

#include "engine/render/TextMeasure.h"

namespace engine::sdl {

class SdlText;

// Measures labels with the font they are drawn with, so wrapped and aligned text fits exactly.
class SdlTextMeasure : public TextMeasure {
  public:
    explicit SdlTextMeasure(SdlText* text) : text_(text) {}
    float Width(const std::string& text, float pixelSize, bool bold) const override;
    float LineHeight(float pixelSize) const override;

  private:
    SdlText* text_;
};

}  // namespace engine::sdl
