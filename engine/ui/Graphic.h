#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// Something a canvas draws over its object's rectangle: an image, a raw image or a text label. A
// graphic that is a raycast target is what the event system hits. On an object with a plain
// transform (a label in the world) it is no part of any canvas: the renderer draws it in the world.
class Graphic : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }
    // Subclasses that override these must call them: they keep the canvas's list of graphics.
    void OnEnable() override;
    void OnDisable() override;

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool GetRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // None when the object has a plain transform (then the graphic is neither drawn nor hit).
    RectTransform* GetRectTransform() const;
    // The nearest canvas at or above this object.
    Canvas* GetCanvas() const;
    // The colour to draw with: its alpha multiplied by the canvas groups above.
    Color DrawColor() const;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
