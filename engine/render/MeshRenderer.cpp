#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
bool CastsShadowByDefault(MeshShape shape) {
    return shape == MeshShape::Sphere || shape == MeshShape::Capsule || shape == MeshShape::Figure;
}
}  // namespace

MeshRenderer::MeshRenderer(MeshShape shape) { SetShape(shape); }

void MeshRenderer::SetShape(MeshShape shape) {
    shape_ = shape;
    castShadows_ = CastsShadowByDefault(shape);
}

}  // namespace engine
