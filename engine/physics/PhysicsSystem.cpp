#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/WorldPose.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WideLanes.h"
#if defined(MB_WIDE_LANES)
#include <immintrin.h>
#endif

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

bool LayerInMask(int layer, int mask) {
    return ValidLayer(layer) && ((static_cast<uint32_t>(mask) >> static_cast<uint32_t>(layer)) & 1u) != 0;
}

// A direction on the ground plane picked from the pair, for bodies whose centres coincide: each
// pair gets its own, so a pile spawned on one spot spreads out instead of moving as one.
Vector3 FallbackNormal(uint64_t first, uint64_t second) {
    static const std::array<Vector3, 16> directions = [] {
        std::array<Vector3, 16> d{};
        for (size_t i = 0; i < d.size(); ++i) {
            const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(d.size());
            d[i] = {std::cos(angle), 0, std::sin(angle)};
        }
        return d;
    }();
    const uint64_t h = first * 0x9E3779B97F4A7C15ull + second * 0xC2B2AE3D27D4EB4Full;
    return directions[(h >> 60) & 15u];
}

// A ray prepared for slab tests against many world boxes (boundaries included). An axis the ray
// runs parallel to gets a huge inverse: the slab then either holds the whole ray or none of it.
struct RayProbe {
    Vector3 origin;
    Vector3 inverse;

    explicit RayProbe(const Ray& ray) : origin(ray.origin) {
        auto inv = [](float d) { return std::fabs(d) < 1e-12f ? (d < 0 ? -1e30f : 1e30f) : 1.0f / d; };
        inverse = {inv(ray.direction.x), inv(ray.direction.y), inv(ray.direction.z)};
    }

    static void Clip(float lo, float hi, float o, float inv, float& tmin, float& tmax) {
        float t1 = (lo - o) * inv, t2 = (hi - o) * inv;
        if (t1 > t2) std::swap(t1, t2);
        tmin = t1 > tmin ? t1 : tmin;
        tmax = t2 < tmax ? t2 : tmax;
    }

    bool Meets(const Vector3& lo, const Vector3& hi, float maxDistance) const {
        float tmin = 0, tmax = maxDistance;
        Clip(lo.x, hi.x, origin.x, inverse.x, tmin, tmax);
        Clip(lo.y, hi.y, origin.y, inverse.y, tmin, tmax);
        Clip(lo.z, hi.z, origin.z, inverse.z, tmin, tmax);
        return tmin <= tmax;
    }
};

// The top bits of the product: they depend on every bit of the key, so pairs sharing one collider
// (the same low half) still spread over the table.
size_t TableSlot(uint64_t key, int bits) {
    return bits == 0 ? 0 : static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

Vector3 WithoutFrozen(Vector3 v, RigidbodyConstraints c) {
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionX)) v.x = 0;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionY)) v.y = 0;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionZ)) v.z = 0;
    return v;
}

using Lanes = float __attribute__((vector_size(16)));
using Mask = int __attribute__((vector_size(16)));

Lanes ToLanes(Vector3 v) {
    return Lanes{v.x, v.y, v.z, 0.0f};
}
Vector3 FromLanes(Lanes l) {
    return {l[0], l[1], l[2]};
}
Lanes Splat(float s) {
    return Lanes{s, s, s, s};
}

// The x, y and z lanes of four slots' vectors, each as one vector of four. Slots are given as byte
// offsets into arrays of x, z pairs (8 bytes a slot); a slot's full vector is at twice the offset,
// which the addressing scales for free.
struct Axes {
    Lanes x, y, z;
};
const Lanes& At(const Lanes* v, int offset) {
    return *reinterpret_cast<const Lanes*>(reinterpret_cast<const char*>(v) + 2 * static_cast<ptrdiff_t>(offset));
}
Lanes& At(Lanes* v, int offset) {
    return *reinterpret_cast<Lanes*>(reinterpret_cast<char*>(v) + 2 * static_cast<ptrdiff_t>(offset));
}
// Four vectors of four side by side: lane i of the result's j-th vector is lane j of the i-th.
std::array<Lanes, 4> Transpose(Lanes v0, Lanes v1, Lanes v2, Lanes v3) {
    const Lanes xy01 = __builtin_shufflevector(v0, v1, 0, 4, 1, 5);
    const Lanes xy23 = __builtin_shufflevector(v2, v3, 0, 4, 1, 5);
    const Lanes zw01 = __builtin_shufflevector(v0, v1, 2, 6, 3, 7);
    const Lanes zw23 = __builtin_shufflevector(v2, v3, 2, 6, 3, 7);
    return {__builtin_shufflevector(xy01, xy23, 0, 1, 4, 5), __builtin_shufflevector(xy01, xy23, 2, 3, 6, 7),
            __builtin_shufflevector(zw01, zw23, 0, 1, 4, 5), __builtin_shufflevector(zw01, zw23, 2, 3, 6, 7)};
}
// Written out rather than through Transpose: the passes' code comes out shorter.
Axes Gather(const Lanes* v, const int (&slot)[4]) {
    const Lanes v0 = At(v, slot[0]), v1 = At(v, slot[1]), v2 = At(v, slot[2]), v3 = At(v, slot[3]);
    const Lanes xy01 = __builtin_shufflevector(v0, v1, 0, 4, 1, 5);
    const Lanes xy23 = __builtin_shufflevector(v2, v3, 0, 4, 1, 5);
    const Lanes zw01 = __builtin_shufflevector(v0, v1, 2, 6, 3, 7);
    const Lanes zw23 = __builtin_shufflevector(v2, v3, 2, 6, 3, 7);
    return {__builtin_shufflevector(xy01, xy23, 0, 1, 4, 5), __builtin_shufflevector(xy01, xy23, 2, 3, 6, 7),
            __builtin_shufflevector(zw01, zw23, 0, 1, 4, 5)};
}
// Back into the four slots' vectors (their fourth lane zero).
void Scatter(Lanes* v, const int (&slot)[4], const Axes& a) {
    const Lanes zero{};
    const Lanes xy01 = __builtin_shufflevector(a.x, a.y, 0, 4, 1, 5);
    const Lanes xy23 = __builtin_shufflevector(a.x, a.y, 2, 6, 3, 7);
    const Lanes z01 = __builtin_shufflevector(a.z, zero, 0, 4, 1, 5);
    const Lanes z23 = __builtin_shufflevector(a.z, zero, 2, 6, 3, 7);
    At(v, slot[0]) = __builtin_shufflevector(xy01, z01, 0, 1, 4, 5);
    At(v, slot[1]) = __builtin_shufflevector(xy01, z01, 2, 3, 6, 7);
    At(v, slot[2]) = __builtin_shufflevector(xy23, z23, 0, 1, 4, 5);
    At(v, slot[3]) = __builtin_shufflevector(xy23, z23, 2, 3, 6, 7);
}
// A quad's slots read into locals once: the passes' stores of speeds and shifts could otherwise be the
// slots' own, and the compiler would read them again after each.
struct QuadSlots {
    int a[4];
    int b[4];
};
template <typename Quad>
QuadSlots SlotsOf(const Quad& q) {
    return {{q.slotA[0], q.slotA[1], q.slotA[2], q.slotA[3]},
            {q.slotB[0], q.slotB[1], q.slotB[2], q.slotB[3]}};
}
// The flat form: x and z only, for steps in which no row pushes along y.
using Half = float __attribute__((vector_size(8)));
Axes Gather(const PhysicsSystem::FlatPair* v, const int (&slot)[4]) {
    const char* base = reinterpret_cast<const char*>(v);
    Half h0, h1, h2, h3;
    std::memcpy(&h0, base + slot[0], sizeof h0);
    std::memcpy(&h1, base + slot[1], sizeof h1);
    std::memcpy(&h2, base + slot[2], sizeof h2);
    std::memcpy(&h3, base + slot[3], sizeof h3);
    const Lanes lo = __builtin_shufflevector(h0, h1, 0, 1, 2, 3), hi = __builtin_shufflevector(h2, h3, 0, 1, 2, 3);
    return {__builtin_shufflevector(lo, hi, 0, 2, 4, 6), Lanes{}, __builtin_shufflevector(lo, hi, 1, 3, 5, 7)};
}
void Scatter(PhysicsSystem::FlatPair* v, const int (&slot)[4], const Axes& a) {
    char* base = reinterpret_cast<char*>(v);
    const Lanes lo = __builtin_shufflevector(a.x, a.z, 0, 4, 1, 5), hi = __builtin_shufflevector(a.x, a.z, 2, 6, 3, 7);
    const Half h0 = __builtin_shufflevector(lo, lo, 0, 1), h1 = __builtin_shufflevector(lo, lo, 2, 3);
    const Half h2 = __builtin_shufflevector(hi, hi, 0, 1), h3 = __builtin_shufflevector(hi, hi, 2, 3);
    std::memcpy(base + slot[0], &h0, sizeof h0);
    std::memcpy(base + slot[1], &h1, sizeof h1);
    std::memcpy(base + slot[2], &h2, sizeof h2);
    std::memcpy(base + slot[3], &h3, sizeof h3);
}
template <typename Motion>
constexpr bool kFlat = std::is_same_v<Motion, PhysicsSystem::FlatPair>;

// In the order Vector3::Dot adds, so each lane is the same float.
Lanes DotAxes(const Axes& a, Lanes x, Lanes y, Lanes z) {
    return a.x * x + a.y * y + a.z * z;
}
Lanes Select(Mask m, Lanes a, Lanes b) {
    return m ? a : b;
}
// The same along a row's normal. In the flat form the y term, a zero (a +0 difference times a finite
// normal), is left out: that may only turn a zero sum's sign, and the passes never tell the two zeros
// apart (a zero closing speed is taken from the allowed one, which is +0 or below zero; a zero depth
// is never deeper than the slop).
template <typename Motion>
Lanes Along(const Axes& a, Lanes x, Lanes y, Lanes z) {
    if constexpr (kFlat<Motion>)
        return a.x * x + a.z * z;
    else
        return DotAxes(a, x, y, z);
}

// Two upright capsules side by side, as WorldShape::Penetration works it out (same float operations,
// so the same result), without the general shape code. False with degenerate set when the axes
// coincide: the general code then picks the direction.
template <typename Shape>
bool UprightPenetration(const Shape& a, const Shape& b, float margin, Vector3& normal, float& depth,
                        bool& degenerate) {
    if (a.min.x - margin > b.max.x || a.max.x + margin < b.min.x || a.min.y - margin > b.max.y ||
        a.max.y + margin < b.min.y || a.min.z - margin > b.max.z || a.max.z + margin < b.min.z)
        return false;
    if (!(a.lo <= b.hi && b.lo <= a.hi)) {
        degenerate = true;  // not side by side: the general code
        return false;
    }
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float dist2 = dx * dx + dz * dz;
    const float rsum = a.radius + b.radius + margin;
    if (dist2 >= rsum * rsum) return false;
    const float dist = std::sqrt(dist2);
    if (!(dist > 1e-6f)) {
        degenerate = true;
        return false;
    }
    normal = {dx / dist, 0.0f, dz / dist};
    depth = rsum - dist;
    return depth > 0;
}

// Four lanes of 32-bit integers, for the masks and bit sets of the four-pair test.
using Bits = uint32_t __attribute__((vector_size(16)));

// The circle test of four pairs of upright capsules side by side, each lane making the float
// operations of the one-pair test in FindSolidContacts (so the same results). A lane is taken when
// the pair passes every check before the circle test there and its centres are apart; the others
// are left to the one-pair code.
template <bool kOneLayer, typename Entry, typename Out>
void CircleTest(const Entry* circles, const std::pair<int, int>* pairs, Out& out) {
    auto row = [](const Entry& e, size_t r) {
        Lanes v;
        std::memcpy(&v, reinterpret_cast<const char*>(&e) + r * sizeof(Lanes), sizeof(Lanes));
        return v;
    };
    // Rows of four records into their four fields.
    auto turn = [](Lanes r0, Lanes r1, Lanes r2, Lanes r3, Lanes& f0, Lanes& f1, Lanes& f2, Lanes& f3) {
        const Lanes lo01 = __builtin_shufflevector(r0, r1, 0, 4, 1, 5);
        const Lanes lo23 = __builtin_shufflevector(r2, r3, 0, 4, 1, 5);
        const Lanes hi01 = __builtin_shufflevector(r0, r1, 2, 6, 3, 7);
        const Lanes hi23 = __builtin_shufflevector(r2, r3, 2, 6, 3, 7);
        f0 = __builtin_shufflevector(lo01, lo23, 0, 1, 4, 5);
        f1 = __builtin_shufflevector(lo01, lo23, 2, 3, 6, 7);
        f2 = __builtin_shufflevector(hi01, hi23, 0, 1, 4, 5);
        f3 = __builtin_shufflevector(hi01, hi23, 2, 3, 6, 7);
    };
    const Entry* sa[4] = {&circles[pairs[0].first], &circles[pairs[1].first], &circles[pairs[2].first],
                          &circles[pairs[3].first]};
    const Entry* sb[4] = {&circles[pairs[0].second], &circles[pairs[1].second], &circles[pairs[2].second],
                          &circles[pairs[3].second]};
    // Field by field in the order they are used, so few lanes are live at a time: first the owners
    // and layers (the last row's first two fields, the middle row's last).
    auto lastRow = [row](const Entry* const(&e)[4], Bits& layerBit, Bits& collides) {
        const Lanes lo01 = __builtin_shufflevector(row(*e[0], 2), row(*e[1], 2), 0, 4, 1, 5);
        const Lanes lo23 = __builtin_shufflevector(row(*e[2], 2), row(*e[3], 2), 0, 4, 1, 5);
        layerBit = reinterpret_cast<Bits>(__builtin_shufflevector(lo01, lo23, 0, 1, 4, 5));
        collides = reinterpret_cast<Bits>(__builtin_shufflevector(lo01, lo23, 2, 3, 6, 7));
    };
    auto middleRow = [row, turn](const Entry* const(&e)[4], Lanes& radius, Lanes& gx, Lanes& gz,
                                 Bits& owner) {
        Lanes o;
        turn(row(*e[0], 1), row(*e[1], 1), row(*e[2], 1), row(*e[3], 1), radius, gx, gz, o);
        owner = reinterpret_cast<Bits>(o);
    };
    auto firstRow = [row, turn](const Entry* const(&e)[4], Lanes& x, Lanes& z, Lanes& lo, Lanes& hi) {
        turn(row(*e[0], 0), row(*e[1], 0), row(*e[2], 0), row(*e[3], 0), x, z, lo, hi);
    };
    const Bits zero{0, 0, 0, 0};
    Mask checked = ~Mask{};
    if constexpr (!kOneLayer) {
        Bits aLayer, aCollides, bLayer, bCollides;
        lastRow(sa, aLayer, aCollides);
        lastRow(sb, bLayer, bCollides);
        checked = (aCollides & bLayer) != zero;
    }
    Lanes aRadius, aGx, aGz, bRadius, bGx, bGz;
    {
        Bits aOwner, bOwner;
        middleRow(sa, aRadius, aGx, aGz, aOwner);
        middleRow(sb, bRadius, bGx, bGz, bOwner);
        // Owners by the hash above the lowest bit, which tells whether the body gives way at all.
        checked = (((aOwner ^ bOwner) >> 1) != zero) & (((aOwner | bOwner) & 1) != zero) & checked;
    }
    Lanes dx, dz;
    {
        Lanes ax, az, alo, ahi, bx, bz, blo, bhi;
        firstRow(sa, ax, az, alo, ahi);
        firstRow(sb, bx, bz, blo, bhi);
        checked = checked & (alo <= bhi) & (blo <= ahi);
        dx = bx - ax;
        dz = bz - az;
    }
    const Lanes dist2 = dx * dx + dz * dz;
    const Lanes rsum = aRadius + bRadius + Splat(PhysicsSystem::kSpeculativeMargin);
#if defined(__SSE2__)
    const Lanes dist = _mm_sqrt_ps(dist2);
#else
    const Lanes dist{std::sqrt(dist2[0]), std::sqrt(dist2[1]), std::sqrt(dist2[2]), std::sqrt(dist2[3])};
#endif
    const Mask inReach = dist2 < rsum * rsum;
    const Mask apart = dist > Splat(1e-6f);
    const Lanes across = apart ? dist : Splat(1.0f);
    const Lanes nx = dx / across, nz = dz / across;
    const Lanes depth = rsum - dist;
    // How easily the pair gives way along the normal, as Give adds it up: with held axes as 0 or 1
    // and a finite weight, (n * free) * weight is n * (free * weight) to the bit, and the upward
    // terms (normal 0) add zeros, which cannot carry the sum past the threshold.
    const Lanes give = (nx * (nx * aGx) + nz * (nz * aGz)) + (nx * (nx * bGx) + nz * (nz * bGz));
    // Centres on one spot go to the one-pair code, which hands them to the general shape code.
    const Mask taken = checked & (apart | ~inReach);
    const Mask pass = inReach & apart & (depth > Splat(0.0f)) & (give > Splat(1e-9f));
    // Each lane's normal and depth as they lie at the start of a contact record.
    turn(nx, Splat(0.0f), nz, depth, out.head[0], out.head[1], out.head[2], out.head[3]);
#if defined(__SSE2__)
    out.taken = _mm_movemask_ps(reinterpret_cast<__m128>(taken));
    out.pass = _mm_movemask_ps(reinterpret_cast<__m128>(pass));
#else
    out.taken = 0;
    out.pass = 0;
    for (int k = 0; k < 4; ++k) {
        out.taken |= (taken[k] & 1) << k;
        out.pass |= (pass[k] & 1) << k;
    }
#endif
}

// A parent's placement read once for the many bodies under it (a crowd): the local position that
// puts a child at a world position, as Transform::SetPosition finds it. Good while neither the parent
// nor one above it moves.
class ParentPlacement {
public:
    Vector3 ToLocal(const Transform* parent, Vector3 world) {
        if (parent != parent_) {
            parent_ = parent;
            placement_ = parent->GetInversePlacement();
        }
        return placement_.ToLocal(world);
    }
    // The transform just moved: a parent it is, or stands above, is read again.
    void Moved(const Transform* moved) {
        if (moved->GetChildCount() == 0) return;
        for (const Transform* t = parent_; t; t = t->GetParent())
            if (t == moved) parent_ = nullptr;
    }

private:
    const Transform* parent_ = nullptr;
    Transform::InversePlacement placement_;
};

#if defined(MB_WIDE_LANES)
// The wide form of CircleTest: sixteen pairs (four blocks) at a time, each 128-bit part of a register
// holding one block's four pairs, so every shuffle stays within its part and every lane makes
// CircleTest's float operations in its order (no fused multiply-adds, which would round once).
#if defined(__clang__)
#define MB_WIDE_TARGET __attribute__((target("avx512f")))
#define MB_NO_FUSED_MULTIPLY_ADD _Pragma("clang fp contract(off)")
#else
#define MB_WIDE_TARGET __attribute__((target("avx512f"), optimize("fp-contract=off")))
#define MB_NO_FUSED_MULTIPLY_ADD
#endif
// Some of the compiler's wide intrinsics start from an undefined register, which it then warns of.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// Four vectors of four records' rows into four of their fields, in each 128-bit part.
MB_WIDE_TARGET inline void TurnWide(__m512 r0, __m512 r1, __m512 r2, __m512 r3, __m512& f0, __m512& f1,
                                    __m512& f2, __m512& f3) {
    const __m512 lo01 = _mm512_unpacklo_ps(r0, r1), lo23 = _mm512_unpacklo_ps(r2, r3);
    const __m512 hi01 = _mm512_unpackhi_ps(r0, r1), hi23 = _mm512_unpackhi_ps(r2, r3);
    f0 = _mm512_shuffle_ps(lo01, lo23, _MM_SHUFFLE(1, 0, 1, 0));
    f1 = _mm512_shuffle_ps(lo01, lo23, _MM_SHUFFLE(3, 2, 3, 2));
    f2 = _mm512_shuffle_ps(hi01, hi23, _MM_SHUFFLE(1, 0, 1, 0));
    f3 = _mm512_shuffle_ps(hi01, hi23, _MM_SHUFFLE(3, 2, 3, 2));
}

// Row r (16 bytes) of the sixteen pairs' records on one side as its four fields, lane p of each the
// field of pair p.
template <bool second, typename Entry>
MB_WIDE_TARGET inline void RowWide(const Entry* circles, const std::pair<int, int>* pairs, size_t r,
                                   __m512& f0, __m512& f1, __m512& f2, __m512& f3) {
    const char* row = reinterpret_cast<const char*>(circles) + r * sizeof(__m128);
    auto at = [row, pairs](size_t i) {
        const int entry = second ? pairs[i].second : pairs[i].first;
        return reinterpret_cast<const float*>(row + static_cast<size_t>(entry) * sizeof(Entry));
    };
    // Part q of rows[k] holds record 4q + k, so that the turn puts record p in lane p.
    __m512 rows[4];
    for (size_t k = 0; k < 4; ++k) {
        __m512 v = _mm512_castps128_ps512(_mm_loadu_ps(at(k)));
        v = _mm512_insertf32x4(v, _mm_loadu_ps(at(4 + k)), 1);
        v = _mm512_insertf32x4(v, _mm_loadu_ps(at(8 + k)), 2);
        rows[k] = _mm512_insertf32x4(v, _mm_loadu_ps(at(12 + k)), 3);
    }
    TurnWide(rows[0], rows[1], rows[2], rows[3], f0, f1, f2, f3);
}

// One side's share of the give, as CircleTest adds it.
MB_WIDE_TARGET inline __m512 GiveWide(__m512 nx, __m512 nz, __m512 gx, __m512 gz) {
    MB_NO_FUSED_MULTIPLY_ADD
    return _mm512_add_ps(_mm512_mul_ps(nx, _mm512_mul_ps(nx, gx)), _mm512_mul_ps(nz, _mm512_mul_ps(nz, gz)));
}

template <int part, typename Out>
MB_WIDE_TARGET inline void StoreHeads(const __m512 (&head)[4], __mmask16 taken, __mmask16 pass, Out& out) {
    for (size_t j = 0; j < 4; ++j)
        _mm_storeu_ps(reinterpret_cast<float*>(&out.head[j]), _mm512_extractf32x4_ps(head[j], part));
    out.taken = (taken >> (4 * part)) & 15;
    out.pass = (pass >> (4 * part)) & 15;
}

template <bool kOneLayer, typename Entry, typename Out>
MB_WIDE_TARGET void CircleTestWide(const Entry* circles, const std::pair<int, int>* pairs, Out* out) {
    MB_NO_FUSED_MULTIPLY_ADD
    __mmask16 checked = 0xFFFF;
    if constexpr (!kOneLayer) {
        __m512 aLayer, aCollides, bLayer, bCollides, unused;
        RowWide<false>(circles, pairs, 2, aLayer, aCollides, unused, unused);
        RowWide<true>(circles, pairs, 2, bLayer, bCollides, unused, unused);
        checked = _mm512_test_epi32_mask(_mm512_castps_si512(aCollides), _mm512_castps_si512(bLayer));
    }
    __m512 aRadius, aGx, aGz, bRadius, bGx, bGz;
    {
        __m512 aOwner, bOwner;
        RowWide<false>(circles, pairs, 1, aRadius, aGx, aGz, aOwner);
        RowWide<true>(circles, pairs, 1, bRadius, bGx, bGz, bOwner);
        const __m512i a = _mm512_castps_si512(aOwner), b = _mm512_castps_si512(bOwner);
        const __m512i apart = _mm512_srli_epi32(_mm512_xor_si512(a, b), 1);
        const __m512i gives = _mm512_or_si512(a, b);
        checked &= _mm512_test_epi32_mask(apart, apart) & _mm512_test_epi32_mask(gives, _mm512_set1_epi32(1));
    }
    __m512 dx, dz;
    {
        __m512 ax, az, alo, ahi, bx, bz, blo, bhi;
        RowWide<false>(circles, pairs, 0, ax, az, alo, ahi);
        RowWide<true>(circles, pairs, 0, bx, bz, blo, bhi);
        checked &= _mm512_cmp_ps_mask(alo, bhi, _CMP_LE_OQ) & _mm512_cmp_ps_mask(blo, ahi, _CMP_LE_OQ);
        dx = _mm512_sub_ps(bx, ax);
        dz = _mm512_sub_ps(bz, az);
    }
    const __m512 dist2 = _mm512_add_ps(_mm512_mul_ps(dx, dx), _mm512_mul_ps(dz, dz));
    const __m512 rsum =
        _mm512_add_ps(_mm512_add_ps(aRadius, bRadius), _mm512_set1_ps(PhysicsSystem::kSpeculativeMargin));
    const __m512 dist = _mm512_sqrt_ps(dist2);
    const __mmask16 inReach = _mm512_cmp_ps_mask(dist2, _mm512_mul_ps(rsum, rsum), _CMP_LT_OQ);
    const __mmask16 apart = _mm512_cmp_ps_mask(dist, _mm512_set1_ps(1e-6f), _CMP_GT_OQ);
    const __m512 across = _mm512_mask_blend_ps(apart, _mm512_set1_ps(1.0f), dist);
    const __m512 nx = _mm512_div_ps(dx, across), nz = _mm512_div_ps(dz, across);
    const __m512 depth = _mm512_sub_ps(rsum, dist);
    const __m512 give = _mm512_add_ps(GiveWide(nx, nz, aGx, aGz), GiveWide(nx, nz, bGx, bGz));
    const __mmask16 taken = checked & (apart | static_cast<__mmask16>(~inReach));
    const __mmask16 pass = inReach & apart & _mm512_cmp_ps_mask(depth, _mm512_setzero_ps(), _CMP_GT_OQ) &
                           _mm512_cmp_ps_mask(give, _mm512_set1_ps(1e-9f), _CMP_GT_OQ);
    // Part q of head[j] is the contact head of pair 4q + j.
    __m512 head[4];
    TurnWide(nx, _mm512_setzero_ps(), nz, depth, head[0], head[1], head[2], head[3]);
    StoreHeads<0>(head, taken, pass, out[0]);
    StoreHeads<1>(head, taken, pass, out[1]);
    StoreHeads<2>(head, taken, pass, out[2]);
    StoreHeads<3>(head, taken, pass, out[3]);
}
#pragma GCC diagnostic pop
#endif

bool ObjectGone(const Collider* c) {
    return !IsLive(c) || !c->GetGameObject() || c->GetGameObject()->IsPendingDestroy();
}

enum class Hook { Enter, Stay, Exit };

// Sends one contact to the enabled components of the object; false once the object or its
// collider has left play, or the other collider has (for enter and stay) or is gone (for exit).
bool SendToObject(GameObject* go, Collider* self, Collider* other, Hook hook) {
    const auto& components = go->Components();
    const size_t count = components.size();
    const uint8_t hookBit = hook == Hook::Enter  ? Component::kTriggerEnterHook
                            : hook == Hook::Stay ? Component::kTriggerStayHook
                                                 : Component::kTriggerExitHook;
    // Only a call can change what the checks see, so they are made again after each call.
    bool checked = false;
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        if (!checked) {
            if (!self->IsInPlay() || !go->ActiveInHierarchy() || go->IsPendingDestroy()) return false;
            if (hook == Hook::Exit ? ObjectGone(other) : !other->IsInPlay()) return false;
            checked = true;
        }
        Component* c = components[i].get();
        // A hook the component's class leaves empty does nothing: not called again.
        if (!c || (c->UnhandledTriggerHooks() & hookBit) || !c->IsActiveAndEnabled()) continue;
        checked = false;
        switch (hook) {
            case Hook::Enter:
                GuardedCall(c, "OnTriggerEnter", [c, other] { c->OnTriggerEnter(other); });
                break;
            case Hook::Stay:
                GuardedCall(c, "OnTriggerStay", [c, other] { c->OnTriggerStay(other); });
                break;
            case Hook::Exit:
                GuardedCall(c, "OnTriggerExit", [c, other] { c->OnTriggerExit(other); });
                break;
        }
    }
    return true;
}

// To the collider's object and, when the collider sits on a child of its body, to the body's
// object too. Returns whether the receiver was in play to take it.
bool Send(Collider* self, Collider* other, Hook hook) {
    if (!self->IsInPlay()) return false;
    if (hook == Hook::Exit ? ObjectGone(other) : !other->IsInPlay()) return false;
    GameObject* go = self->GetGameObject();
    Rigidbody* body = self->GetAttachedRigidbody();
    if (!SendToObject(go, self, other, hook)) return true;
    if (body && body->GetGameObject() != go && body->GetGameObject()->ActiveInHierarchy())
        SendToObject(body->GetGameObject(), self, other, hook);
    return true;
}

}  // namespace

PhysicsSystem::PhysicsSystem() = default;

// Colliders and bodies leave in their OnDisable, which the world runs before it drops its systems.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::SetGravity(Vector3 gravity) {
    if (gravity.IsFinite()) gravity_ = gravity;
}

void PhysicsSystem::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    const auto a = static_cast<size_t>(layerA), b = static_cast<size_t>(layerB);
    if (ignore) {
        ignoredLayers_[a] |= 1u << b;
        ignoredLayers_[b] |= 1u << a;
    } else {
        ignoredLayers_[a] &= ~(1u << b);
        ignoredLayers_[b] &= ~(1u << a);
    }
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !LayersCollide(layerA, layerB);
}

bool PhysicsSystem::LayersCollide(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    return ((ignoredLayers_[static_cast<size_t>(layerA)] >> static_cast<uint32_t>(layerB)) & 1u) == 0;
}

// ---- registry ---------------------------------------------------------------------------------

void PhysicsSystem::Add(Collider* collider) {
    if (!collider || collider->registryIndex_ >= 0) return;
    collider->registryIndex_ = static_cast<long>(colliders_.size());
    collider->serial_ = nextSerial_++;
    colliders_.push_back(collider);
    ++Collider::changeStamp_;
}

void PhysicsSystem::Remove(Collider* collider) {
    if (!collider || collider->registryIndex_ < 0) return;
    const auto index = static_cast<size_t>(collider->registryIndex_);
    if (index < colliders_.size() && colliders_[index] == collider) {
        colliders_[index] = colliders_.back();
        colliders_[index]->registryIndex_ = static_cast<long>(index);
        colliders_.pop_back();
    }
    collider->registryIndex_ = -1;
    ++Collider::changeStamp_;
}

void PhysicsSystem::Add(Rigidbody* body) {
    if (!body || body->registryIndex_ >= 0) return;
    body->registryIndex_ = static_cast<long>(bodies_.size());
    bodies_.push_back(body);
}

void PhysicsSystem::Remove(Rigidbody* body) {
    if (!body || body->registryIndex_ < 0) return;
    const auto index = static_cast<size_t>(body->registryIndex_);
    if (index < bodies_.size() && bodies_[index] == body) {
        bodies_[index] = bodies_.back();
        bodies_[index]->registryIndex_ = static_cast<long>(index);
        bodies_.pop_back();
    }
    body->registryIndex_ = -1;
}

// ---- queries ----------------------------------------------------------------------------------

void PhysicsSystem::SyncShapes() {
    if (Transform::LatestVersion() == syncedVersion_ && Collider::ChangeStamp() == syncedChange_) return;
    queryBoxes_.clear();
    for (Collider* c : colliders_) {
        AssertRegistered(c);
        const WorldShape& shape = c->GetWorldShape();
        if (shape.valid) queryBoxes_.push_back({shape.bounds.Min(), shape.bounds.Max(), c});
    }
    syncedVersion_ = Transform::LatestVersion();
    syncedChange_ = Collider::ChangeStamp();
}

bool PhysicsSystem::InQuery(const Collider* c, int layerMask, QueryTriggerInteraction triggers) const {
    if (!c->IsInPlay() || !LayerInMask(c->GetGameObject()->GetLayer(), layerMask)) return false;
    if (!c->IsTrigger()) return true;
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
}

bool PhysicsSystem::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask,
                            QueryTriggerInteraction triggers) {
    if (!ray.origin.IsFinite() || !ray.direction.IsFinite() || ray.direction.SqrMagnitude() < 0.5f)
        return false;
    if (!(maxDistance >= 0)) return false;
    SyncShapes();
    const RayProbe probe(ray);
    bool found = false;
    float best = maxDistance;
    uint64_t bestSerial = 0;
    for (const QueryBox& box : queryBoxes_) {
        if (!probe.Meets(box.min, box.max, best)) continue;
        Collider* c = box.collider;
        if (!InQuery(c, layerMask, triggers)) continue;
        const WorldShape& shape = c->shape_;
        float distance;
        Vector3 normal;
        if (!shape.Raycast(ray, best, distance, normal)) continue;
        if (found && (distance > best || (distance == best && c->serial_ > bestSerial))) continue;
        found = true;
        best = distance;
        bestSerial = c->serial_;
        if (hit) *hit = RaycastHit{c, ray.GetPoint(distance), normal, distance};
    }
    return found;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (!ray.origin.IsFinite() || !ray.direction.IsFinite() || ray.direction.SqrMagnitude() < 0.5f)
        return hits;
    if (!(maxDistance >= 0)) return hits;
    SyncShapes();
    const RayProbe probe(ray);
    for (const QueryBox& box : queryBoxes_) {
        if (!probe.Meets(box.min, box.max, maxDistance)) continue;
        Collider* c = box.collider;
        if (!InQuery(c, layerMask, triggers)) continue;
        const WorldShape& shape = c->shape_;
        float distance;
        Vector3 normal;
        if (shape.Raycast(ray, maxDistance, distance, normal))
            hits.push_back(RaycastHit{c, ray.GetPoint(distance), normal, distance});
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance ||
               (a.distance == b.distance && a.collider->serial_ < b.collider->serial_);
    });
    return hits;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    const WorldShape sphere = WorldShape::Sphere(center, radius);
    if (!sphere.valid) return found;
    SyncShapes();
    const Vector3 lo = sphere.bounds.Min(), hi = sphere.bounds.Max();
    for (const QueryBox& box : queryBoxes_) {
        if (box.min.x > hi.x || box.max.x < lo.x || box.min.y > hi.y || box.max.y < lo.y ||
            box.min.z > hi.z || box.max.z < lo.z)
            continue;
        Collider* c = box.collider;
        if (InQuery(c, layerMask, triggers) && WorldShape::Overlaps(sphere, c->shape_)) found.push_back(c);
    }
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    return found;
}

// ---- character controller ---------------------------------------------------------------------

CollisionFlags PhysicsSystem::MoveController(CharacterController& controller, Vector3 motion) {
    if (!controller.IsInPlay()) return CollisionFlags::None;
    if (!motion.IsFinite()) {
        Log::Warning("CharacterController '" + controller.GetName() +
                     "' was asked to move by a motion that is not a number.");
        return controller.GetCollisionFlags();
    }
    Transform* transform = controller.GetTransform();
    GameObject* self = controller.GetGameObject();
    WorldShape shape = controller.GetWorldShape();
    if (!shape.valid) {
        transform->SetPosition(WorldPose::Of(transform).position + motion);
        return CollisionFlags::None;
    }
    // Touching within the contact offset counts, so a controller resting on the ground stays grounded.
    shape.radius += kContactOffset;
    shape.bounds.Expand(2 * kContactOffset);

    Bounds sweep = shape.bounds;
    Bounds end = shape.bounds;
    end.center += motion;
    sweep.Encapsulate(end);

    SyncShapes();
    const int layer = self->GetLayer();
    std::vector<const WorldShape*> obstacles;
    for (const QueryBox& box : queryBoxes_) {
        const Vector3 lo = sweep.Min(), hi = sweep.Max();
        if (box.min.x > hi.x || box.max.x < lo.x || box.min.y > hi.y || box.max.y < lo.y ||
            box.min.z > hi.z || box.max.z < lo.z)
            continue;
        Collider* c = box.collider;
        if (c == &controller || c->IsTrigger() || !c->IsInPlay() || c->GetGameObject() == self) continue;
        if (Rigidbody* body = c->GetAttachedRigidbody(); body && body->GetGameObject() == self) continue;
        if (!LayersCollide(layer, c->GetGameObject()->GetLayer())) continue;
        obstacles.push_back(&c->shape_);
    }

    const float length = motion.Magnitude();
    const float stepLength = std::fmax(0.5f * (shape.radius - kContactOffset), 1e-3f);
    const int steps = std::clamp(static_cast<int>(std::ceil(length / stepLength)), 1, 32);
    Vector3 step = motion / static_cast<float>(steps);
    Vector3 moved;
    CollisionFlags flags = CollisionFlags::None;
    for (int k = 0; k < steps; ++k) {
        shape.Translate(step);
        moved += step;
        for (int iteration = 0; iteration < 4; ++iteration) {
            bool pushed = false;
            for (const WorldShape* other : obstacles) {
                Vector3 normal;
                float depth;
                if (!WorldShape::Penetration(*other, shape, Vector3::Up(), normal, depth)) continue;
                if (normal.y > 0.5f)
                    flags = flags | CollisionFlags::Below;
                else if (normal.y < -0.5f)
                    flags = flags | CollisionFlags::Above;
                else
                    flags = flags | CollisionFlags::Sides;
                // Slide: what is left of the motion loses its part into the obstacle.
                const float into = Vector3::Dot(step, normal);
                if (into < 0) step -= normal * into;
                const float push = depth - kContactOffset;
                if (push > 0) {
                    shape.Translate(normal * push);
                    moved += normal * push;
                    pushed = true;
                }
            }
            if (!pushed) break;
        }
    }
    const Vector3 target = WorldPose::Of(transform).position + moved;
    if (target.IsFinite()) transform->SetPosition(target);
    return flags;
}

// ---- the step ---------------------------------------------------------------------------------

void PhysicsSystem::FixedStep(float dt) {
    if (!(dt > 0)) return;
    PrepareBodies(dt);
    BuildEntries(dt);
    FindSolidContacts();
    SolveVelocities(dt);
    MoveBodies(dt);
    UpdateTriggers();
}

void PhysicsSystem::PrepareBodies(float dt) {
    const size_t n = bodies_.size();
    bodyStates_.assign(n, BodyState{});
    bodyPoses_.resize(n);
    velocities_.assign(n + 1, Vector3::Zero());
    moves_.assign(n + 1, Vector3::Zero());
    shifts_.assign(n + 1, Vector3::Zero());
    for (size_t i = 0; i < n; ++i) {
        Rigidbody* body = bodies_[i];
        AssertRegistered(body);
        BodyState& state = bodyStates_[i];
        if (!IsLive(body) || body->IsKinematic() || !body->IsActiveAndEnabled()) continue;
        Vector3 v = body->velocity_;
        if (body->useGravity_) v += gravity_ * dt;
        if (body->drag_ > 0) v *= 1.0f / (1.0f + body->drag_ * dt);
        v = WithoutFrozen(v, body->constraints_);
        if (!v.IsFinite()) v = Vector3::Zero();
        state.dynamic = true;
        velocities_[i] = v;
        state.free = WithoutFrozen(Vector3::One(), body->constraints_);
        // A body held on every axis gives way to nothing.
        state.invMass = HasConstraint(body->constraints_, RigidbodyConstraints::FreezePosition)
                            ? 0.0f
                            : 1.0f / body->mass_;
        bodyPoses_[i] = WorldPose::Of(body->GetTransform());
        state.start = bodyPoses_[i].position;
    }
}

void PhysicsSystem::BuildEntries(float dt) {
    entries_.clear();
    narrow_.clear();
    boxes_.clear();
    flags_.clear();
    ranks_.clear();
    const int still = static_cast<int>(bodies_.size());
    // Last step's pushes are looked up once the contacts are known; the rest of the frame has pushed
    // their table out of the cache by then, so it is brought back a few lines per collider meanwhile.
    const char* table = reinterpret_cast<const char*>(lastPushes_.data());
    const size_t tableLines = lastPushes_.size();
    const size_t linesPerCollider = tableLines / std::max<size_t>(colliders_.size(), 1) + 1;
    size_t nextLine = 0;
    for (Collider* c : colliders_) {
        AssertRegistered(c);
        for (size_t end = std::min(nextLine + linesPerCollider, tableLines); nextLine < end; ++nextLine)
            __builtin_prefetch(table + nextLine * sizeof(PushBucket));
        if (!c->IsInPlay()) continue;
        Rigidbody* body = c->GetAttachedRigidbody();
        const int bodyIndex = body ? static_cast<int>(body->registryIndex_) : -1;
        const bool dynamic = bodyIndex >= 0 && bodyStates_[static_cast<size_t>(bodyIndex)].dynamic;
        // A collider on its moving body's own object stands where the body's pose (just taken) says.
        const WorldShape& shape = dynamic && c->GetTransform() == body->GetTransform()
                                      ? c->WorldShapeAt(bodyPoses_[static_cast<size_t>(bodyIndex)])
                                      : c->GetWorldShape();
        if (!shape.valid) continue;
        Entry& e = entries_.emplace_back();
        e.collider = c;
        e.shape = &shape;
        e.serial = c->serial_;
        e.body = bodyIndex;
        e.trigger = c->IsTrigger();
        e.dynamic = dynamic;
        NarrowShape& ns = narrow_.emplace_back();
        ns.x = shape.a.x;
        ns.z = shape.a.z;
        ns.lo = std::min(shape.a.y, shape.b.y);
        ns.hi = std::max(shape.a.y, shape.b.y);
        ns.radius = shape.radius;
        ns.weight = dynamic ? bodyStates_[static_cast<size_t>(bodyIndex)].invMass : 0.0f;
        ns.free = dynamic ? bodyStates_[static_cast<size_t>(bodyIndex)].free : Vector3::Zero();
        ns.slot = dynamic ? bodyIndex : still;
        ns.layer = c->GetGameObject()->GetLayer();
        ns.upright =
            shape.kind == WorldShape::Kind::Capsule && shape.a.x == shape.b.x && shape.a.z == shape.b.z;
        ns.trigger = e.trigger;
        ns.dynamic = dynamic;
        ns.serial = c->serial_;
        ns.owner = body ? static_cast<const void*>(body) : static_cast<const void*>(c->GetGameObject());
        Bounds& box = boxes_.emplace_back(shape.bounds);
        if (dynamic) {
            // Room for this step's motion. A push into a trigger is seen one step later.
            const Vector3 motion = velocities_[static_cast<size_t>(bodyIndex)] * dt;
            const Vector3 grow{std::fabs(motion.x) * 0.5f + kSpeculativeMargin,
                               std::fabs(motion.y) * 0.5f + kSpeculativeMargin,
                               std::fabs(motion.z) * 0.5f + kSpeculativeMargin};
            box.center += motion * 0.5f;
            box.extents += grow;
        }
        uint8_t flags = 0;
        if (body || c->IsController()) flags |= BroadPhase::kMoving;
        if (dynamic) flags |= BroadPhase::kDynamic;
        if (e.trigger) flags |= BroadPhase::kTrigger;
        flags_.push_back(flags);
        ranks_.push_back(c->sweepRank_);
    }

    // The circle test's records, one per entry. It takes a pair only when both records pass its
    // checks (no layer bits otherwise).
    circles_.resize(narrow_.size());
    // The first side's layer bits, which every side shares while oneLayer holds.
    uint32_t firstLayerBit = 0, firstCollides = 0;
    bool oneLayer = true;
    for (size_t k = 0; k < narrow_.size(); ++k) {
        const NarrowShape& ns = narrow_[k];
        CircleEntry& circle = circles_[k];
        circle.x = ns.x;
        circle.z = ns.z;
        circle.lo = ns.lo;
        circle.hi = ns.hi;
        circle.radius = ns.radius;
        circle.gx = ns.free.x * ns.weight;
        circle.gz = ns.free.z * ns.weight;
        // A body gives way or not as a whole, so the bit goes with the owner.
        const auto owner = reinterpret_cast<uintptr_t>(ns.owner);
        circle.owner = (static_cast<uint32_t>(owner ^ (owner >> 32)) << 1) | (ns.weight > 0 ? 1u : 0u);
        auto unit = [](float f) { return f == 0.0f || f == 1.0f; };
        const bool side = ns.upright && !ns.trigger && ValidLayer(ns.layer) && std::isfinite(ns.weight) &&
                          ns.weight >= 0 && unit(ns.free.x) && unit(ns.free.y) && unit(ns.free.z);
        circle.layerBit = side ? 1u << static_cast<uint32_t>(ns.layer) : 0u;
        circle.collides = side ? ~ignoredLayers_[static_cast<size_t>(ns.layer)] : 0u;
        // An empty height span fails the test's span check with every record, so a record that
        // is not a side fails it without its layer bits.
        if (!side) {
            circle.lo = std::numeric_limits<float>::infinity();
            circle.hi = -std::numeric_limits<float>::infinity();
            continue;
        }
        // A side's layer bit is never 0.
        if (firstLayerBit == 0) {
            firstLayerBit = circle.layerBit;
            firstCollides = circle.collides;
        }
        // Sides all on one layer that collides with itself pass the layer check in every pair.
        oneLayer = oneLayer && circle.layerBit == firstLayerBit && circle.collides == firstCollides &&
                   (circle.layerBit & circle.collides) != 0;
    }
    circlesOneLayer_ = oneLayer;

    broadPhase_.FindPairs(boxes_, flags_, ranks_, pairs_);
    for (size_t k = 0; k < entries_.size(); ++k) entries_[k].collider->sweepRank_ = ranks_[k];
}

// One pass over the broad phase's pairs: trigger pairs are kept for later, solid ones tested. Two
// upright capsules side by side (a crowd) are a circle test, four pairs at a time, kept or dropped
// without a branch; the rest take the one-pair code below. Contacts come out in the order of the pairs.
void PhysicsSystem::FindSolidContacts() {
    triggerPairs_.clear();
    hits_.resize(pairs_.size() + 1);
    Hit* hits = hits_.data();
    const NarrowShape* narrow = narrow_.data();
    // Kept out of line: the loop below seldom needs it.
    auto one = [this, narrow](int i, int j, Hit& h) __attribute__((noinline)) -> size_t {
        const NarrowShape& a = narrow[i];
        const NarrowShape& b = narrow[j];
        if (a.owner == b.owner || !LayersCollide(a.layer, b.layer)) return 0;
        if (a.trigger | b.trigger) {
            triggerPairs_.emplace_back(i, j);
            return 0;
        }
        // Neither gives way (static, kinematic or held bodies only): nothing to solve.
        if (!(a.weight + b.weight > 0)) return 0;
        // Shapes closer than the margin count too (with a negative depth: the gap), so bodies
        // closing in stop at contact instead of sinking into each other first.
        if (a.upright & b.upright & (a.lo <= b.hi) & (b.lo <= a.hi)) {
            const float dx = b.x - a.x, dz = b.z - a.z;
            const float dist2 = dx * dx + dz * dz;
            const float rsum = a.radius + b.radius + kSpeculativeMargin;
            const float dist = std::sqrt(dist2);
            const bool inReach = dist2 < rsum * rsum;
            const bool apart = dist > 1e-6f;
            // Centres on one spot: the general code picks the direction.
            if (inReach && !apart) return GeneralHit(i, j, h);
            const float across = apart ? dist : 1.0f;
            h.normal = {dx / across, 0.0f, dz / across};
            h.depth = rsum - dist;
            h.a = i;
            h.b = j;
            return static_cast<size_t>(inReach & (h.depth > 0) & Gives(a, b, h.normal));
        }
        return GeneralHit(i, j, h);
    };
    // First the circle tests of all blocks of four (no branches, so blocks overlap), then the
    // contacts in pair order.
    const size_t count = pairs_.size();
    const size_t blocks = count / 4;
    circleLanes_.resize(blocks);
    size_t tested = 0;
#if defined(MB_WIDE_LANES)
    if (HasWideLanes()) {
        for (; tested + 4 <= blocks; tested += 4) {
            if (circlesOneLayer_)
                CircleTestWide<true>(circles_.data(), pairs_.data() + 4 * tested,
                                     circleLanes_.data() + tested);
            else
                CircleTestWide<false>(circles_.data(), pairs_.data() + 4 * tested,
                                      circleLanes_.data() + tested);
        }
    }
#endif
    if (circlesOneLayer_)
        for (size_t q = tested; q < blocks; ++q)
            CircleTest<true>(circles_.data(), pairs_.data() + 4 * q, circleLanes_[q]);
    else
        for (size_t q = tested; q < blocks; ++q)
            CircleTest<false>(circles_.data(), pairs_.data() + 4 * q, circleLanes_[q]);
    size_t found = 0;
    for (size_t q = 0; q < blocks; ++q) {
        const CircleLanes& c = circleLanes_[q];
        const std::pair<int, int>* four = pairs_.data() + 4 * q;
        for (size_t k = 0; k < 4; ++k) {
            if ((c.taken >> k) & 1) {
                // Written whether it passes or not, kept when it does.
                std::memcpy(static_cast<void*>(&hits[found]), &c.head[k], sizeof(c.head[k]));
                std::memcpy(&hits[found].a, &four[k], sizeof(four[k]));
                found += static_cast<size_t>((c.pass >> k) & 1);
            } else {
                found += one(four[k].first, four[k].second, hits[found]);
            }
        }
    }
    for (size_t p = 4 * blocks; p < count; ++p) found += one(pairs_[p].first, pairs_[p].second, hits[found]);
    solidCount_ = found;
}

bool PhysicsSystem::GeneralHit(int i, int j, Hit& hit) const {
    const Entry& a = entries_[static_cast<size_t>(i)];
    const Entry& b = entries_[static_cast<size_t>(j)];
    if (!WorldShape::Penetration(*a.shape, *b.shape, FallbackNormal(a.serial, b.serial), hit.normal,
                                 hit.depth, kSpeculativeMargin))
        return false;
    hit.a = i;
    hit.b = j;
    return Gives(narrow_[static_cast<size_t>(i)], narrow_[static_cast<size_t>(j)], hit.normal);
}

// How easily the pair gives way along the normal (held axes and mass applied): nothing to do
// when it does not.
float PhysicsSystem::Give(const NarrowShape& a, const NarrowShape& b, Vector3 normal, Vector3& pushA,
                          Vector3& pushB) {
    pushA = Vector3::Scale(normal, a.free) * a.weight;
    pushB = Vector3::Scale(normal, b.free) * b.weight;
    return Vector3::Dot(normal, pushA) + Vector3::Dot(normal, pushB);
}

bool PhysicsSystem::Gives(const NarrowShape& a, const NarrowShape& b, Vector3 normal) {
    Vector3 pushA, pushB;
    return Give(a, b, normal, pushA, pushB) > 1e-9f;
}

// The passes over the contacts are chains: each contact reads and writes the speeds of its two bodies.
// Contacts that share no body may swap places without changing the result, so the rows are laid out
// by their depth in that chain (a contact comes one after the last one before it that shares a body;
// the bodies that do not move share nothing), then four to a quad, no two in one sharing a moving body.
// The rows of a quad are solved together, and every body still sees its contacts in the order they
// were found.
void PhysicsSystem::BuildRows(float dt) {
    const size_t count = solidCount_;
    const auto still = static_cast<int>(bodies_.size());
    const int spare = still + 1;
    constexpr int kSlotBytes = static_cast<int>(sizeof(FlatPair));
    const NarrowShape* narrow = narrow_.data();
    const Hit* hits = hits_.data();
    bodyDepth_.assign(bodies_.size() + 1, 0);
    hitDepth_.resize(count);
    hitKeys_.resize(count + 1);
    rowSources_.resize(count + 1);
    // A contact's depth is below the number of contacts.
    depthCount_.assign(count, 0);
    static_assert(offsetof(NarrowShape, free) == offsetof(NarrowShape, weight) + sizeof(float) &&
                      offsetof(Hit, depth) == sizeof(Vector3),
                  "a shape's weight and free axes, and a hit's normal and depth, are read as four floats");
    int* bodyDepth = bodyDepth_.data();
    int* depthCount = depthCount_.data();
    int* hitDepth = hitDepth_.data();
    uint64_t* keys = hitKeys_.data();
    RowSource* sources = rowSources_.data();
    const PushBucket* table = lastPushes_.data();
    const int tableBits = lastTableBits_;
    int deepest = 0;
    for (size_t k = 0; k < count; ++k) {
        const Hit& h = hits[k];
        const NarrowShape& a = narrow[h.a];
        const NarrowShape& b = narrow[h.b];
        const auto slotA = static_cast<size_t>(a.slot), slotB = static_cast<size_t>(b.slot);
        const int depth = std::max(bodyDepth[slotA], bodyDepth[slotB]);
        bodyDepth[slotA] = depth + 1;
        bodyDepth[slotB] = depth + 1;
        // The still slot shares nothing: it stays at depth 0.
        bodyDepth[still] = 0;
        hitDepth[k] = depth;
        ++depthCount[depth];
        deepest = std::max(deepest, depth);
        // The sides swapped by a mask, without a branch: which has the lower serial is a coin toss.
        const uint64_t sa = a.serial, sb = b.serial;
        const uint64_t swap = (sa ^ sb) & (uint64_t{0} - static_cast<uint64_t>(sb < sa));
        keys[k] = ((sa ^ swap) << 32) ^ (sb ^ swap);
        RowSource& source = sources[k];
        // BuildEntries has brought last step's pushes back into the cache meanwhile.
        source.warm = LastImpulse(table, tableBits, keys[k]);
        std::memcpy(source.row, &h, sizeof source.row);
        std::memcpy(source.giveA, &a.weight, sizeof source.giveA);
        std::memcpy(source.giveB, &b.weight, sizeof source.giveB);
        source.slotA = a.slot * kSlotBytes;
        source.slotB = b.slot * kSlotBytes;
        source.padding = 0;
    }
    // The padding row: nothing to push (no normal, depth or push, on the spare slot).
    sources[count] = RowSource{{0, 0, 0, kSpeculativeMargin}, {}, {}, spare * kSlotBytes, spare * kSlotBytes, 0, -1};
    keys[count] = 0;
    int start = 0;
    for (int d = 0; d <= deepest; ++d) {
        const int here = depthCount[d];
        depthCount[d] = start;
        start += here;
    }
    // The contacts in that order; the quads are then filled in it, so the writes stream and only
    // the reads jump. Each depth's count becomes where the next depth starts.
    hitAt_.resize(count);
    int* order = hitAt_.data();
    for (size_t k = 0; k < count; ++k) order[depthCount[hitDepth[k]]++] = static_cast<int>(k);
    // A row joins the quad being filled unless a moving body of it is there already; then the quad
    // is padded and the row starts the next. So a quad may hold the last rows of one depth and the
    // first of the next, and each body's rows still come in their order. Rows of one depth share no
    // moving body, so only the rows that join a quad begun at an earlier depth are checked. The
    // contact of each place is worked out first, so the quads are then written four rows at a time
    // without a branch.
    laneHit_.resize(4 * count + 4);
    int* laneHit = laneHit_.data();
    const int padding = static_cast<int>(count);
    const int stillBytes = still * kSlotBytes;
    // Whether the row shares a moving body with one in the quad: the three places before the last
    // are compared without a branch, those not yet filled as the padding row (whose spare slot no
    // row has); a row's still slot is left out as -1, which no slot is.
    const auto taken = [sources, laneHit, padding, stillBytes](const RowSource& row, size_t places) {
        const int a = row.slotA == stillBytes ? -1 : row.slotA, b = row.slotB == stillBytes ? -1 : row.slotB;
        const size_t first = places & ~size_t{3};
        int shared = 0;
        for (size_t p = first; p < first + 3; ++p) {
            const RowSource& other = sources[p < places ? laneHit[p] : padding];
            shared |= static_cast<int>(a == other.slotA) | static_cast<int>(a == other.slotB) |
                      static_cast<int>(b == other.slotA) | static_cast<int>(b == other.slotB);
        }
        return shared != 0;
    };
    size_t places = 0, i = 0;
    for (int d = 0; d <= deepest; ++d) {
        const auto end = static_cast<size_t>(depthCount[d]);
        for (; i < end && places % 4 != 0; ++i) {
            if (taken(sources[order[i]], places)) {
                for (; places % 4 != 0; ++places) laneHit[places] = padding;
                break;
            }
            laneHit[places++] = order[i];
        }
        for (; i < end; ++i) laneHit[places++] = order[i];
    }
    for (; places % 4 != 0; ++places) laneHit[places] = padding;
    quads_.resize(places / 4);
    // Each lane does the float operations of Give in the same order. The padding row gives an
    // infinite give (so a zero share).
    const auto four = [](const void* from) {
        Lanes l;
        std::memcpy(&l, from, sizeof l);
        return l;
    };
    Lanes* v = laneVelocities_.data();
    const Lanes invDt = Splat(1.0f / dt), zero{}, infinite = Splat(std::numeric_limits<float>::infinity());
    // Whether any row pushes along y (or its pushes along y are not numbers), as bits.
    Bits upward{};
    for (size_t qi = 0; qi < quads_.size(); ++qi) {
        const int* from = laneHit + 4 * qi;
        const RowSource &s0 = sources[from[0]], &s1 = sources[from[1]], &s2 = sources[from[2]],
                        &s3 = sources[from[3]];
        const auto [nx, ny, nz, depth] = Transpose(four(s0.row), four(s1.row), four(s2.row), four(s3.row));
        const auto [weightA, freeAX, freeAY, freeAZ] =
            Transpose(four(s0.giveA), four(s1.giveA), four(s2.giveA), four(s3.giveA));
        const auto [weightB, freeBX, freeBY, freeBZ] =
            Transpose(four(s0.giveB), four(s1.giveB), four(s2.giveB), four(s3.giveB));
        const auto [slotA, slotB, warm, pad] =
            Transpose(four(&s0.slotA), four(&s1.slotA), four(&s2.slotA), four(&s3.slotA));
        const Lanes pushAX = (nx * freeAX) * weightA, pushAY = (ny * freeAY) * weightA,
                    pushAZ = (nz * freeAZ) * weightA;
        const Lanes pushBX = (nx * freeBX) * weightB, pushBY = (ny * freeBY) * weightB,
                    pushBZ = (nz * freeBZ) * weightB;
        const Lanes total = (nx * pushAX + ny * pushAY + nz * pushAZ) + (nx * pushBX + ny * pushBY + nz * pushBZ);
        SolverQuad& q = quads_[qi];
        q.normalX = nx;
        q.normalY = ny;
        q.normalZ = nz;
        q.pushAX = pushAX;
        q.pushAY = pushAY;
        q.pushAZ = pushAZ;
        q.pushBX = pushBX;
        q.pushBY = pushBY;
        q.pushBZ = pushBZ;
        upward |= reinterpret_cast<Bits>(pushAY) | reinterpret_cast<Bits>(pushBY);
        q.depth = depth - Splat(kSpeculativeMargin);
        q.invTotal = Splat(1.0f) / Select(reinterpret_cast<Mask>(pad), infinite, total);
        // A gap may close within the step; an overlap may not grow. No bounce. A packed crowd holds
        // together from the first iteration when it starts from last step's pushes.
        q.allowed = Select(q.depth < zero, q.depth * invDt, zero);
        q.impulse = Select(warm > zero, warm * Splat(kWarmStart), zero);
        std::memcpy(q.slotA, &slotA, sizeof q.slotA);
        std::memcpy(q.slotB, &slotB, sizeof q.slotB);
        // The warm start goes in as the quad is made, in quad order, while its rows are at hand.
        const Mask pushed = q.impulse > zero;
        Axes va = Gather(v, q.slotA), vb = Gather(v, q.slotB);
        va = {Select(pushed, va.x - q.pushAX * q.impulse, va.x), Select(pushed, va.y - q.pushAY * q.impulse, va.y),
              Select(pushed, va.z - q.pushAZ * q.impulse, va.z)};
        vb = {Select(pushed, vb.x + q.pushBX * q.impulse, vb.x), Select(pushed, vb.y + q.pushBY * q.impulse, vb.y),
              Select(pushed, vb.z + q.pushBZ * q.impulse, vb.z)};
        Scatter(v, q.slotA, va);
        Scatter(v, q.slotB, vb);
    }
    upward &= ~Bits{} >> 1;
    flatRows_ = (upward[0] | upward[1] | upward[2] | upward[3]) == 0;
}

// Last step's push for the pair, or 0. The four places of the key's line are compared at once and
// the push of the one that matches is picked with masks; only a full line without the key sends the
// search on to the next, which seldom happens, so the look-ups of a loop do not wait for each other.
// The table holds only pushes above zero, whose bits are never all zero: nonzero bits mean found.
[[gnu::always_inline]] inline float PhysicsSystem::LastImpulse(const PushBucket* table, int bits, uint64_t key) {
    const size_t mask = (size_t{1} << bits) - 1;
    const auto half = static_cast<uint32_t>(key), otherHalf = static_cast<uint32_t>(key >> 32);
    const Bits wanted{half, otherHalf, half, otherHalf};
    // Keys as halves (SSE2 compares 32 bits at a time): a place matches when both of its halves do.
    const auto matches = [&wanted](const uint64_t* keys) {
        Bits halves;
        std::memcpy(&halves, keys, sizeof halves);
        const auto same = reinterpret_cast<Bits>(halves == wanted);
        return same & __builtin_shufflevector(same, same, 1, 0, 3, 2);
    };
    for (size_t i = TableSlot(key, bits);; i = (i + 1) & mask) {
        const PushBucket& bucket = table[i];
        Bits pushes;
        std::memcpy(&pushes, bucket.pushes, sizeof pushes);
        const Bits low = matches(bucket.keys), high = matches(bucket.keys + 2);
        Bits bits = __builtin_shufflevector(low, high, 0, 2, 4, 6) & pushes;
        bits |= __builtin_shufflevector(bits, bits, 2, 3, 0, 1);
        bits |= __builtin_shufflevector(bits, bits, 1, 0, 3, 2);
        if (__builtin_expect((bits[0] | static_cast<uint32_t>(bucket.keys[3] == 0)) != 0, 1)) {
            // Through a copy: a vector element has no address for every compiler.
            const uint32_t found = bits[0];
            float push;
            std::memcpy(&push, &found, sizeof push);
            return push;
        }
    }
}

// The pushes above zero by pair key (serials start at 1, so no key is 0; padding never pushes). Keys
// are unique, so the order they go in changes no look-up.
void PhysicsSystem::KeepImpulses() {
    // The rows that pushed, gathered without a branch (each row is written, only those that pushed
    // are kept).
    kept_.resize(quads_.size() * 4);
    size_t count = 0;
    const int* lanes = laneHit_.data();
    const uint64_t* keys = hitKeys_.data();
    for (const SolverQuad& q : quads_) {
        for (int lane = 0; lane < 4; ++lane, ++lanes) {
            kept_[count] = {keys[*lanes], q.impulse[lane]};
            count += q.impulse[lane] > 0;
        }
    }
    int bits = 0;
    while ((size_t{1} << bits) * 2 < count) ++bits;
    lastTableBits_ = bits;
    // Clearing the table brings its lines in for the pushes that go in next.
    lastPushes_.assign(size_t{1} << bits, PushBucket{});
    bucketFill_.assign(lastPushes_.size(), 0);
    const size_t mask = lastPushes_.size() - 1;
    for (size_t k = 0; k < count; ++k) {
        const auto [key, push] = kept_[k];
        size_t i = TableSlot(key, bits);
        while (bucketFill_[i] == 4) i = (i + 1) & mask;
        PushBucket& bucket = lastPushes_[i];
        bucket.keys[bucketFill_[i]] = key;
        std::memcpy(&bucket.pushes[bucketFill_[i]++], &push, sizeof push);
    }
}

void PhysicsSystem::SolveVelocities(float dt) {
    if (solidCount_ == 0) {
        quads_.clear();
        KeepImpulses();
        return;
    }
    // The bodies' speeds, the still slot's and the spare one's; the rows start from last step's pushes.
    laneVelocities_.resize(velocities_.size() + 1);
    for (size_t i = 0; i < velocities_.size(); ++i) laneVelocities_[i] = ToLanes(velocities_[i]);
    laneVelocities_.back() = Lanes{};
    BuildRows(dt);
    // When no row pushes along y and no body moves along y (a crowd held on the ground), the speeds'
    // y parts stay +0 (a push of zero keeps a +0), so do the moves' and shifts', and the passes need
    // only x and z.
    for (size_t i = 0; i < velocities_.size() && flatRows_; ++i) {
        const float y = laneVelocities_[i][1];
        uint32_t bits;
        std::memcpy(&bits, &y, sizeof bits);
        flatRows_ = bits == 0;
    }
    if (flatRows_) {
        flatVelocities_.resize(laneVelocities_.size());
        for (size_t i = 0; i < laneVelocities_.size(); ++i)
            flatVelocities_[i] = {laneVelocities_[i][0], laneVelocities_[i][2]};
        VelocityPasses(flatVelocities_.data());
        for (size_t i = 0; i < velocities_.size(); ++i)
            velocities_[i] = {flatVelocities_[i].x, laneVelocities_[i][1], flatVelocities_[i].z};
    } else {
        VelocityPasses(laneVelocities_.data());
        for (size_t i = 0; i < velocities_.size(); ++i) velocities_[i] = FromLanes(laneVelocities_[i]);
    }
    KeepImpulses();
}

template <typename Motion>
void PhysicsSystem::VelocityPasses(Motion* v) {
    const Lanes zero{};
    for (int iteration = 0; iteration < kVelocityIterations; ++iteration) {
        for (SolverQuad& q : quads_) {
            const QuadSlots slots = SlotsOf(q);
            Axes a = Gather(v, slots.a), b = Gather(v, slots.b);
            const Lanes closing = Along<Motion>({b.x - a.x, b.y - a.y, b.z - a.z}, q.normalX, q.normalY, q.normalZ);
            // No pull: the sum stays at zero or above (std::max(0, x), without a branch).
            const Lanes sum = q.impulse + (q.allowed - closing) * q.invTotal;
            const Lanes total = Select(sum > zero, sum, zero);
            const Lanes delta = total - q.impulse;
            q.impulse = total;
            a = {a.x - q.pushAX * delta, kFlat<Motion> ? a.y : a.y - q.pushAY * delta, a.z - q.pushAZ * delta};
            b = {b.x + q.pushBX * delta, kFlat<Motion> ? b.y : b.y + q.pushBY * delta, b.z + q.pushBZ * delta};
            Scatter(v, slots.a, a);
            Scatter(v, slots.b, b);
        }
    }
}

// One pass of pushing apart what still overlaps; whether any row was still deep.
template <typename Motion>
bool PhysicsSystem::PositionPass(const Motion* move, Motion* shift) {
    const Lanes slop = Splat(kSolidSlop), halfSlop = Splat(0.5f * kSolidSlop), zero{};
    Mask any{};
    for (const SolverQuad& q : quads_) {
        const QuadSlots slots = SlotsOf(q);
        const Axes moveA = Gather(move, slots.a), moveB = Gather(move, slots.b);
        Axes a = Gather(shift, slots.a), b = Gather(shift, slots.b);
        const Axes apart{(moveB.x + b.x) - (moveA.x + a.x), (moveB.y + b.y) - (moveA.y + a.y),
                         (moveB.z + b.z) - (moveA.z + a.z)};
        const Lanes depth = q.depth - Along<Motion>(apart, q.normalX, q.normalY, q.normalZ);
        // Only rows still deeper than the slop push; the others' correction is zero, which
        // keeps every bit of their shifts: these start at +0 and only add and subtract, so
        // none is -0, and a push times zero is a zero (a push that is not a number makes
        // the depth not a number, and that row deep).
        const Mask deep = ~(depth <= slop);
        const Lanes correction = Select(deep, (depth - halfSlop) * q.invTotal, zero);
        a = {a.x - q.pushAX * correction, kFlat<Motion> ? a.y : a.y - q.pushAY * correction,
             a.z - q.pushAZ * correction};
        b = {b.x + q.pushBX * correction, kFlat<Motion> ? b.y : b.y + q.pushBY * correction,
             b.z + q.pushBZ * correction};
        Scatter(shift, slots.a, a);
        Scatter(shift, slots.b, b);
        any |= deep;
    }
    return (any[0] | any[1] | any[2] | any[3]) != 0;
}

void PhysicsSystem::MoveBodies(float dt) {
    const size_t n = bodies_.size();
    for (size_t i = 0; i < n; ++i) moves_[i] = velocities_[i] * dt;

    // What still overlaps after the motion is pushed apart; depths follow the motion along each
    // contact's normal. Each body then moves by at most kMaxCorrectionPerStep of pushes.
    // In the flat form (see SolveVelocities) the moves' and shifts' y parts are all +0.
    if (solidCount_ != 0 && flatRows_) {
        flatMoves_.resize(moves_.size() + 1);
        flatShifts_.assign(shifts_.size() + 1, FlatPair{});
        for (size_t i = 0; i < moves_.size(); ++i) flatMoves_[i] = {moves_[i].x, moves_[i].z};
        flatMoves_.back() = FlatPair{};
        for (int iteration = 0; iteration < kPositionIterations; ++iteration)
            if (!PositionPass(flatMoves_.data(), flatShifts_.data())) break;
        for (size_t i = 0; i < shifts_.size(); ++i) shifts_[i] = {flatShifts_[i].x, 0.0f, flatShifts_[i].z};
    } else if (solidCount_ != 0) {
        laneMoves_.resize(moves_.size() + 1);
        laneShifts_.resize(shifts_.size() + 1);
        for (size_t i = 0; i < moves_.size(); ++i) {
            laneMoves_[i] = ToLanes(moves_[i]);
            laneShifts_[i] = ToLanes(shifts_[i]);
        }
        laneMoves_.back() = laneShifts_.back() = Lanes{};
        for (int iteration = 0; iteration < kPositionIterations; ++iteration)
            if (!PositionPass(laneMoves_.data(), laneShifts_.data())) break;
        for (size_t i = 0; i < shifts_.size(); ++i) shifts_[i] = FromLanes(laneShifts_[i]);
    }

    const uint64_t before = Transform::LatestVersion();
    // The bodies and their transforms are scattered over the heap: each is asked for a few bodies
    // ahead (the body first, its transform once the body has come).
    constexpr size_t kBodyAhead = 8, kTransformAhead = 4;
    ParentPlacement placement;
    for (size_t i = 0; i < n; ++i) {
        if (i + kBodyAhead < n) __builtin_prefetch(bodies_[i + kBodyAhead]);
        if (i + kTransformAhead < n) __builtin_prefetch(bodies_[i + kTransformAhead]->GetTransform());
        const BodyState& s = bodyStates_[i];
        if (!s.dynamic) continue;
        const float len2 = shifts_[i].SqrMagnitude();
        if (len2 > kMaxCorrectionPerStep * kMaxCorrectionPerStep)
            shifts_[i] *= kMaxCorrectionPerStep / std::sqrt(len2);
        Rigidbody* body = bodies_[i];
        body->velocity_ = velocities_[i];
        const Vector3 total = moves_[i] + shifts_[i];
        if (total == Vector3::Zero()) continue;
        const Vector3 next = s.start + total;
        if (next.IsFinite()) {
            // What SetPosition stores, the parent's placement read once for its children.
            Transform* transform = body->GetTransform();
            const Transform* parent = transform->GetParent();
            transform->SetLocalPosition(parent ? placement.ToLocal(parent, next) : next);
            placement.Moved(transform);
        } else {
            body->velocity_ = Vector3::Zero();
            moves_[i] = shifts_[i] = Vector3::Zero();
        }
    }
    // The colliders' cached shapes move the same way, unless something else on their parent chain
    // moved too (a body inside a moving body): those are rebuilt when next asked for.
    constexpr size_t kColliderAhead = 8;
    for (size_t k = 0; k < entries_.size(); ++k) {
        if (k + kColliderAhead < entries_.size()) __builtin_prefetch(entries_[k + kColliderAhead].collider);
        const Entry& e = entries_[k];
        if (!e.dynamic) continue;
        const auto i = static_cast<size_t>(e.body);
        const Vector3 total = moves_[i] + shifts_[i];
        if (total == Vector3::Zero()) continue;
        const Transform* bodyTransform = bodies_[i]->GetTransform();
        bool onlyTheBodyMoved = true;
        for (const Transform* t = e.collider->GetTransform(); t && onlyTheBodyMoved; t = t->GetParent())
            if (t != bodyTransform && t->Version() > before) onlyTheBodyMoved = false;
        if (onlyTheBodyMoved) e.collider->MovedBy(total);
    }
}

void PhysicsSystem::UpdateTriggers() {
    touches_.clear();
    for (const auto& [i, j] : triggerPairs_) {
        const Entry& a = entries_[static_cast<size_t>(i)];
        const Entry& b = entries_[static_cast<size_t>(j)];
        if (!WorldShape::Overlaps(a.collider->GetWorldShape(), b.collider->GetWorldShape())) continue;
        if (a.serial < b.serial)
            touches_.push_back({a.serial, b.serial, a.collider, b.collider});
        else
            touches_.push_back({b.serial, a.serial, b.collider, a.collider});
    }
    auto byKey = [](const auto& x, const auto& y) {
        return x.first < y.first || (x.first == y.first && x.second < y.second);
    };
    std::sort(touches_.begin(), touches_.end(), byKey);
    if (touches_.empty() && contacts_.empty()) return;

    // Last step's contacts against this step's touches: gone ones exit, new ones enter, the rest stay.
    std::vector<Contact>& previous = previousContacts_;
    previous.clear();
    previous.swap(contacts_);
    std::vector<Contact>& exits = exits_;
    std::vector<Contact>& stays = stays_;
    std::vector<Touch>& enters = enters_;
    exits.clear();
    stays.clear();
    enters.clear();
    size_t p = 0, t = 0;
    while (p < previous.size() || t < touches_.size()) {
        if (t == touches_.size() || (p < previous.size() && byKey(previous[p], touches_[t]))) {
            exits.push_back(std::move(previous[p++]));
        } else if (p == previous.size() || byKey(touches_[t], previous[p])) {
            enters.push_back(touches_[t++]);
        } else {
            stays.push_back(std::move(previous[p++]));
            ++t;
        }
    }

    // Each call checks again that both sides are still in play: a callback may switch off, disable
    // or destroy anything, and nothing reaches an object that has left play.
    for (Contact& c : exits) {
        Collider* a = c.a.Get();
        Collider* b = c.b.Get();
        if (a && b) {
            Send(a, b, Hook::Exit);
            Send(b, a, Hook::Exit);
        }
    }
    for (const Touch& touch : enters) {
        const bool first = Send(touch.a, touch.b, Hook::Enter);
        const bool second = Send(touch.b, touch.a, Hook::Enter);
        if (first || second)
            contacts_.push_back({touch.first, touch.second, Ref<Collider>(touch.a), Ref<Collider>(touch.b)});
    }
    const auto entered = static_cast<std::ptrdiff_t>(contacts_.size());
    for (Contact& c : stays) {
        if (c.a && c.b) {
            Send(c.a.Get(), c.b.Get(), Hook::Stay);
            Send(c.b.Get(), c.a.Get(), Hook::Stay);
        }
        contacts_.push_back(std::move(c));
    }
    // The entered and the staying contacts are each in key order (no key in both): one merge.
    previous.clear();
    std::merge(std::make_move_iterator(contacts_.begin()),
               std::make_move_iterator(contacts_.begin() + entered),
               std::make_move_iterator(contacts_.begin() + entered), std::make_move_iterator(contacts_.end()),
               std::back_inserter(previous), byKey);
    contacts_.swap(previous);
    previous.clear();
    exits.clear();
    stays.clear();
}

}  // namespace engine
