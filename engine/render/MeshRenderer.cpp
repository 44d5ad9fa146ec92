/*
 * Holds a renderer's material copy-on-write: a shared one is used as it is until GetMaterial first
 * clones it.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
bool CastsShadowByDefault(MeshShape shape) {
    return shape == MeshShape::Sphere || shape == MeshShape::Capsule || shape == MeshShape::Figure;
}
}  // namespace

MeshRenderer::MeshRenderer(MeshShape shape) {
    SetShape(shape);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Even this renderer's own material counts as shared once passed in here, so the next
    // GetMaterial clones it.
    ownsMaterial_ = false;
}

Material& MeshRenderer::GetMaterial() {
    if (!material_) {
        material_ = std::make_shared<Material>();
        ownsMaterial_ = true;
    } else if (!ownsMaterial_) {
        material_ = material_->Clone();
        ownsMaterial_ = true;
    }
    return *material_;
}

Color MeshRenderer::GetColor() const {
    return material_ ? material_->GetColor() : Color::White();
}

void MeshRenderer::SetShape(MeshShape shape) {
    shape_ = shape;
    // Replaces any earlier SetCastShadows choice, so call that after SetShape.
    castShadows_ = CastsShadowByDefault(shape);
}

}  // namespace engine
