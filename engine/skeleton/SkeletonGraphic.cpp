/*
 * Keeps the material non-null and chooses which delta drives the animation.
 */
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine::skeleton {

const std::shared_ptr<Material>& SkeletonGraphic::DefaultMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("SkeletonGraphicDefault");
    return material;
}

void SkeletonGraphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = material ? std::move(material) : DefaultMaterial();
}

void SkeletonGraphic::Step(float gameDelta, float realDelta) {
    // With a game delta of 0 and a real delta of 0.02, an unscaled graphic still moves on by 0.02.
    SkeletonRenderer::Step(unscaledTime_ ? realDelta : gameDelta, realDelta);
}

}  // namespace engine::skeleton
