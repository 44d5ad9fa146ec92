#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// A text label in the world, centred on its object and always facing the camera, like the number
// on a gate or the level over a fighter. Its height is CharacterSize world units (times the
// transform's vertical scale), so it shrinks with distance like the world around it.
class TextMesh : public Component {
public:
    TextMesh() = default;
    explicit TextMesh(std::string text) : text_(std::move(text)) {}
    bool WantsFrameCallbacks() const override { return false; }
    bool Draws() const override { return true; }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float GetCharacterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size > 0 ? size : 0; }
    bool IsBold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    // Drawn round the glyphs so a label reads on any background; clear for none.
    Color GetOutlineColor() const { return outline_; }
    void SetOutlineColor(Color color) { outline_ = color; }
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::string text_;
    Color color_ = Color::White();
    Color outline_{0.1f, 0.1f, 0.18f, 0.85f};
    float characterSize_ = 0.5f;
    bool bold_ = true;
    int sortingOrder_ = 0;
};

}  // namespace engine
