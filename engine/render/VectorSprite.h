#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class SpritePartShape { Ellipse = 0, Box = 1, Polygon = 2, Text = 3 };

// One piece of a VectorSprite, in the picture's own units: x to the picture's right, y up, from the
// object's origin (a figure's feet).
struct SpritePart {
    SpritePartShape shape = SpritePartShape::Ellipse;
    Vector2 center;
    // Full width and height; for text, the letters' height is y.
    Vector2 size{1, 1};
    // Degrees, counter-clockwise about center.
    float rotation = 0;
    // Box: corner radius as a share of the shorter half side (0 square corners, 1 round ends).
    float roundness = 0;
    // Polygon: a convex outline around center, before the rotation.
    std::vector<Vector2> points;
    std::string text;
    Color color = Color::White();
    // Whether the sprite's outline goes round this part (highlights and eyes usually stay inside).
    bool outlined = true;
    bool visible = true;
};

// A flat picture of simple parts that stands upright at its object and faces the camera, the way a
// 2D character stands in a 3D scene. The picture's right is the object's x axis as the camera sees
// it, so a negative x scale (or a half turn) mirrors it; its size follows the object's scale and the
// distance. Parts may change every frame (an animation poses them); they are drawn in list order,
// later on top, with one outline round all the outlined parts behind them.
class VectorSprite : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }
    bool Draws() const override { return true; }

    std::vector<SpritePart>& Parts() { return parts_; }
    const std::vector<SpritePart>& Parts() const { return parts_; }
    void SetParts(std::vector<SpritePart> parts) { parts_ = std::move(parts); }

    // Picture units of the outline; 0 for none.
    float GetOutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float width) { outlineWidth_ = width > 0 ? width : 0; }
    Color GetOutlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color color) { outlineColor_ = color; }

    // The whole picture turned about its origin, in degrees counter-clockwise (a fall, a lean).
    float GetRotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }

    // A soft round shadow on the ground under the origin, this many world units across; 0 for none.
    float GetShadowRadius() const { return shadowRadius_; }
    void SetShadowRadius(float radius) { shadowRadius_ = radius > 0 ? radius : 0; }

    // As MeshRenderer's: lower orders are drawn first whatever the distance.
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::vector<SpritePart> parts_;
    float outlineWidth_ = 0;
    Color outlineColor_{0.12f, 0.12f, 0.2f, 1};
    float rotation_ = 0;
    float shadowRadius_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
