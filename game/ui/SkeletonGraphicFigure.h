#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// How a fighter's canvas skeleton shows in the desktop window, which draws images but not skeletons:
// a figure of plain images that takes the graphic's tint (black makes the locked silhouette), shows
// only while the graphic has a skeleton, and bobs with the animation on track 0.
class SkeletonGraphicFigure : public engine::Component {
public:
    struct Part {
        engine::Ref<engine::Image> image;
        engine::Color color;
    };

    engine::Ref<engine::skeleton::SkeletonGraphic> _skeletonGraphic;
    // The rectangle that holds the parts; it bobs.
    engine::Ref<engine::RectTransform> _body;
    std::vector<Part> _parts;
    // Canvas units of the bob.
    float BobHeight = 10.0f;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector2 _rest;
};
