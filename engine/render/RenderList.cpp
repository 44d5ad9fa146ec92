#include "engine/render/RenderList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

constexpr float kAmbient = 0.62f;
constexpr float kDiffuse = 0.38f;
// Shadows sit just above the surface their caster stands on, so they draw after it.
constexpr float kShadowLift = 0.1f;
// A label on a gate or over a fighter wins a tie with the surface it is written on.
constexpr float kTextDepthBias = 0.05f;
constexpr Color kShadowColor{0, 0, 0, 0.22f};

Color Scaled(Color c, float k) {
    return {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k), c.a};
}
Color Lighter(Color c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// Two circles joined by their outer tangents: a capsule or a figure's body seen from anywhere.
std::vector<Vector2> Stadium(Vector2 a, float ra, Vector2 b, float rb) {
    constexpr int kHalf = 9;
    std::vector<Vector2> out;
    Vector2 d = b - a;
    const float len = d.Magnitude();
    if (len < 1e-3f) {
        const float r = std::max(ra, rb);
        for (int i = 0; i < kHalf * 2; ++i) {
            const float t = static_cast<float>(i) / (kHalf * 2) * 2 * Mathf::PI;
            out.push_back({a.x + std::cos(t) * r, a.y + std::sin(t) * r});
        }
        return out;
    }
    d = d / len;
    const Vector2 p{-d.y, d.x};
    out.reserve(kHalf * 2 + 2);
    // Around b from +p through +d to -p, then around a from -p through -d to +p.
    for (int i = 0; i <= kHalf; ++i) {
        const float t = static_cast<float>(i) / kHalf * Mathf::PI;
        const Vector2 dir = p * std::cos(t) + d * std::sin(t);
        out.push_back(b + dir * rb);
    }
    for (int i = 0; i <= kHalf; ++i) {
        const float t = static_cast<float>(i) / kHalf * Mathf::PI;
        const Vector2 dir = -p * std::cos(t) - d * std::sin(t);
        out.push_back(a + dir * ra);
    }
    return out;
}

}  // namespace

Vector3 RenderList::LightDirection() {
    return Vector3{0.35f, 1.0f, -0.45f}.Normalized();
}

Color RenderList::Lit(Color base, Vector3 normal) {
    const float n = std::max(0.0f, Vector3::Dot(normal.Normalized(), LightDirection()));
    return Scaled(base, kAmbient + kDiffuse * n);
}

void RenderList::Build(const Camera& camera, int screenWidth, int screenHeight) {
    Build(ViewProjection(camera, screenWidth, screenHeight));
}

void RenderList::Build(const ViewProjection& view) {
    scratch_.clear();
    items_.clear();
    commands_.clear();
    if (view.Width() <= 0 || view.Height() <= 0) return;

    for (const auto& object : World::Current().Objects()) {
        if (!object || !object->IsAlive() || !object->ActiveInHierarchy() || object->IsPendingDestroy())
            continue;
        for (const auto& component : object->Components()) {
            if (!component || !component->IsAlive() || !component->IsEnabled()) continue;
            if (auto* mesh = dynamic_cast<const MeshRenderer*>(component.get()))
                AddMesh(view, *mesh);
            else if (auto* text = dynamic_cast<const TextMesh*>(component.get()))
                AddText(view, *text);
            else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get()))
                AddSprite(view, *sprite);
            else if (auto* line = dynamic_cast<const LineRenderer*>(component.get()))
                AddLine(view, *line);
            else if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get()))
                AddParticles(view, *particles);
        }
    }

    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.pass == Pass::Ground && a.height != b.height) return a.height < b.height;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    size_t total = 0;
    for (const Item& item : items_) total += item.count;
    commands_.reserve(total);
    for (const Item& item : items_)
        for (size_t i = 0; i < item.count; ++i) commands_.push_back(std::move(scratch_[item.first + i]));
}

void RenderList::BeginItem(int order, Pass pass, float height, float depth) {
    open_ = Item{order, pass, height, depth, items_.size(), scratch_.size(), 0};
}

void RenderList::EndItem(const ViewProjection& view) {
    open_.count = scratch_.size() - open_.first;
    if (open_.count == 0) return;
    // Drop what lies wholly off the screen (most of a long track, a crowd behind the camera's view).
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (size_t i = open_.first; i < scratch_.size(); ++i) {
        const DrawCommand& c = scratch_[i];
        float reach = c.kind == DrawKind::Circle ? c.size : 0;
        if (c.kind == DrawKind::Text) reach = c.size * (static_cast<float>(c.text.size()) * 0.7f + 1);
        if (c.kind == DrawKind::Polygon) {
            for (const Vector2& p : c.points) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
        } else {
            minX = std::min(minX, c.center.x - reach), maxX = std::max(maxX, c.center.x + reach);
            minY = std::min(minY, c.center.y - reach), maxY = std::max(maxY, c.center.y + reach);
        }
    }
    if (maxX < 0 || maxY < 0 || minX > static_cast<float>(view.Width()) ||
        minY > static_cast<float>(view.Height())) {
        scratch_.resize(open_.first);
        return;
    }
    items_.push_back(open_);
}

void RenderList::PushPolygon(std::vector<Vector2> points, Color color, float depth) {
    if (points.size() < 3 || color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawKind::Polygon;
    c.points = std::move(points);
    c.color = color;
    c.depth = depth;
    scratch_.push_back(std::move(c));
}

void RenderList::PushCircle(Vector2 center, float radius, Color color, float depth) {
    if (radius < 0.5f || color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawKind::Circle;
    c.center = center;
    c.size = radius;
    c.color = color;
    c.depth = depth;
    scratch_.push_back(std::move(c));
}

void RenderList::AddMesh(const ViewProjection& view, const MeshRenderer& mesh) {
    switch (mesh.GetShape()) {
        case MeshShape::Box:
            AddBox(view, mesh);
            break;
        case MeshShape::Plane:
        case MeshShape::Quad:
            AddFlat(view, mesh);
            break;
        case MeshShape::Sphere:
            AddSphere(view, mesh);
            break;
        case MeshShape::Capsule:
            AddUpright(view, mesh, false);
            break;
        case MeshShape::Figure:
            AddUpright(view, mesh, true);
            break;
    }
}

void RenderList::AddBox(const ViewProjection& view, const MeshRenderer& mesh) {
    const Transform* t = mesh.GetTransform();
    const Vector3 c = mesh.GetCenter();
    const Vector3 h = mesh.GetSize() * 0.5f;
    auto corner = [&](float sx, float sy, float sz) {
        return t->TransformPoint(c + Vector3{h.x * sx, h.y * sy, h.z * sz});
    };
    struct Face {
        Vector3 normal;
        std::array<Vector3, 4> signs;
    };
    static const std::array<Face, 6> kFaces{{
        {{1, 0, 0}, {{{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}}},
        {{-1, 0, 0}, {{{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}}},
        {{0, 1, 0}, {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}}},
        {{0, -1, 0}, {{{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}}},
        {{0, 0, 1}, {{{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}}}},
        {{0, 0, -1}, {{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}}},
    }};
    const Vector3 center = t->TransformPoint(c);
    const float depth = view.ToCameraSpace(center).z;
    if (depth > view.FarClip()) return;
    BeginItem(mesh.GetSortingOrder(), Pass::Standing, 0, depth);
    for (const Face& f : kFaces) {
        std::vector<Vector3> world;
        world.reserve(4);
        for (const Vector3& s : f.signs) world.push_back(corner(s.x, s.y, s.z));
        const Vector3 faceCenter = (world[0] + world[2]) * 0.5f;
        const Vector3 normal = t->TransformDirection(f.normal);
        if (Vector3::Dot(normal, view.Position() - faceCenter) <= 0) continue;  // facing away
        PushPolygon(view.ProjectPolygon(world), Lit(mesh.GetColor(), normal), depth);
    }
    EndItem(view);
}

void RenderList::AddFlat(const ViewProjection& view, const MeshRenderer& mesh) {
    const Transform* t = mesh.GetTransform();
    const Vector3 c = mesh.GetCenter();
    const Vector3 h = mesh.GetSize() * 0.5f;
    const bool plane = mesh.GetShape() == MeshShape::Plane;
    std::vector<Vector3> world;
    world.reserve(4);
    static constexpr std::array<std::array<float, 2>, 4> kSigns{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (const auto& s : kSigns)
        world.push_back(t->TransformPoint(plane ? c + Vector3{h.x * s[0], 0, h.z * s[1]}
                                                : c + Vector3{h.x * s[0], h.y * s[1], 0}));
    Vector3 normal = t->TransformDirection(plane ? Vector3::Up() : Vector3::Back());
    const Vector3 center = t->TransformPoint(c);
    // Both sides are painted; light the side the camera sees.
    if (Vector3::Dot(normal, view.Position() - center) < 0) normal = -normal;
    const float depth = view.ToCameraSpace(center).z;
    const bool lying = std::fabs(normal.Normalized().y) > 0.7f;
    if (!lying && depth > view.FarClip()) return;
    BeginItem(mesh.GetSortingOrder(), lying ? Pass::Ground : Pass::Standing, center.y, depth);
    // A flat colour on the ground keeps the palette; only standing panels take the light.
    PushPolygon(view.ProjectPolygon(world), lying ? mesh.GetColor() : Lit(mesh.GetColor(), normal), depth);
    EndItem(view);
}

void RenderList::AddShadow(const ViewProjection& view, const MeshRenderer& mesh, Vector3 foot, float radius) {
    if (!mesh.GetCastShadows() || radius <= 0) return;
    constexpr int kSegments = 16;
    std::vector<Vector3> ring;
    ring.reserve(kSegments);
    for (int i = 0; i < kSegments; ++i) {
        const float a = static_cast<float>(i) / kSegments * 2 * Mathf::PI;
        ring.push_back(foot + Vector3{std::cos(a) * radius, 0, std::sin(a) * radius});
    }
    const float depth = view.ToCameraSpace(foot).z;
    BeginItem(mesh.GetSortingOrder(), Pass::Ground, foot.y + kShadowLift, depth);
    PushPolygon(view.ProjectPolygon(ring), kShadowColor, depth);
    EndItem(view);
}

void RenderList::AddSphere(const ViewProjection& view, const MeshRenderer& mesh) {
    const Transform* t = mesh.GetTransform();
    const Vector3 scale = t->GetLossyScale();
    const Vector3 size = Vector3::Scale(mesh.GetSize(), scale);
    const float radius = std::max({std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}) * 0.5f;
    const Vector3 center = t->TransformPoint(mesh.GetCenter());
    AddShadow(view, mesh, center - Vector3{0, radius, 0}, radius * 0.9f);
    const float depth = view.ToCameraSpace(center).z;
    if (depth - radius < view.NearClip() || depth > view.FarClip()) return;
    const float r = radius * view.PixelsPerUnit(depth);
    const Vector2 s = view.CameraToScreen(view.ToCameraSpace(center));
    const Color base = mesh.GetColor();
    BeginItem(mesh.GetSortingOrder(), Pass::Standing, 0, depth);
    PushCircle(s, r + std::max(1.0f, r * 0.06f), Scaled(base, 0.55f), depth);
    PushCircle(s, r, Lit(base, Vector3{0, 0.3f, -1}), depth);
    PushCircle(s + Vector2{-r * 0.3f, r * 0.32f}, r * 0.32f, Lighter(base, 0.35f), depth);
    EndItem(view);
}

void RenderList::AddUpright(const ViewProjection& view, const MeshRenderer& mesh, bool figure) {
    const Transform* t = mesh.GetTransform();
    const Vector3 scale = t->GetLossyScale();
    const Vector3 size = Vector3::Scale(mesh.GetSize(), scale);
    const float height = std::fabs(size.y);
    const float width = MaxAbs(size.x, size.z);
    const Vector3 up = t->TransformDirection(Vector3::Up()).Normalized();
    const Vector3 center = t->TransformPoint(mesh.GetCenter());
    const Vector3 bottom = center - up * (height * 0.5f);
    const Vector3 top = center + up * (height * 0.5f);
    AddShadow(view, mesh, bottom, width * 0.6f);

    const float depth = view.ToCameraSpace(center).z;
    if (depth > view.FarClip()) return;
    // A figure is a body with a head on it; a plain capsule is the body alone.
    const float headRadius = figure ? std::min(width * 0.42f, height * 0.22f) : 0.0f;
    const float bodyTop = figure ? height - headRadius * 1.75f : height;
    const float bodyRadius = std::min(width * 0.5f, bodyTop * 0.5f);
    const Vector3 a = bottom + up * bodyRadius;
    const Vector3 b = bottom + up * std::max(bodyRadius, bodyTop - bodyRadius);
    const Vector3 ca = view.ToCameraSpace(a);
    const Vector3 cb = view.ToCameraSpace(b);
    if (ca.z - bodyRadius < view.NearClip() || cb.z - bodyRadius < view.NearClip()) return;

    const Color base = mesh.GetColor();
    const Color outline = Scaled(base, 0.5f);
    const float ra = bodyRadius * view.PixelsPerUnit(ca.z);
    const float rb = bodyRadius * view.PixelsPerUnit(cb.z);
    const Vector2 sa = view.CameraToScreen(ca);
    const Vector2 sb = view.CameraToScreen(cb);
    const float rim = std::max(1.0f, std::max(ra, rb) * 0.08f);
    BeginItem(mesh.GetSortingOrder(), Pass::Standing, 0, depth);
    PushPolygon(Stadium(sa, ra + rim, sb, rb + rim), outline, depth);
    PushPolygon(Stadium(sa, ra, sb, rb), Lit(base, Vector3{0, 0.3f, -1}), depth);
    if (figure) {
        const Vector3 head = top - up * headRadius;
        const Vector3 ch = view.ToCameraSpace(head);
        if (ch.z - headRadius >= view.NearClip()) {
            const float ppu = view.PixelsPerUnit(ch.z);
            const float rh = headRadius * ppu;
            const Vector2 sh = view.CameraToScreen(ch);
            PushCircle(sh, rh + rim, outline, depth);
            PushCircle(sh, rh, Lighter(base, 0.18f), depth);
            // Eyes when the figure looks towards the camera, so the way it faces reads at a glance.
            const Vector3 forward = t->TransformDirection(Vector3::Forward()).Normalized();
            const Vector3 toCamera = (view.Position() - head).Normalized();
            if (Vector3::Dot(forward, toCamera) > 0.2f) {
                const Vector3 right = Vector3::Cross(up, forward).Normalized();
                for (float side : {-1.0f, 1.0f}) {
                    const Vector3 eye = head + forward * (headRadius * 0.8f) +
                                        right * (side * headRadius * 0.38f) + up * (headRadius * 0.12f);
                    const Vector3 ce = view.ToCameraSpace(eye);
                    if (ce.z < view.NearClip()) continue;
                    const Vector2 se = view.CameraToScreen(ce);
                    const float re = headRadius * 0.2f * view.PixelsPerUnit(ce.z);
                    PushCircle(se, re, Color::White(), depth);
                    PushCircle(se, re * 0.55f, Color{0.1f, 0.1f, 0.16f, 1}, depth);
                }
            }
        }
    }
    EndItem(view);
}

void RenderList::AddLine(const ViewProjection& view, const LineRenderer& line) {
    if (!line.IsVisible()) return;
    const Transform* t = line.GetTransform();
    std::vector<Vector3> cam;
    for (const Vector3& p : line.GetPositions())
        cam.push_back(view.ToCameraSpace(line.GetUseWorldSpace() ? p : t->TransformPoint(p)));
    if (line.GetLoop()) cam.push_back(cam.front());
    const size_t segments = cam.size() - 1;
    float depth = 0;
    for (const Vector3& c : cam) depth += c.z;
    depth /= static_cast<float>(cam.size());
    BeginItem(0, Pass::Standing, 0, depth);
    for (size_t i = 0; i < segments; ++i) {
        Vector3 a = cam[i], b = cam[i + 1];
        // Cut the part behind the near plane.
        if (a.z < view.NearClip() && b.z < view.NearClip()) continue;
        if (a.z < view.NearClip()) a = Vector3::LerpUnclamped(a, b, (view.NearClip() - a.z) / (b.z - a.z));
        if (b.z < view.NearClip()) b = Vector3::LerpUnclamped(b, a, (view.NearClip() - b.z) / (a.z - b.z));
        const float ta = static_cast<float>(i) / static_cast<float>(segments);
        const float tb = static_cast<float>(i + 1) / static_cast<float>(segments);
        const float wa =
            Mathf::LerpUnclamped(line.GetStartWidth(), line.GetEndWidth(), ta) * view.PixelsPerUnit(a.z);
        const float wb =
            Mathf::LerpUnclamped(line.GetStartWidth(), line.GetEndWidth(), tb) * view.PixelsPerUnit(b.z);
        const Vector2 sa = view.CameraToScreen(a), sb = view.CameraToScreen(b);
        Vector2 d = sb - sa;
        const float len = d.Magnitude();
        if (len < 1e-3f) continue;
        d = d / len;
        const Vector2 n{-d.y, d.x};
        // Each segment a band facing the camera; a disc at the joint hides the seam.
        const Color color = Color::LerpUnclamped(line.GetStartColor(), line.GetEndColor(), (ta + tb) * 0.5f);
        PushPolygon({sa - n * (wa * 0.5f), sb - n * (wb * 0.5f), sb + n * (wb * 0.5f), sa + n * (wa * 0.5f)},
                    color, depth);
        if (i + 1 < segments) PushCircle(sb, wb * 0.5f, color, depth);
    }
    EndItem(view);
}

void RenderList::AddParticles(const ViewProjection& view, const ParticleSystem& system) {
    if (system.ParticleCount() == 0) return;
    const Transform* t = system.GetTransform();
    struct Sprite {
        Vector3 cam;
        float size;
        Color color;
    };
    std::vector<Sprite> sprites;
    sprites.reserve(static_cast<size_t>(system.ParticleCount()));
    float depth = 0;
    for (const Particle& p : system.Particles()) {
        const Vector3 c = view.ToCameraSpace(t->TransformPoint(p.position));
        if (c.z < view.NearClip() || c.z > view.FarClip()) continue;
        sprites.push_back({c, p.size, p.color});
        depth += c.z;
    }
    if (sprites.empty()) return;
    depth /= static_cast<float>(sprites.size());
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const Sprite& a, const Sprite& b) { return a.cam.z > b.cam.z; });
    BeginItem(0, Pass::Standing, 0, depth);
    // Particles are soft round sprites: a faint halo under a solid core.
    for (const Sprite& s : sprites) {
        const Vector2 p = view.CameraToScreen(s.cam);
        const float r = s.size * 0.5f * view.PixelsPerUnit(s.cam.z);
        PushCircle(p, r, Color{s.color.r, s.color.g, s.color.b, s.color.a * 0.35f}, s.cam.z);
        PushCircle(p, r * 0.6f, s.color, s.cam.z);
    }
    EndItem(view);
}

void RenderList::AddText(const ViewProjection& view, const TextMesh& text) {
    if (text.GetText().empty() || text.GetColor().a <= 0) return;
    const Transform* t = text.GetTransform();
    const Vector3 c = view.ToCameraSpace(t->GetPosition());
    if (c.z < view.NearClip() || c.z > view.FarClip()) return;
    const float px = text.GetCharacterSize() * std::fabs(t->GetLossyScale().y) * view.PixelsPerUnit(c.z);
    if (px < 3) return;  // too small to read
    BeginItem(text.GetSortingOrder(), Pass::Standing, 0, c.z - kTextDepthBias);
    DrawCommand d;
    d.kind = DrawKind::Text;
    d.center = view.CameraToScreen(c);
    d.size = px;
    d.color = text.GetColor();
    d.text = text.GetText();
    d.bold = text.IsBold();
    d.outline = text.GetOutlineColor();
    d.depth = c.z;
    scratch_.push_back(std::move(d));
    EndItem(view);
}

void RenderList::AddSprite(const ViewProjection& view, const SpriteRenderer& sprite) {
    const Color color = sprite.GetColor();
    if (color.a <= 0) return;
    const Transform* t = sprite.GetTransform();
    const Vector2 h = sprite.GetSize() * 0.5f;
    std::vector<Vector3> world;
    world.reserve(4);
    static constexpr std::array<std::array<float, 2>, 4> kSigns{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (const auto& s : kSigns) world.push_back(t->TransformPoint(Vector3{h.x * s[0], h.y * s[1], 0}));
    const Vector3 c = view.ToCameraSpace(t->GetPosition());
    if (c.z < view.NearClip() || c.z > view.FarClip()) return;
    BeginItem(sprite.GetSortingOrder(), Pass::Standing, 0, c.z);
    PushPolygon(view.ProjectPolygon(world), color, c.z);
    // The caption reads in white on the picture and fades with it.
    const float px = 2 * h.y * std::fabs(t->GetLossyScale().y) * view.PixelsPerUnit(c.z) * 0.2f;
    const std::string& caption = sprite.GetCaption().empty() ? sprite.GetSprite() : sprite.GetCaption();
    if (!caption.empty() && px >= 3) {
        DrawCommand d;
        d.kind = DrawKind::Text;
        d.center = view.CameraToScreen(c);
        d.size = px;
        d.color = Color{1, 1, 1, color.a};
        d.text = caption;
        d.bold = true;
        d.outline = Color{0.1f, 0.1f, 0.18f, 0.85f * color.a};
        d.depth = c.z - kTextDepthBias;
        scratch_.push_back(std::move(d));
    }
    EndItem(view);
}

}  // namespace engine
