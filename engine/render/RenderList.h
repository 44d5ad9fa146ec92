#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/ViewProjection.h"

namespace engine {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;

// Turns the world's renderers (meshes, sprites, labels, line renderers, particles) into flat screen primitives in
// painter's order, with no graphics API: the desktop backend paints the result, tests read it.
//
// Order: lower sorting orders first. Within one order, shapes lying flat (ground planes, board slots,
// the track, shadows) come before everything standing, lowest first, because nothing standing can be
// under the ground; then the standing shapes and labels, farthest from the camera first.
class RenderList {
  public:
    void Build(const Camera& camera, int screenWidth, int screenHeight);
    void Build(const ViewProjection& view);
    const std::vector<DrawCommand>& Commands() const { return commands_; }

    // The direction towards the one light of the scene (from above, a little from the front).
    static Vector3 LightDirection();
    // A colour lit by the light for a surface facing `normal`.
    static Color Lit(Color base, Vector3 normal);

  private:
    enum class Pass { Ground = 0, Standing = 1 };
    struct Item {
        int order = 0;
        Pass pass = Pass::Standing;
        float height = 0;  // ground pass: world height
        float depth = 0;   // camera distance along the view axis
        size_t sequence = 0;
        size_t first = 0;
        size_t count = 0;
    };

    void AddMesh(const ViewProjection& view, const MeshRenderer& mesh);
    void AddText(const ViewProjection& view, const TextMesh& text);
    void AddSprite(const ViewProjection& view, const SpriteRenderer& sprite);
    void AddLine(const ViewProjection& view, const LineRenderer& line);
    void AddParticles(const ViewProjection& view, const ParticleSystem& particles);
    void AddBox(const ViewProjection& view, const MeshRenderer& mesh);
    void AddFlat(const ViewProjection& view, const MeshRenderer& mesh);
    void AddSphere(const ViewProjection& view, const MeshRenderer& mesh);
    void AddUpright(const ViewProjection& view, const MeshRenderer& mesh, bool figure);
    void AddShadow(const ViewProjection& view, const MeshRenderer& mesh, Vector3 foot, float radius);

    // Starts an item whose commands are those pushed until the next call.
    void BeginItem(int order, Pass pass, float height, float depth);
    void EndItem(const ViewProjection& view);
    void PushPolygon(std::vector<Vector2> points, Color color, float depth);
    void PushCircle(Vector2 center, float radius, Color color, float depth);

    std::vector<DrawCommand> scratch_;
    std::vector<Item> items_;
    std::vector<DrawCommand> commands_;
    Item open_;
};

}  // namespace engine
