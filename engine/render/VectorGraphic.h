#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A VectorSprite's kind of picture drawn on a canvas, inside its object's rectangle: the picture's
// origin sits at a point of the rectangle given as a share of its size (the bottom centre unless
// told), and the rectangle's height holds PictureHeight of the picture's units. The graphic's colour
// tints every part and the outline (black makes a silhouette). Text parts are not drawn here. Not a
// raycast target unless told.
class VectorGraphic : public Graphic {
public:
    VectorGraphic() { SetRaycastTarget(false); }

    std::vector<SpritePart>& Parts() { return parts_; }
    const std::vector<SpritePart>& Parts() const { return parts_; }
    void SetParts(std::vector<SpritePart> parts) { parts_ = std::move(parts); }

    Vector2 GetPictureOrigin() const { return origin_; }
    void SetPictureOrigin(Vector2 shareOfRect) { origin_ = shareOfRect; }
    float GetPictureHeight() const { return pictureHeight_; }
    void SetPictureHeight(float units) { pictureHeight_ = units > 0 ? units : pictureHeight_; }

    // Picture units of the outline; 0 for none.
    float GetOutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float width) { outlineWidth_ = width > 0 ? width : 0; }
    Color GetOutlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color color) { outlineColor_ = color; }

private:
    std::vector<SpritePart> parts_;
    Vector2 origin_{0.5f, 0};
    float pictureHeight_ = 1;
    float outlineWidth_ = 0;
    Color outlineColor_{0.12f, 0.12f, 0.2f, 1};
};

}  // namespace engine
