#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RawImage.h"

// A backdrop whose texture drifts: each frame, while enabled, the raw image's texture rectangle moves
// by the speed times the frame's game time. The texture wraps.
class ScrollRawImage : public engine::Component {
public:
    engine::Ref<engine::RawImage> rawImage;
    // Texture units per second.
    engine::Vector2 scrollSpeed{0.1f, 0.0f};

    void Update() override;
};
