#pragma once

#include "engine/math/Color.h"

namespace engine {

// What a renderer is painted with. Only a colour: the desktop front end draws flat, shaded shapes.
class Material {
public:
    Material() = default;
    explicit Material(Color color) : color_(color) {}

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool operator==(const Material&) const = default;

private:
    Color color_ = Color::White();
};

}  // namespace engine
