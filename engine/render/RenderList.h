#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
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

// Turns the world's renderers (meshes, sprites, labels, line renderers, particles) into flat screen
// primitives in painter's order, with no graphics API: the desktop backend paints the result, tests read it.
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
    // Good until the next Build: the polygons show their outlines from this list's buffer.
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

    struct Shown {
        const Component* component;
        Drawn kind;
        bool posed;  // its transform was asked for
    };

    // What a component draws as, looked up by its dynamic type (one cast per type, not per component).
    Drawn KindOf(const Component& component);
    // Finds a shown component's kind and asks for what drawing it reads: its transform, its material
    // or particles.
    void PrefetchParts(Shown& shown);
    // Asks for the parent of a transform PrefetchParts asked for.
    void PrefetchParent(const Shown& shown);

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

    // One primitive of this frame before the painter's order: compact, with polygon outlines in one
    // shared buffer, so a frame of thousands stays in the cache until it is written out in order.
    struct Prim {
        DrawKind kind = DrawKind::Polygon;
        uint32_t first = 0;  // Polygon: its first point in points_; Text: its entry in texts_
        uint32_t count = 0;  // Polygon: how many points
        Vector2 center;
        float size = 0;
        Color color;
        float depth = 0;
    };
    struct TextPrim {
        std::string text;
        bool bold = false;
        Color outline = Color::Clear();
    };

    // Starts an item whose commands are those pushed until the next call.
    void BeginItem(int order, Pass pass, float height, float depth);
    void EndItem(const ViewProjection& view);
    // Room for a polygon of up to maxPoints points; EndPolygon says how many it got. A polygon that
    // comes out too small to paint is dropped again unless keepEmpty.
    Vector2* BeginPolygon(Color color, float depth, size_t maxPoints);
    void EndPolygon(size_t count, bool keepEmpty = false);
    void PushPolygon(Color color, float depth, const Vector2* points, size_t count, bool keepEmpty);
    // A text primitive to fill in.
    TextPrim& PushText(Vector2 center, float size, Color color, float depth);
    void PushProjected(const ViewProjection& view, const Vector3* world, size_t count, Color color,
                       float depth);
    void PushCircle(Vector2 center, float radius, Color color, float depth);
    // One sprite part grown by `grow` picture units; `toScreen` maps picture points to pixels.
    template <typename ToScreen>
    void PushSpritePart(const SpritePart& part, float grow, Color color, float pixelsPerUnit,
                        const ToScreen& toScreen, float depth);
    // Lists the items in painter's order in order_.
    void SortItems();
    // Writes the items' primitives, in order_, into commands_, reusing its buffers.
    void WriteCommands();

    // The unit shadow ring turned into camera space, once a frame, each axis apart.
    std::array<float, kShadowSegments> shadowRingX_{}, shadowRingY_{}, shadowRingZ_{};
    std::vector<Prim> prims_;
    std::vector<Vector2> points_;  // only grows; the first pointsUsed_ are this frame's
    size_t pointsUsed_ = 0;
    std::vector<TextPrim> texts_;  // the first textsUsed_ are this frame's; their buffers are kept
    size_t textsUsed_ = 0;
    std::vector<Item> items_;
    std::vector<uint32_t> order_, orderScratch_;  // order_: the items in painter's order
    std::vector<uint64_t> majors_;  // the majors met this frame, in the order met
    std::vector<uint8_t> parts_;    // each item's entry in majors_
    std::vector<DrawCommand> commands_;
    std::vector<uint8_t> textAt_;  // 1 where a command holds a text's fields
    std::vector<KindOfType> kinds_;
    std::vector<Shown> shown_;  // this frame's components to draw, in the world's order
    std::vector<Vector3> lineScratch_;
    std::vector<Sprite> spriteScratch_;
    PointList outline_;  // a sprite part's outline before it joins points_
    Item open_;
    size_t openPoints_ = 0;
    size_t openTexts_ = 0;
};

}  // namespace engine
