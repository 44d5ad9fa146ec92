/*
 * Turns a screen size into a canvas scale factor, blending the width and height ratios as
 * logarithms.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::isnan(match) ? 0.0f : Mathf::Clamp01(match);
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0 || !(reference_.x > 0) || !(reference_.y > 0)) return 1;
    // For 1080 by 2400 against 1080 by 1920 the logs are 0 and about 0.32: match 0 gives 1, match
    // 1 gives 1.25.
    const float logW = std::log2(static_cast<float>(screenWidth) / reference_.x);
    const float logH = std::log2(static_cast<float>(screenHeight) / reference_.y);
    return std::exp2(Mathf::LerpUnclamped(logW, logH, match_));
}

}  // namespace engine
