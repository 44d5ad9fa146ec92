#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// A mesh asset of the simple shapes: the shape, its extent in local units and the colour its
// vertices carry.
class Mesh : public Asset {
public:
    MeshShape Shape = MeshShape::Sphere;
    Vector3 Size{1, 1, 1};
    Color VertexColor{1, 1, 1, 1};
};

}  // namespace engine
