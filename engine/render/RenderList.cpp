#include "engine/render/RenderList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldPose.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpritePartOutline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/VectorSprite.h"

namespace engine {

namespace {

constexpr float kAmbient = 0.62f;
constexpr float kDiffuse = 0.38f;
// Shadows sit just above the surface their caster stands on, so they draw after it.
constexpr float kShadowLift = 0.1f;
// A label on a gate or over a fighter wins a tie with the surface it is written on.
constexpr float kTextDepthBias = 0.05f;
constexpr Color kShadowColor{0, 0, 0, 0.22f};

[[gnu::always_inline]] inline Color Scaled(Color c, float k) {
    return {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k), c.a};
}
[[gnu::always_inline]] inline Color Lighter(Color c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// Unit directions round half a circle, from +p through +d to -p (p across the stadium, d along it).
constexpr int kHalf = 9;
struct HalfTurn {
    std::array<float, kHalf + 1> across{};
    std::array<float, kHalf + 1> along{};
    HalfTurn() {
        for (int i = 0; i <= kHalf; ++i) {
            const float t = static_cast<float>(i) / kHalf * Mathf::PI;
            across[static_cast<size_t>(i)] = std::cos(t);
            along[static_cast<size_t>(i)] = std::sin(t);
        }
    }
};
const HalfTurn& HalfTurnTable() {
    static const HalfTurn table;
    return table;
}

// A whole circle in 2 * kHalf steps, for a stadium whose ends meet.
const std::array<Vector2, 2 * kHalf>& RoundTable() {
    static const std::array<Vector2, 2 * kHalf> table = [] {
        std::array<Vector2, 2 * kHalf> d{};
        for (int i = 0; i < kHalf * 2; ++i) {
            const float t = static_cast<float>(i) / (kHalf * 2) * 2 * Mathf::PI;
            d[static_cast<size_t>(i)] = {std::cos(t), std::sin(t)};
        }
        return d;
    }();
    return table;
}

// The shadow's ring, as offsets on the ground of a unit radius.
constexpr size_t kRingSegments = RenderList::kShadowSegments;
const std::array<Vector3, kRingSegments>& ShadowRing() {
    static const std::array<Vector3, kRingSegments> ring = [] {
        std::array<Vector3, kRingSegments> r{};
        for (size_t i = 0; i < kRingSegments; ++i) {
            const float a = static_cast<float>(i) / kRingSegments * 2 * Mathf::PI;
            r[i] = {std::cos(a), 0, std::sin(a)};
        }
        return r;
    }();
    return ring;
}

// Two circles joined by their outer tangents: a capsule or a figure's body seen from anywhere. Writes
// kStadiumPoints points to out; circles that meet make a round outline of fewer (returned).
constexpr size_t kStadiumPoints = 2 * (kHalf + 1);
size_t Round(Vector2 a, float r, Vector2* out) {
    for (const Vector2& u : RoundTable()) *out++ = {a.x + u.x * r, a.y + u.y * r};
    return RoundTable().size();
}

// Four floats worked on as one; each lane does what the scalar code does, so the results are the same.
using Lanes = float __attribute__((vector_size(16)));
constexpr size_t kEnd = kHalf + 1;
// The half turn's table as pairs of lanes: across[i], across[i], across[i + 1], across[i + 1], ...,
// padded to whole lanes, for outlines whose points are written x, y, x, y.
constexpr size_t kPairLanes = (2 * kEnd + 3) / 4;
struct PairedTurn {
    std::array<Lanes, kPairLanes> across{}, along{};
    PairedTurn() {
        const HalfTurn& turn = HalfTurnTable();
        for (size_t j = 0; j < 4 * kPairLanes; ++j) {
            const size_t i = std::min(j / 2, kEnd - 1);
            across[j / 4][j % 4] = turn.across[i];
            along[j / 4][j % 4] = turn.along[i];
        }
    }
};
const PairedTurn& PairedTurnTable() {
    static const PairedTurn table;
    return table;
}

// Two stadiums on the same centres a and b, an outline and the body inside it, one after the other
// in out (room for 2 * kStadiumPoints): the directions round both ends are worked out once, two
// points to a lane, then scaled for each. Each point is the same arithmetic as b + (p * across + d *
// along) * rb round b and a + (-p * across - d * along) * ra round a. Returns the points of each.
size_t Stadiums(Vector2 a, Vector2 b, float ra0, float rb0, float ra1, float rb1, Vector2* out) {
    Vector2 d = b - a;
    const float len = d.Magnitude();
    if (len < 1e-3f) {
        const size_t n = Round(a, std::max(ra0, rb0), out);
        Round(a, std::max(ra1, rb1), out + n);
        return n;
    }
    d = d / len;
    const Vector2 p{-d.y, d.x};
    const PairedTurn& turn = PairedTurnTable();
    // Around b from +p through +d to -p, then around a from -p through -d to +p.
    const Lanes pp{p.x, p.y, p.x, p.y}, dd{d.x, d.y, d.x, d.y};
    std::array<Lanes, kPairLanes> roundB, roundA;
    for (size_t k = 0; k < kPairLanes; ++k) {
        roundB[k] = pp * turn.across[k] + dd * turn.along[k];
        roundA[k] = -pp * turn.across[k] - dd * turn.along[k];
    }
    const Lanes bb{b.x, b.y, b.x, b.y}, aa{a.x, a.y, a.x, a.y};
    auto half = [](Lanes centre, const std::array<Lanes, kPairLanes>& round, float r, Vector2* to) {
        std::array<Lanes, kPairLanes> q;
        for (size_t k = 0; k < kPairLanes; ++k) q[k] = centre + round[k] * r;
        std::memcpy(static_cast<void*>(to), q.data(), 2 * kEnd * sizeof(float));
    };
    half(bb, roundB, rb0, out);
    half(aa, roundA, ra0, out + kEnd);
    half(bb, roundB, rb1, out + kStadiumPoints);
    half(aa, roundA, ra1, out + kStadiumPoints + kEnd);
    return kStadiumPoints;
}

// Asks for the first `lines` cache lines of an object.
void PrefetchLines(const void* object, int lines) {
    const char* p = static_cast<const char*>(object);
    for (int i = 0; i < lines; ++i) __builtin_prefetch(p + 64 * i);
}

// A float as an unsigned integer of the same order (zero of either sign alike).
uint32_t OrderedBits(float f) {
    if (f == 0) f = 0;
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

}  // namespace

Vector3 RenderList::LightDirection() {
    static const Vector3 direction = Vector3{0.35f, 1.0f, -0.45f}.Normalized();
    return direction;
}

namespace {
float Light(Vector3 normal) {
    return kAmbient +
           kDiffuse * std::max(0.0f, Vector3::Dot(normal.Normalized(), RenderList::LightDirection()));
}
// Round shapes are lit as if facing the camera a little from above.
float FrontLight() {
    static const float light = Light(Vector3{0, 0.3f, -1});
    return light;
}
}  // namespace

Color RenderList::Lit(Color base, Vector3 normal) {
    return Scaled(base, Light(normal));
}

void RenderList::Build(const Camera& camera, int screenWidth, int screenHeight) {
    Build(ViewProjection(camera, screenWidth, screenHeight));
}

void RenderList::Build(const ViewProjection& view) {
    prims_.clear();
    pointsUsed_ = 0;
    textsUsed_ = 0;
    items_.clear();
    if (view.Width() <= 0 || view.Height() <= 0) {
        commands_.clear();
        textAt_.clear();
        return;
    }
    const auto& ring = ShadowRing();
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vector3 c = view.ToCameraDirection(ring[i]);
        shadowRingX_[i] = c.x, shadowRingY_[i] = c.y, shadowRingZ_[i] = c.z;
    }

    // The components and their transforms lie all over the heap, and the frame's other work has pushed
    // them out of the cache: the world keeps which are shown beside its list, so a hidden one is never
    // touched, and each shown one is asked for a few components ahead of its use, so the misses overlap.
    const World& world = World::Current();
    const std::vector<Component*>& drawn = world.DrawnComponents();
    const std::vector<uint8_t>& shownFlags = world.DrawnShown();
    shown_.clear();
    for (size_t i = 0, n = drawn.size(); i < n; ++i)
        if (shownFlags[i]) shown_.push_back({drawn[i], Drawn::Nothing, false});
    // Three steps, each reading only what an earlier one asked for: the component (its first lines
    // hold its kind, its transform and material pointers and a particle system's list), then its
    // transform and material, then the transform's parent.
    constexpr size_t kAhead = 8, kNear = 4;
    const size_t count = shown_.size();
    for (size_t i = 0; i < std::min(count, 2 * kAhead); ++i) PrefetchLines(shown_[i].component, 4);
    for (size_t i = 0; i < std::min(count, kAhead); ++i) PrefetchParts(shown_[i]);
    for (size_t i = 0; i < std::min(count, kNear); ++i) PrefetchParent(shown_[i]);
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) PrefetchLines(shown_[i + 2 * kAhead].component, 4);
        if (i + kAhead < count) PrefetchParts(shown_[i + kAhead]);
        if (i + kNear < count) PrefetchParent(shown_[i + kNear]);
        AssertRegistered(shown_[i].component);
        const Component* c = shown_[i].component;
        switch (shown_[i].kind) {
            case Drawn::Mesh:
                AddMesh(view, static_cast<const MeshRenderer&>(*c));
                break;
            case Drawn::Sprite:
                AddSprite(view, static_cast<const VectorSprite&>(*c));
                break;
            case Drawn::Picture:
                AddSprite(view, static_cast<const SpriteRenderer&>(*c));
                break;
            case Drawn::Text:
                AddText(view, static_cast<const TextMesh&>(*c));
                break;
            case Drawn::Line:
                AddLine(view, static_cast<const LineRenderer&>(*c));
                break;
            case Drawn::Particles:
                AddParticles(view, static_cast<const ParticleSystem&>(*c));
                break;
            case Drawn::Nothing:
                break;
        }
    }

    SortItems();
    WriteCommands();
}

namespace {

// A stable radix sort, byte by byte from the lowest, of the indices in [order, order + n) by
// key(index), over the bytes in which some keys differ; scratch has room for n. The result is back
// in order. Every byte is counted in one pass: a byte whose keys all fall in one bucket is the same
// in every key, and skipping it leaves the order as it is. Only the low kBytes bytes are sorted by:
// the caller knows the others are alike in every key.
template <size_t kBytes = 8, typename Key>
void RadixSortIndices(uint32_t* order, uint32_t* scratch, size_t n, const Key& key) {
    if (n < 2) return;
    std::array<std::array<uint32_t, 256>, kBytes> counts{};
    for (size_t i = 0; i < n; ++i) {
        const uint64_t k = key(order[i]);
        for (size_t b = 0; b < kBytes; ++b) ++counts[b][(k >> (8 * b)) & 0xff];
    }
    const uint64_t first = key(order[0]);
    uint32_t* from = order;
    uint32_t* to = scratch;
    for (size_t b = 0; b < kBytes; ++b) {
        auto& c = counts[b];
        if (c[(first >> (8 * b)) & 0xff] == n) continue;
        uint32_t sum = 0;
        for (uint32_t& slot : c) sum += std::exchange(slot, sum);
        for (size_t i = 0; i < n; ++i) to[c[(key(from[i]) >> (8 * b)) & 0xff]++] = from[i];
        std::swap(from, to);
    }
    if (from != order) std::copy(from, from + n, order);
}

}  // namespace

void RenderList::SortItems() {
    // The order of comparing (major, minor, sequence), reached without guessing branches: the items
    // are parted by major (a few sorting orders and passes) keeping their sequence, then each part is
    // radix sorted by minor, which keeps the sequence among equal keys.
    const size_t n = items_.size();
    order_.resize(n);
    if (n < 2) {
        if (n == 1) order_[0] = 0;
        return;
    }
    orderScratch_.resize(n);
    majors_.clear();
    parts_.resize(n);
    constexpr size_t kMaxParts = 16;
    uint8_t last = 0;
    for (size_t i = 0; i < n && majors_.size() <= kMaxParts; ++i) {
        const uint64_t major = items_[i].major;
        if (majors_.empty() || majors_[last] != major) {
            const auto found = std::find(majors_.begin(), majors_.end(), major);
            last = static_cast<uint8_t>(found - majors_.begin());
            if (found == majors_.end()) majors_.push_back(major);
        }
        parts_[i] = last;
    }
    if (majors_.size() > kMaxParts) {
        // Many sorting orders: the major key is sorted by radix too, after the minor.
        for (uint32_t i = 0; i < n; ++i) order_[i] = i;
        RadixSortIndices(order_.data(), orderScratch_.data(), n,
                         [this](uint32_t i) { return items_[i].minor; });
        RadixSortIndices(order_.data(), orderScratch_.data(), n,
                         [this](uint32_t i) { return items_[i].major; });
    } else {
        // Each part's place among the sorted majors, then the parts laid out one after another.
        std::array<uint32_t, kMaxParts + 1> start{};
        std::array<uint8_t, kMaxParts> rank{};
        for (size_t p = 0; p < majors_.size(); ++p)
            for (size_t q = 0; q < majors_.size(); ++q)
                if (majors_[q] < majors_[p]) ++rank[p];
        for (size_t i = 0; i < n; ++i) ++start[rank[parts_[i]] + 1u];
        for (size_t p = 1; p <= majors_.size(); ++p) start[p] += start[p - 1];
        std::array<uint32_t, kMaxParts> next{};
        std::copy(start.begin(), start.begin() + static_cast<long>(majors_.size()), next.begin());
        for (uint32_t i = 0; i < n; ++i) order_[next[rank[parts_[i]]]++] = i;
        for (size_t p = 0; p < majors_.size(); ++p) {
            uint32_t* part = order_.data() + start[p];
            const size_t count = start[p + 1] - start[p];
            auto minor = [this](uint32_t i) { return items_[i].minor; };
            // A standing part's minor has no height: only its depth's four bytes can differ.
            if ((majors_[p] & 1u) == static_cast<uint64_t>(Pass::Standing))
                RadixSortIndices<4>(part, orderScratch_.data(), count, minor);
            else
                RadixSortIndices(part, orderScratch_.data(), count, minor);
        }
    }
}

void RenderList::WriteCommands() {
    size_t total = 0;
    for (const Item& item : items_) total += item.count;
    // Written over last frame's commands, so their text buffers serve again. The outlines stay in
    // points_, which holds them until the next frame is built.
    // The angle and the texture rectangle are never written: every command keeps their defaults. A
    // command holds a text's fields only where textAt_ says so; the others keep their defaults too.
    commands_.resize(total);
    textAt_.resize(total);
    DrawCommand* out = commands_.data();
    uint8_t* text = textAt_.data();
    for (const uint32_t index : order_) {
        const Item& item = items_[index];
        for (const Prim *p = prims_.data() + item.first, *end = p + item.count; p != end;
             ++p, ++out, ++text) {
            // In the order of the fields, so the writes run through the command once.
            DrawCommand& d = *out;
            d.kind = p->kind;
            d.center = p->center;
            d.size = p->size;
            d.color = p->color;
            if (p->kind == DrawKind::Text) {
                const TextPrim& t = texts_[p->first];
                d.text = t.text;
                d.bold = t.bold;
                d.outline = t.outline;
                *text = 1;
            } else if (*text) {
                d.text.clear();
                d.bold = false;
                d.outline = Color::Clear();
                *text = 0;
            }
            d.depth = p->depth;
            if (p->kind == DrawKind::Polygon)
                d.points.Show(points_.data() + p->first, p->count);
            else
                d.points.clear();
        }
    }
}

void RenderList::PrefetchParts(Shown& shown) {
    shown.kind = KindOf(*shown.component);
    if (shown.kind == Drawn::Particles) {
        // Most systems of a crowd are idle: nothing more is read of them.
        const auto& particles = static_cast<const ParticleSystem*>(shown.component)->Particles();
        if (particles.empty()) return;
        PrefetchLines(particles.data(), 1);
    }
    PrefetchLines(shown.component->GetTransform(), 4);
    shown.posed = true;
    if (shown.kind == Drawn::Mesh) {
        const auto* mesh = static_cast<const MeshRenderer*>(shown.component);
        PrefetchLines(reinterpret_cast<const char*>(mesh) + 128, 1);
        if (const Material* material = mesh->GetSharedMaterial().get()) PrefetchLines(material, 2);
    }
}

void RenderList::PrefetchParent(const Shown& shown) {
    if (!shown.posed) return;
    if (const Transform* parent = shown.component->GetTransform()->GetParent()) PrefetchLines(parent, 4);
}

RenderList::Drawn RenderList::KindOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const KindOfType& k : kinds_)
        if (k.type == type) return k.kind;
    Drawn kind = Drawn::Nothing;
    if (dynamic_cast<const MeshRenderer*>(&component))
        kind = Drawn::Mesh;
    else if (dynamic_cast<const VectorSprite*>(&component))
        kind = Drawn::Sprite;
    else if (dynamic_cast<const SpriteRenderer*>(&component))
        kind = Drawn::Picture;
    else if (dynamic_cast<const TextMesh*>(&component))
        kind = Drawn::Text;
    else if (dynamic_cast<const LineRenderer*>(&component))
        kind = Drawn::Line;
    else if (dynamic_cast<const ParticleSystem*>(&component))
        kind = Drawn::Particles;
    kinds_.push_back({type, kind});
    return kind;
}

void RenderList::BeginItem(int order, Pass pass, float height, float depth) {
    open_ = Item{};
    open_.major = (static_cast<uint64_t>(static_cast<uint32_t>(order) ^ 0x80000000u) << 1) |
                  static_cast<uint64_t>(pass);
    const uint64_t heightKey = pass == Pass::Ground ? OrderedBits(height) : 0u;
    open_.minor = (heightKey << 32) | (0xffffffffu - OrderedBits(depth));
    open_.sequence = static_cast<uint32_t>(items_.size());
    open_.first = static_cast<uint32_t>(prims_.size());
    openPoints_ = pointsUsed_;
    openTexts_ = textsUsed_;
}

void RenderList::EndItem(const ViewProjection& view) {
    open_.count = static_cast<uint32_t>(prims_.size() - open_.first);
    if (open_.count == 0) return;
    // Drop what lies wholly off the screen (most of a long track, a crowd behind the camera's view).
    // A point on the screen settles it at once; otherwise the item's box decides.
    const float width = static_cast<float>(view.Width()), height = static_cast<float>(view.Height());
    auto onScreen = [width, height](Vector2 p) {
        return p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height;
    };
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (size_t i = open_.first; i < prims_.size(); ++i) {
        const Prim& c = prims_[i];
        float reach = c.kind == DrawKind::Circle ? c.size : 0;
        if (c.kind == DrawKind::Text)
            reach = c.size * (static_cast<float>(texts_[c.first].text.size()) * 0.7f + 1);
        if (c.kind == DrawKind::Polygon) {
            for (const Vector2 *q = points_.data() + c.first, *end = q + c.count; q != end; ++q) {
                const Vector2 p = *q;
                if (onScreen(p)) {
                    items_.push_back(open_);
                    return;
                }
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
        } else {
            if (onScreen(c.center)) {
                items_.push_back(open_);
                return;
            }
            minX = std::min(minX, c.center.x - reach), maxX = std::max(maxX, c.center.x + reach);
            minY = std::min(minY, c.center.y - reach), maxY = std::max(maxY, c.center.y + reach);
        }
    }
    if (maxX < 0 || maxY < 0 || minX > width || minY > height) {
        prims_.resize(open_.first);
        pointsUsed_ = openPoints_;
        textsUsed_ = openTexts_;
        return;
    }
    items_.push_back(open_);
}

[[gnu::always_inline]] inline Vector2* RenderList::BeginPolygon(Color color, float depth, size_t maxPoints) {
    Prim& p = prims_.emplace_back();
    p.color = color;
    p.depth = depth;
    p.first = static_cast<uint32_t>(pointsUsed_);
    // The buffer only grows, so after the first frames this never allocates.
    if (points_.size() < pointsUsed_ + maxPoints)
        points_.resize(std::max(points_.size() * 2, pointsUsed_ + maxPoints));
    return points_.data() + pointsUsed_;
}

[[gnu::always_inline]] inline void RenderList::EndPolygon(size_t count, bool keepEmpty) {
    Prim& p = prims_.back();
    if (!keepEmpty && (count < 3 || p.color.a <= 0)) {
        prims_.pop_back();
        return;
    }
    p.count = static_cast<uint32_t>(count);
    pointsUsed_ += count;
}

void RenderList::PushPolygon(Color color, float depth, const Vector2* points, size_t count, bool keepEmpty) {
    std::copy(points, points + count, BeginPolygon(color, depth, count));
    EndPolygon(count, keepEmpty);
}

RenderList::TextPrim& RenderList::PushText(Vector2 center, float size, Color color, float depth) {
    Prim& p = prims_.emplace_back();
    p.kind = DrawKind::Text;
    p.first = static_cast<uint32_t>(textsUsed_);
    p.center = center;
    p.size = size;
    p.color = color;
    p.depth = depth;
    if (textsUsed_ == texts_.size()) texts_.emplace_back();
    return texts_[textsUsed_++];
}

void RenderList::PushProjected(const ViewProjection& view, const Vector3* world, size_t count, Color color,
                               float depth) {
    if (color.a <= 0) return;
    EndPolygon(view.ProjectPolygon(world, count, BeginPolygon(color, depth, 2 * count)));
}

[[gnu::always_inline]] inline void RenderList::PushCircle(Vector2 center, float radius, Color color,
                                                          float depth) {
    if (radius < 0.5f || color.a <= 0) return;
    Prim& c = prims_.emplace_back();
    c.kind = DrawKind::Circle;
    c.center = center;
    c.size = radius;
    c.color = color;
    c.depth = depth;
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
    const WorldPose pose = WorldPose::Of(mesh.GetTransform());
    const Vector3 c = mesh.GetCenter();
    const Vector3 h = mesh.GetSize() * 0.5f;
    auto corner = [&](float sx, float sy, float sz) {
        return pose.TransformPoint(c + Vector3{h.x * sx, h.y * sy, h.z * sz});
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
    const Vector3 center = pose.TransformPoint(c);
    const float depth = view.ToCameraSpace(center).z;
    if (depth > view.FarClip()) return;
    BeginItem(mesh.GetSortingOrder(), Pass::Standing, 0, depth);
    for (const Face& f : kFaces) {
        std::array<Vector3, 4> world;
        for (size_t k = 0; k < 4; ++k) world[k] = corner(f.signs[k].x, f.signs[k].y, f.signs[k].z);
        const Vector3 faceCenter = (world[0] + world[2]) * 0.5f;
        const Vector3 normal = pose.rotation * f.normal;
        if (Vector3::Dot(normal, view.Position() - faceCenter) <= 0) continue;  // facing away
        PushProjected(view, world.data(), world.size(), Lit(mesh.GetColor(), normal), depth);
    }
    EndItem(view);
}

void RenderList::AddFlat(const ViewProjection& view, const MeshRenderer& mesh) {
    const WorldPose pose = WorldPose::Of(mesh.GetTransform());
    const Vector3 c = mesh.GetCenter();
    const Vector3 h = mesh.GetSize() * 0.5f;
    const bool plane = mesh.GetShape() == MeshShape::Plane;
    std::array<Vector3, 4> world;
    static constexpr std::array<std::array<float, 2>, 4> kSigns{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (size_t k = 0; k < 4; ++k) {
        const auto& s = kSigns[k];
        world[k] = pose.TransformPoint(plane ? c + Vector3{h.x * s[0], 0, h.z * s[1]}
                                             : c + Vector3{h.x * s[0], h.y * s[1], 0});
    }
    Vector3 normal = pose.rotation * (plane ? Vector3::Up() : Vector3::Back());
    const Vector3 center = pose.TransformPoint(c);
    // Both sides are painted; light the side the camera sees.
    if (Vector3::Dot(normal, view.Position() - center) < 0) normal = -normal;
    const float depth = view.ToCameraSpace(center).z;
    const bool lying = std::fabs(normal.Normalized().y) > 0.7f;
    if (!lying && depth > view.FarClip()) return;
    BeginItem(mesh.GetSortingOrder(), lying ? Pass::Ground : Pass::Standing, center.y, depth);
    // A flat colour on the ground keeps the palette; only standing panels take the light.
    PushProjected(view, world.data(), world.size(), lying ? mesh.GetColor() : Lit(mesh.GetColor(), normal),
                  depth);
    EndItem(view);
}

void RenderList::AddShadow(const ViewProjection& view, int order, Vector3 foot, float radius) {
    if (radius <= 0) return;
    // The frame's unit ring in camera space, scaled and moved to the foot, a lane of points at a time.
    const Vector3 footCam = view.ToCameraSpace(foot);
    constexpr size_t n = kShadowSegments;
    std::array<float, n> x, y, z;
    for (size_t i = 0; i < n; ++i) {
        x[i] = footCam.x + shadowRingX_[i] * radius;
        y[i] = footCam.y + shadowRingY_[i] * radius;
        z[i] = footCam.z + shadowRingZ_[i] * radius;
    }
    // Counted rather than and-ed, so the test runs on several points at once.
    const float nearClip = view.NearClip();
    int behind = 0;
    for (size_t i = 0; i < n; ++i) behind += z[i] >= nearClip ? 0 : 1;
    const bool inFront = behind == 0;
    const float depth = footCam.z;
    BeginItem(order, Pass::Ground, foot.y + kShadowLift, depth);
    Vector2* out = BeginPolygon(kShadowColor, depth, 2 * n);
    if (inFront) {
        // ViewProjection::ProjectCameraPolygon's arithmetic for a ring wholly in front.
        const float halfWidth = static_cast<float>(view.Width()) * 0.5f;
        const float halfHeight = static_cast<float>(view.Height()) * 0.5f;
        const float screenHeight = static_cast<float>(view.Height());
        const float tanHalf = view.TanHalfFov();
        for (size_t i = 0; i < n; ++i) {
            const float ppu = screenHeight / (2.0f * z[i] * tanHalf);
            out[i] = {halfWidth + x[i] * ppu, halfHeight + y[i] * ppu};
        }
        EndPolygon(n);
    } else {
        std::array<Vector3, n> ring;
        for (size_t i = 0; i < n; ++i) ring[i] = {x[i], y[i], z[i]};
        EndPolygon(view.ProjectCameraPolygon(ring.data(), n, out));
    }
    EndItem(view);
}

void RenderList::AddSphere(const ViewProjection& view, const MeshRenderer& mesh) {
    const WorldPose pose = WorldPose::Of(mesh.GetTransform());
    const Vector3 size = Vector3::Scale(mesh.GetSize(), pose.scale);
    const float radius = std::max({std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}) * 0.5f;
    const Vector3 center = pose.TransformPoint(mesh.GetCenter());
    if (mesh.GetCastShadows())
        AddShadow(view, mesh.GetSortingOrder(), center - Vector3{0, radius, 0}, radius * 0.9f);
    const float depth = view.ToCameraSpace(center).z;
    if (depth - radius < view.NearClip() || depth > view.FarClip()) return;
    const float ppu = view.PixelsPerUnit(depth);
    const float r = radius * ppu;
    const Vector2 s = view.CameraToScreen(view.ToCameraSpace(center), ppu);
    const Color base = mesh.GetColor();
    BeginItem(mesh.GetSortingOrder(), Pass::Standing, 0, depth);
    PushCircle(s, r + std::max(1.0f, r * 0.06f), Scaled(base, 0.55f), depth);
    PushCircle(s, r, Scaled(base, FrontLight()), depth);
    PushCircle(s + Vector2{-r * 0.3f, r * 0.32f}, r * 0.32f, Lighter(base, 0.35f), depth);
    EndItem(view);
}

void RenderList::AddUpright(const ViewProjection& view, const MeshRenderer& mesh, bool figure) {
    const WorldPose pose = WorldPose::Of(mesh.GetTransform());
    const Vector3 size = Vector3::Scale(mesh.GetSize(), pose.scale);
    const float height = std::fabs(size.y);
    const float width = MaxAbs(size.x, size.z);
    const Vector3 up = (pose.rotation * Vector3::Up()).Normalized();
    const Vector3 center = pose.TransformPoint(mesh.GetCenter());
    const Vector3 bottom = center - up * (height * 0.5f);
    const Vector3 top = center + up * (height * 0.5f);
    if (mesh.GetCastShadows()) AddShadow(view, mesh.GetSortingOrder(), bottom, width * 0.6f);

    // A figure is a body with a head on it; a plain capsule is the body alone.
    const float headRadius = figure ? std::min(width * 0.42f, height * 0.22f) : 0.0f;
    const float bodyTop = figure ? height - headRadius * 1.75f : height;
    const float bodyRadius = std::min(width * 0.5f, bodyTop * 0.5f);
    const Vector3 a = bottom + up * bodyRadius;
    const Vector3 b = bottom + up * std::max(bodyRadius, bodyTop - bodyRadius);
    const Vector3 head = top - up * headRadius;
    // The centre, both ends of the body and the head into camera space together.
    const std::array<Vector3, 4> world{center, a, b, head};
    std::array<Vector3, 4> cam;
    view.ToCameraSpace4(world.data(), cam.data());
    const float depth = cam[0].z;
    if (depth > view.FarClip()) return;
    const Vector3 ca = cam[1];
    const Vector3 cb = cam[2];
    if (ca.z - bodyRadius < view.NearClip() || cb.z - bodyRadius < view.NearClip()) return;

    const Color base = mesh.GetColor();
    const Color outline = Scaled(base, 0.5f);
    const float ppuA = view.PixelsPerUnit(ca.z), ppuB = view.PixelsPerUnit(cb.z);
    const float ra = bodyRadius * ppuA;
    const float rb = bodyRadius * ppuB;
    const Vector2 sa = view.CameraToScreen(ca, ppuA);
    const Vector2 sb = view.CameraToScreen(cb, ppuB);
    const float rim = std::max(1.0f, std::max(ra, rb) * 0.08f);
    BeginItem(mesh.GetSortingOrder(), Pass::Standing, 0, depth);
    // The outline, and the body on it written just after, where its polygon begins unless the outline
    // was dropped (the room asked for covers both, so points_ stays where it is).
    Vector2* around = BeginPolygon(outline, depth, 2 * kStadiumPoints);
    const size_t n = Stadiums(sa, sb, ra + rim, rb + rim, ra, rb, around);
    EndPolygon(n);
    Vector2* body = BeginPolygon(Scaled(base, FrontLight()), depth, n);
    if (body != around + n) std::copy(around + n, around + 2 * n, body);
    EndPolygon(n);
    if (figure) {
        const Vector3 ch = cam[3];
        if (ch.z - headRadius >= view.NearClip()) {
            const float ppu = view.PixelsPerUnit(ch.z);
            const float rh = headRadius * ppu;
            const Vector2 sh = view.CameraToScreen(ch, ppu);
            PushCircle(sh, rh + rim, outline, depth);
            PushCircle(sh, rh, Lighter(base, 0.18f), depth);
            // Eyes when the figure looks towards the camera, so the way it faces reads at a glance.
            const Vector3 forward = (pose.rotation * Vector3::Forward()).Normalized();
            const Vector3 toCamera = (view.Position() - head).Normalized();
            if (Vector3::Dot(forward, toCamera) > 0.2f) {
                const Vector3 right = Vector3::Cross(up, forward).Normalized();
                for (float side : {-1.0f, 1.0f}) {
                    const Vector3 eye = head + forward * (headRadius * 0.8f) +
                                        right * (side * headRadius * 0.38f) + up * (headRadius * 0.12f);
                    const Vector3 ce = view.ToCameraSpace(eye);
                    if (ce.z < view.NearClip()) continue;
                    const float eyePpu = view.PixelsPerUnit(ce.z);
                    const Vector2 se = view.CameraToScreen(ce, eyePpu);
                    const float re = headRadius * 0.2f * eyePpu;
                    PushCircle(se, re, Color::White(), depth);
                    PushCircle(se, re * 0.55f, Color{0.1f, 0.1f, 0.16f, 1}, depth);
                }
            }
        }
    }
    EndItem(view);
}

template <typename ToScreen>
void RenderList::PushSpritePart(const SpritePart& part, float grow, Color color, float pixelsPerUnit,
                                const ToScreen& toScreen, float depth) {
    if (color.a <= 0) return;
    const float hx = std::fabs(part.size.x) * 0.5f + grow;
    const float hy = std::fabs(part.size.y) * 0.5f + grow;
    if (part.shape == SpritePartShape::Text) {
        if (grow > 0 || part.text.empty()) return;
        const float px = std::fabs(part.size.y) * pixelsPerUnit;
        if (px < 3) return;
        TextPrim& t = PushText(toScreen(part.center), px, color, depth);
        t.text = part.text;
        t.bold = true;
        t.outline = Color::Clear();
        return;
    }
    if (part.shape == SpritePartShape::Ellipse && std::fabs(hx - hy) < 1e-4f) {
        PushCircle(toScreen(part.center), hx * pixelsPerUnit, color, depth);
        return;
    }
    if (part.shape == SpritePartShape::Polygon && part.points.size() < 3) return;
    outline_.clear();
    AppendSpritePartOutline(part, grow, pixelsPerUnit, outline_);
    for (Vector2& p : outline_) p = toScreen(p);
    PushPolygon(color, depth, outline_.data(), outline_.size(), true);
}

void RenderList::AddSprite(const ViewProjection& view, const VectorSprite& sprite) {
    const Transform* t = sprite.GetTransform();
    const Vector3 origin = t->GetPosition();
    const Vector3 c = view.ToCameraSpace(origin);
    if (sprite.GetShadowRadius() > 0)
        AddShadow(view, sprite.GetSortingOrder(), origin, sprite.GetShadowRadius());
    if (c.z < view.NearClip() || c.z > view.FarClip() || sprite.Parts().empty()) return;
    const Vector3 scale = t->GetLossyScale();
    // Mirrored when the object's x axis runs to the camera's left.
    const Vector3 axis = view.ToCameraSpace(t->TransformPoint(Vector3::Right())) - c;
    const float mirror = axis.x < 0 ? -1.0f : 1.0f;
    const float ppu = view.PixelsPerUnit(c.z);
    const float kx = std::fabs(scale.x) * ppu, ky = std::fabs(scale.y) * ppu;
    const Vector2 at = view.CameraToScreen(c, ppu);
    const float turn = sprite.GetRotation() * Mathf::Deg2Rad;
    const float cs = std::cos(turn), sn = std::sin(turn);
    auto toScreen = [&](Vector2 p) {
        const Vector2 q{p.x * cs - p.y * sn, p.x * sn + p.y * cs};
        return at + Vector2{mirror * q.x * kx, q.y * ky};
    };
    const float partPixels = std::max(kx, ky);
    BeginItem(sprite.GetSortingOrder(), Pass::Standing, 0, c.z);
    const float outlineWidth = sprite.GetOutlineWidth();
    if (outlineWidth > 0)
        for (const SpritePart& part : sprite.Parts())
            if (part.visible && part.outlined && part.color.a > 0)
                PushSpritePart(part, outlineWidth,
                               Color{sprite.GetOutlineColor().r, sprite.GetOutlineColor().g,
                                     sprite.GetOutlineColor().b, sprite.GetOutlineColor().a * part.color.a},
                               partPixels, toScreen, c.z);
    for (const SpritePart& part : sprite.Parts())
        if (part.visible) PushSpritePart(part, 0, part.color, partPixels, toScreen, c.z);
    EndItem(view);
}

void RenderList::AddLine(const ViewProjection& view, const LineRenderer& line) {
    if (!line.IsVisible()) return;
    const WorldPose pose = WorldPose::Of(line.GetTransform());
    std::vector<Vector3>& cam = lineScratch_;
    cam.clear();
    for (const Vector3& p : line.GetPositions())
        cam.push_back(view.ToCameraSpace(line.GetUseWorldSpace() ? p : pose.TransformPoint(p)));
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
        const float ppuA = view.PixelsPerUnit(a.z), ppuB = view.PixelsPerUnit(b.z);
        const float wa = Mathf::LerpUnclamped(line.GetStartWidth(), line.GetEndWidth(), ta) * ppuA;
        const float wb = Mathf::LerpUnclamped(line.GetStartWidth(), line.GetEndWidth(), tb) * ppuB;
        const Vector2 sa = view.CameraToScreen(a, ppuA), sb = view.CameraToScreen(b, ppuB);
        Vector2 d = sb - sa;
        const float len = d.Magnitude();
        if (len < 1e-3f) continue;
        d = d / len;
        const Vector2 n{-d.y, d.x};
        // Each segment a band facing the camera; a disc at the joint hides the seam.
        const Color color = Color::LerpUnclamped(line.GetStartColor(), line.GetEndColor(), (ta + tb) * 0.5f);
        if (color.a > 0) {
            const std::array<Vector2, 4> band{sa - n * (wa * 0.5f), sb - n * (wb * 0.5f),
                                              sb + n * (wb * 0.5f), sa + n * (wa * 0.5f)};
            PushPolygon(color, depth, band.data(), band.size(), true);
        }
        if (i + 1 < segments) PushCircle(sb, wb * 0.5f, color, depth);
    }
    EndItem(view);
}

void RenderList::AddParticles(const ViewProjection& view, const ParticleSystem& system) {
    if (system.ParticleCount() == 0) return;
    const WorldPose pose = WorldPose::Of(system.GetTransform());
    std::vector<Sprite>& sprites = spriteScratch_;
    sprites.clear();
    float depth = 0;
    for (const Particle& p : system.Particles()) {
        const Vector3 c = view.ToCameraSpace(pose.TransformPoint(p.position));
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
        const float ppu = view.PixelsPerUnit(s.cam.z);
        const Vector2 p = view.CameraToScreen(s.cam, ppu);
        const float r = s.size * 0.5f * ppu;
        PushCircle(p, r, Color{s.color.r, s.color.g, s.color.b, s.color.a * 0.35f}, s.cam.z);
        PushCircle(p, r * 0.6f, s.color, s.cam.z);
    }
    EndItem(view);
}

void RenderList::AddText(const ViewProjection& view, const TextMesh& text) {
    if (text.GetText().empty() || text.GetColor().a <= 0) return;
    const WorldPose pose = WorldPose::Of(text.GetTransform());
    const Vector3 c = view.ToCameraSpace(pose.position);
    if (c.z < view.NearClip() || c.z > view.FarClip()) return;
    const float ppu = view.PixelsPerUnit(c.z);
    const float px = text.GetCharacterSize() * std::fabs(pose.scale.y) * ppu;
    if (px < 3) return;  // too small to read
    BeginItem(text.GetSortingOrder(), Pass::Standing, 0, c.z - kTextDepthBias);
    TextPrim& t = PushText(view.CameraToScreen(c, ppu), px, text.GetColor(), c.z);
    t.text = text.GetText();
    t.bold = text.IsBold();
    t.outline = text.GetOutlineColor();
    EndItem(view);
}

void RenderList::AddSprite(const ViewProjection& view, const SpriteRenderer& sprite) {
    const Color color = sprite.GetColor();
    if (color.a <= 0) return;
    const WorldPose pose = WorldPose::Of(sprite.GetTransform());
    const Vector2 h = sprite.GetSize() * 0.5f;
    std::array<Vector3, 4> world;
    static constexpr std::array<std::array<float, 2>, 4> kSigns{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (size_t k = 0; k < 4; ++k)
        world[k] = pose.TransformPoint(Vector3{h.x * kSigns[k][0], h.y * kSigns[k][1], 0});
    const Vector3 c = view.ToCameraSpace(pose.position);
    if (c.z < view.NearClip() || c.z > view.FarClip()) return;
    BeginItem(sprite.GetSortingOrder(), Pass::Standing, 0, c.z);
    PushProjected(view, world.data(), world.size(), color, c.z);
    // The caption reads in white on the picture and fades with it.
    const float px = 2 * h.y * std::fabs(pose.scale.y) * view.PixelsPerUnit(c.z) * 0.2f;
    const std::string& caption = sprite.GetCaption().empty() ? sprite.GetSprite() : sprite.GetCaption();
    if (!caption.empty() && px >= 3) {
        TextPrim& t = PushText(view.CameraToScreen(c), px, Color{1, 1, 1, color.a}, c.z - kTextDepthBias);
        t.text = caption;
        t.bold = true;
        t.outline = Color{0.1f, 0.1f, 0.18f, 0.85f * color.a};
    }
    EndItem(view);
}

}  // namespace engine
