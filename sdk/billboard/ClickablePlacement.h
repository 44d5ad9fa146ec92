#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace sdk::billboard {

// Makes the world placement on its object clickable: while enabled, a press of the primary pointer
// inside the picture (its SpriteRenderer as the main camera sees it) is reported to the platform.
class ClickablePlacement : public engine::Component {
public:
    void Update() override;
    // Whether a screen point (pixels, bottom-left origin) lies on the picture.
    bool Contains(engine::Vector2 screenPoint) const;
};

}  // namespace sdk::billboard
