#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/ViewProjection.h"

namespace engine {

class Camera;
class Component;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
class VectorSprite;
struct SpritePart;

// Turns the world's renderers (meshes, sprites, labels, line renderers, particles) into flat screen primitives in
// painter's order, with no graphics API: the desktop backend paints the result, tests read it.
//
// Order: lower sorting orders first. Within one order, shapes lying flat (ground planes, board slots,
// the track, shadows) come before everything standing, lowest first, because nothing standing can be
// under the ground; then the standing shapes and labels, farthest from the camera first.
class RenderList {
public:
    // Points round a shadow.
    static constexpr size_t kShadowSegments = 16;

    void Build(const Camera& camera, int screenWidth, int screenHeight);
    void Build(const ViewProjection& view);
    const std::vector<DrawCommand>& Commands() const { return commands_; }

    // The direction towards the one light of the scene (from above, a little from the front).
    static Vector3 LightDirection();
    // A colour lit by the light for a surface facing `normal`.
    static Color Lit(Color base, Vector3 normal);

private:
    enum class Pass { Ground = 0, Standing = 1 };
    // Painter's order packed into integers: sorting order and pass, then (ground pass) height up and
    // depth down, then the order the items were made in.
    struct Item {
        uint64_t major = 0;
        uint64_t minor = 0;
        uint32_t sequence = 0;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    enum class Drawn : uint8_t { Nothing, Mesh, Sprite, Picture, Text, Line, Particles };
    struct KindOfType {
        const std::type_info* type;
        Drawn kind;
    };
    struct Sprite {
        Vector3 cam;
        float size;
        Color color;
    };

    // What a component draws as, looked up by its dynamic type (one cast per type, not per component).
    Drawn KindOf(const Component& component);

    void AddMesh(const ViewProjection& view, const MeshRenderer& mesh);
    void AddText(const ViewProjection& view, const TextMesh& text);
    void AddSprite(const ViewProjection& view, const SpriteRenderer& sprite);
    void AddLine(const ViewProjection& view, const LineRenderer& line);
    void AddParticles(const ViewProjection& view, const ParticleSystem& particles);
    void AddBox(const ViewProjection& view, const MeshRenderer& mesh);
    void AddFlat(const ViewProjection& view, const MeshRenderer& mesh);
    void AddSphere(const ViewProjection& view, const MeshRenderer& mesh);
    void AddUpright(const ViewProjection& view, const MeshRenderer& mesh, bool figure);
    void AddSprite(const ViewProjection& view, const VectorSprite& sprite);
    void AddShadow(const ViewProjection& view, int order, Vector3 foot, float radius);

    // Starts an item whose commands are those pushed until the next call.
    void BeginItem(int order, Pass pass, float height, float depth);
    void EndItem(const ViewProjection& view);
    // The next command of this frame, reset, reusing the text buffer of an earlier frame's.
    DrawCommand& NextCommand(DrawKind kind);
    // A polygon command to fill in; dropped again by PopEmpty when it comes out too small to paint.
    DrawCommand& PushPolygon(Color color, float depth);
    void PopEmpty();
    void PushProjected(const ViewProjection& view, const Vector3* world, size_t count, Color color,
                       float depth);
    void PushCircle(Vector2 center, float radius, Color color, float depth);
    // One sprite part grown by `grow` picture units; `toScreen` maps picture points to pixels.
    template <typename ToScreen>
    void PushSpritePart(const SpritePart& part, float grow, Color color, float pixelsPerUnit,
                        const ToScreen& toScreen, float depth);

    // The unit shadow ring turned into camera space, once a frame.
    std::array<Vector3, kShadowSegments> shadowRing_{};
    std::vector<DrawCommand> scratch_;  // the first used_ are this frame's
    size_t used_ = 0;
    std::vector<Item> items_;
    std::vector<DrawCommand> commands_;
    std::vector<KindOfType> kinds_;
    std::vector<Vector3> lineScratch_;
    std::vector<Sprite> spriteScratch_;
    Item open_;
};

}  // namespace engine
