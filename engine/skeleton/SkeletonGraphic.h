#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace engine::skeleton {

// A skeleton drawn on a canvas, with a material and a tint of its own.
class SkeletonGraphic : public SkeletonRenderer {
  public:
    // Every graphic starts with this shared material; copy it before tinting one graphic alone.
    static const std::shared_ptr<Material>& DefaultMaterial();

    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    // None falls back to the default material.
    void SetMaterial(std::shared_ptr<Material> material);

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // Animates on real time instead of game time.
    bool GetUnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    void Step(float gameDelta, float realDelta) override;

  private:
    std::shared_ptr<Material> material_ = DefaultMaterial();
    Color color_ = Color::White();
    bool unscaledTime_ = false;
};

}  // namespace engine::skeleton
