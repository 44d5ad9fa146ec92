#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

// The simple shapes the world is drawn with. Plane lies in the local XZ plane (a ground plane facing
// up), Quad in the local XY plane (an upright panel such as a gate). Capsule and Figure stand along
// the local up axis; a Figure is a rounded body with a head, the way fighters and crowd members look.
enum class MeshShape { Box = 0, Sphere = 1, Capsule = 2, Figure = 3, Plane = 4, Quad = 5 };

// Draws one shape in the world. Its extent is Size (local units, before the transform's scale)
// around Center (a local offset from the object's origin, so a figure can stand on its feet).
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshShape shape);
    bool WantsFrameCallbacks() const override { return false; }
    bool Draws() const override { return true; }

    MeshShape GetShape() const { return shape_; }
    void SetShape(MeshShape shape);

    // Materials are shared: gates swap between two, and a change to one shows on all its users.
    const std::shared_ptr<Material>& GetSharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a shared one is copied first, so changing it changes only this.
    Material& GetMaterial();
    // The main colour ("_Color") it is drawn in; white without a material.
    Color GetColor() const;
    void SetColor(Color color) { GetMaterial().SetColor(color); }

    Vector3 GetSize() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }
    Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }

    // Lower orders are drawn first whatever the distance; within an order, farther shapes first.
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // A soft round shadow under the shape. On by default for spheres, capsules and figures.
    bool GetCastShadows() const { return castShadows_; }
    void SetCastShadows(bool cast) { castShadows_ = cast; }

private:
    MeshShape shape_ = MeshShape::Box;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    Vector3 size_{1, 1, 1};
    Vector3 center_{};
    int sortingOrder_ = 0;
    bool castShadows_ = false;
};

}  // namespace engine
