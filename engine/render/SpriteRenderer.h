#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A flat picture standing in the world: a quad in the object's local XY plane of Size world units
// (before the transform's scale) around its position, painted in Color, alpha included, with the
// sprite's name and an optional caption drawn over it in the same alpha, so a picture at alpha 0
// leaves nothing on the screen.
class SpriteRenderer : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }
    bool Draws() const override { return true; }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Vector2 GetSize() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    const std::string& GetSprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    const std::string& GetCaption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    Color color_ = Color::White();
    Vector2 size_{1, 1};
    std::string sprite_;
    std::string caption_;
    int sortingOrder_ = 0;
};

}  // namespace engine
