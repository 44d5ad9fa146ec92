/*
 * Finds contacts between capsules and boxes in world space, and where rays enter them. Penetration
 * first drops invalid shapes and pairs whose bounds are apart, then hands the rest to the test for
 * their two kinds, which adds the margin and gives a normal and a depth. Seen from outside, the
 * normal is the way b leaves a, so the mixed pair is flipped when the capsule comes first. Work
 * against a single box is done in that box's own frame, where it spans -half to half. Rays need a
 * unit direction and do not hit a shape they start inside.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Against a squared length this stands for a length of 1e-6; the slab loops compare it with a
// plain direction component instead.
constexpr float kTiny = 1e-12f;

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Projects q onto the line from p0 along d and clamps to the segment, 0 being p0 and 1 its far
// end. dd is the squared length of d; a segment too short to divide by counts as the point p0.
float ClosestParam(Vector3 p0, Vector3 d, float dd, Vector3 q) {
    return dd > kTiny ? Clamp01(Vector3::Dot(q - p0, d) / dd) : 0.0f;
}

float SqrDistancePointSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    const Vector3 c = a + d * ClosestParam(a, d, d.SqrMagnitude(), p);
    return (p - c).SqrMagnitude();
}

// Closest points of segments p1q1 and p2q2 (after Ericson, Real-Time Collision Detection 5.1.9).
void ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) {
        s = t = 0;
    } else if (a <= kTiny) {
        // The first segment is a point here, so s stays 0 and only the place on the second is
        // sought.
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments: any s will do, take the start.
            s = denom > 1e-6f * a * e ? Clamp01((b * f - c * e) / denom) : 0.0f;
            // The point of the second line nearest to the chosen s. If it falls beyond an end, t
            // is held at that end and s is worked out again for it, since the old s belonged to a
            // point outside the segment. For (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), t comes out as
            // -0.5, so t becomes 0 and s = 6/4 is clamped to 1.
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// The dot products undo the box's rotation because its axes are unit length and at right angles;
// lengths stay the same, so depths found in the local frame hold in the world.
Vector3 ToLocal(const WorldShape& box, Vector3 world) {
    const Vector3 d = world - box.center;
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

Vector3 DirToLocal(const WorldShape& box, Vector3 dir) {
    return {Vector3::Dot(dir, box.axis[0]), Vector3::Dot(dir, box.axis[1]), Vector3::Dot(dir, box.axis[2])};
}

Vector3 DirToWorld(const WorldShape& box, Vector3 local) {
    return box.axis[0] * local.x + box.axis[1] * local.y + box.axis[2] * local.z;
}

float Comp(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

Vector3 Unit(int i, float sign) {
    Vector3 v;
    (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = sign;
    return v;
}

Vector3 ClampToBox(Vector3 p, Vector3 h) {
    return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

// Whether the local segment p0p1 meets the box [-h, h] (touching counts).
bool SegmentMeetsBox(Vector3 p0, Vector3 p1, Vector3 h) {
    // Both ends beyond the same face (a capsule standing on a box): no need to clip.
    if ((p0.x > h.x && p1.x > h.x) || (p0.x < -h.x && p1.x < -h.x) || (p0.y > h.y && p1.y > h.y) ||
        (p0.y < -h.y && p1.y < -h.y) || (p0.z > h.z && p1.z > h.z) || (p0.z < -h.z && p1.z < -h.z))
        return false;
    const Vector3 d = p1 - p0;
    // The part of the segment still inside the slabs handled so far, cut down axis by axis; once
    // it is empty the segment misses the box.
    float tmin = 0, tmax = 1;
    for (int i = 0; i < 3; ++i) {
        const float o = Comp(p0, i), di = Comp(d, i), hi = Comp(h, i);
        // A segment parallel to this pair of faces never crosses them, and dividing by di would
        // blow up, so its position alone decides.
        if (std::fabs(di) < kTiny) {
            if (o < -hi || o > hi) return false;
            continue;
        }
        float t1 = (-hi - o) / di, t2 = (hi - o) / di;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return true;
}

// Capsule against box. normal is the direction in which the capsule leaves the box.
bool CapsuleBox(const WorldShape& cap, const WorldShape& box, float margin, Vector3& normal, float& depth) {
    const Vector3 p0 = ToLocal(box, cap.a), p1 = ToLocal(box, cap.b);
    const Vector3 h = box.half;
    // The margin simply thickens the capsule, so the reported depth includes it.
    const float r = cap.radius + margin;
    if (!SegmentMeetsBox(p0, p1, h)) {
        // Closest points by alternating projections: both sets are convex, so this converges.
        const Vector3 d = p1 - p0;
        const float dd = d.SqrMagnitude();
        // Starts from the point of the segment nearest to the box's centre, which is the local
        // origin.
        float t = ClosestParam(p0, d, dd, Vector3{});
        Vector3 p = p0 + d * t, q = ClampToBox(p, h);
        for (int i = 0; i < 8; ++i) {
            const float next = ClosestParam(p0, d, dd, q);
            // Ends the search once the point on the segment has settled; eight rounds are the
            // limit either way.
            if (std::fabs(next - t) < 1e-6f) break;
            t = next;
            p = p0 + d * t;
            q = ClampToBox(p, h);
        }
        const Vector3 diff = p - q;
        const float dist2 = diff.SqrMagnitude();
        if (dist2 >= r * r) return false;
        const float dist = std::sqrt(dist2);
        // A smaller gap gives no dependable direction to divide out, so such a pair falls through
        // to the nearest-face push below.
        if (dist > 1e-7f) {
            normal = DirToWorld(box, diff / dist);
            depth = r - dist;
            return depth > 0;
        }
    }
    // The segment reaches into the box: push it out through the nearest face.
    float best = std::numeric_limits<float>::max();
    Vector3 bestLocal{0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min(Comp(p0, i), Comp(p1, i)), hi = std::max(Comp(p0, i), Comp(p1, i));
        const float hb = Comp(h, i);
        // How far the capsule must move along +i or -i to clear the box. With half size 1, r 0.5
        // and the segment from 0.5 to 2.5 on this axis, up is 1 + 0.5 - 0.5 = 1 and down is 2.5 +
        // 1 + 0.5 = 4, so it leaves by the upper face.
        const float up = hb + r - lo, down = hi + hb + r;
        if (up < best) {
            best = up;
            bestLocal = Unit(i, 1);
        }
        if (down < best) {
            best = down;
            bestLocal = Unit(i, -1);
        }
    }
    normal = DirToWorld(box, bestLocal);
    depth = best;
    return depth > 0;
}

// Compares exactly, so the slightest tilt sends a capsule to the general segment test.
bool Upright(const WorldShape& s) {
    return s.a.x == s.b.x && s.a.z == s.b.z;
}

bool CapsuleCapsule(const WorldShape& a, const WorldShape& b, Vector3 fallback, float margin, Vector3& normal,
                    float& depth) {
    Vector3 c1, c2;
    const float aLo = std::min(a.a.y, a.b.y), aHi = std::max(a.a.y, a.b.y);
    const float bLo = std::min(b.a.y, b.b.y), bHi = std::max(b.a.y, b.b.y);
    if (Upright(a) && Upright(b) && aLo <= bHi && bLo <= aHi) {
        // Two standing capsules (a crowd) side by side: the gap is across, at a shared height.
        const float y = 0.5f * (std::max(aLo, bLo) + std::min(aHi, bHi));
        c1 = {a.a.x, y, a.a.z};
        c2 = {b.a.x, y, b.a.z};
    } else {
        ClosestSegmentSegment(a.a, a.b, b.a, b.b, c1, c2);
    }
    const Vector3 diff = c2 - c1;
    const float dist2 = diff.SqrMagnitude();
    const float rsum = a.radius + b.radius + margin;
    if (dist2 >= rsum * rsum) return false;
    const float dist = std::sqrt(dist2);
    if (dist > 1e-6f) {
        normal = diff / dist;
    } else {
        // Crossing segments part along their common perpendicular; coincident ones along the fallback.
        Vector3 cross = Vector3::Cross(a.b - a.a, b.b - b.a);
        if (cross.SqrMagnitude() > 1e-8f) {
            normal = cross.Normalized();
            if (Vector3::Dot(normal, fallback) < 0) normal = -normal;
        } else {
            // The fallback is used as it is, so the caller must pass a unit vector.
            normal = fallback;
        }
    }
    depth = rsum - dist;
    return depth > 0;
}

// Separating axis test: two boxes are apart if their shadows on some axis do not overlap. The
// candidates are the three face directions of each box and the cross products of their edges; one
// gap ends the test, otherwise the axis with the least overlap becomes the normal.
bool BoxBox(const WorldShape& a, const WorldShape& b, Vector3 fallback, float margin, Vector3& normal,
            float& depth) {
    const Vector3 d = b.center - a.center;
    float best = std::numeric_limits<float>::max();
    Vector3 bestAxis = fallback;
    auto test = [&](Vector3 axis, bool edge) {
        float ra = margin, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += Comp(a.half, i) * std::fabs(Vector3::Dot(a.axis[i], axis));
            rb += Comp(b.half, i) * std::fabs(Vector3::Dot(b.axis[i], axis));
        }
        const float dist = Vector3::Dot(d, axis);
        const float overlap = ra + rb - std::fabs(dist);
        if (overlap <= 0) return false;
        // Edge axes win only clearly, so resting boxes keep a steady face normal.
        if ((edge ? overlap * 1.05f : overlap) < best) {
            best = overlap;
            // Turns the axis to point from a to b; when the centres are level along it, the
            // fallback picks the side.
            const float sign =
                dist > 0 ? 1.0f : (dist < 0 ? -1.0f : (Vector3::Dot(axis, fallback) < 0 ? -1.0f : 1.0f));
            bestAxis = axis * sign;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axis[i], false)) return false;
    for (int i = 0; i < 3; ++i)
        if (!test(b.axis[i], false)) return false;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vector3 c = Vector3::Cross(a.axis[i], b.axis[j]);
            const float len2 = c.SqrMagnitude();
            // Nearly parallel edges give a cross product too short to normalise, and the face axes
            // already cover that case.
            if (len2 < 1e-6f) continue;
            // The axis must have unit length, or its overlap could not be compared with the
            // others.
            if (!test(c / std::sqrt(len2), true)) return false;
        }
    }
    normal = bestAxis;
    depth = best;
    return true;
}

// Solves for the nearer crossing with the sphere, taking dir as unit length. An origin outside
// that heads away is dropped early; an origin inside makes the nearer root negative and so reports
// no hit.
bool RaySphere(Vector3 o, Vector3 dir, Vector3 c, float r, float& t) {
    const Vector3 m = o - c;
    const float b = Vector3::Dot(m, dir);
    const float cc = Vector3::Dot(m, m) - r * r;
    if (cc > 0 && b > 0) return false;
    const float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

}  // namespace

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.SetCapsule(a, b, radius);
    return s;
}

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 half) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    // A mirrored scale can give negative half sizes, which would turn the clamps and slab tests
    // inside out.
    s.half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    s.axis[0] = rotation * Vector3::Right();
    s.axis[1] = rotation * Vector3::Up();
    s.axis[2] = rotation * Vector3::Forward();
    // One side may be flat, so a thin plate is valid, but a box with two flat sides is a line and
    // is refused.
    const int sized = (s.half.x > kMinSize) + (s.half.y > kMinSize) + (s.half.z > kMinSize);
    s.valid = center.IsFinite() && s.half.IsFinite() && sized >= 2;
    Vector3 e;
    for (int i = 0; i < 3; ++i) {
        const Vector3 ax = s.axis[i] * Comp(s.half, i);
        // Adds each half axis's reach along the world axes, giving the tightest upright box. Half
        // sizes of 1 turned 45 degrees about y reach 0.707 + 0.707 = 1.414 along x and z.
        e += Vector3{std::fabs(ax.x), std::fabs(ax.y), std::fabs(ax.z)};
    }
    s.bounds.center = center;
    s.bounds.extents = e;
    s.a = s.b = center;
    return s;
}

// A pure move leaves axes, sizes and bounds extents as they are, so shifting the points is enough
// and nothing is rebuilt.
void WorldShape::Translate(Vector3 delta) {
    a += delta;
    b += delta;
    center += delta;
    bounds.center += delta;
}

bool WorldShape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    // The negated comparison also turns away a maxDistance that is not a number, and the length
    // check a zero direction.
    if (!valid || ray.direction.SqrMagnitude() < 0.5f || !(maxDistance >= 0)) return false;
    const Vector3 o = ray.origin, dir = ray.direction;
    if (kind == Kind::Box) {
        const Vector3 lo = ToLocal(*this, o), ld = DirToLocal(*this, dir);
        if (std::fabs(lo.x) < half.x && std::fabs(lo.y) < half.y && std::fabs(lo.z) < half.z) return false;
        float tEnter = -std::numeric_limits<float>::max(), tExit = std::numeric_limits<float>::max();
        Vector3 enterNormal;
        for (int i = 0; i < 3; ++i) {
            const float oi = Comp(lo, i), di = Comp(ld, i), hi = Comp(half, i);
            if (std::fabs(di) < kTiny) {
                if (oi < -hi || oi > hi) return false;
                continue;
            }
            float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
            if (t1 > t2) std::swap(t1, t2);
            // The ray is inside only after entering all the slabs, so the latest entry counts and
            // its face gives the normal, facing against the ray. From local (-3, 0.5, 0) along +x
            // with half sizes 1, x spans 2 to 4, so the hit is at 2 with normal (-1, 0, 0).
            if (t1 > tEnter) {
                tEnter = t1;
                enterNormal = Unit(i, di > 0 ? -1.0f : 1.0f);
            }
            tExit = std::min(tExit, t2);
            if (tEnter > tExit) return false;
        }
        if (tEnter < 0 || tEnter > maxDistance) return false;
        distance = tEnter;
        normal = DirToWorld(*this, enterNormal);
        return true;
    }
    if (SqrDistancePointSegment(o, a, b) < radius * radius) return false;
    float best = std::numeric_limits<float>::max();
    Vector3 bestNormal;
    const Vector3 d = b - a;
    const double dd = Vector3::Dot(d, d);
    if (dd > kTiny) {
        // The side of the capsule: a cylinder around the segment.
        const Vector3 m = o - a;
        const double md = Vector3::Dot(m, d), nd = Vector3::Dot(dir, d), mn = Vector3::Dot(m, dir);
        const double mm = Vector3::Dot(m, m);
        // The quadratic for an endless cylinder, multiplied through by dd to avoid a division. qa
        // nears zero as the ray lines up with the axis; the side is then skipped and the end
        // spheres decide.
        const double qa = dd - nd * nd;
        if (qa > 1e-9 * dd) {
            const double k = mm - static_cast<double>(radius) * radius;
            const double qc = dd * k - md * md;
            const double qb = dd * mn - nd * md;
            const double disc = qb * qb - qa * qc;
            if (disc >= 0) {
                const double t = (-qb - std::sqrt(disc)) / qa;
                // Position along the axis scaled by dd, so 0 is at a and dd is at b; a hit outside
                // that range lies beyond the side and is left to the end spheres.
                const double s = md + t * nd;
                if (t >= 0 && s >= 0 && s <= dd) {
                    best = static_cast<float>(t);
                    const Vector3 p = o + dir * best;
                    bestNormal = (p - (a + d * static_cast<float>(s / dd))).Normalized();
                }
            } else {
                // The end spheres lie within the endless cylinder, so a ray that misses it cannot
                // hit them either.
                return false;
            }
        }
    }
    float t;
    if (RaySphere(o, dir, a, radius, t) && t < best) {
        best = t;
        bestNormal = (o + dir * t - a).Normalized();
    }
    // With a segment of no length both ends are the same sphere, so the second test is skipped.
    if (dd > kTiny && RaySphere(o, dir, b, radius, t) && t < best) {
        best = t;
        bestNormal = (o + dir * t - b).Normalized();
    }
    if (best == std::numeric_limits<float>::max() || best > maxDistance) return false;
    distance = best;
    normal = bestNormal;
    return true;
}

bool WorldShape::Penetration(const WorldShape& a, const WorldShape& b, Vector3 fallback, Vector3& normal,
                             float& depth, float margin) {
    if (!a.valid || !b.valid) return false;
    // Comparing the bounds, widened by the margin, is far cheaper than the exact tests and cannot
    // lose a contact.
    const Vector3 alo = a.bounds.Min(), ahi = a.bounds.Max(), blo = b.bounds.Min(), bhi = b.bounds.Max();
    if (alo.x - margin > bhi.x || ahi.x + margin < blo.x || alo.y - margin > bhi.y ||
        ahi.y + margin < blo.y || alo.z - margin > bhi.z || ahi.z + margin < blo.z)
        return false;
    if (a.kind == Kind::Capsule && b.kind == Kind::Capsule)
        return CapsuleCapsule(a, b, fallback, margin, normal, depth);
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b, fallback, margin, normal, depth);
    if (a.kind == Kind::Capsule) {
        if (!CapsuleBox(a, b, margin, normal, depth)) return false;
        // CapsuleBox gives the way the capsule leaves the box, but here the capsule is a, so the
        // sign is turned to give the way b leaves.
        normal = -normal;
        return true;
    }
    // Growing the box or the capsule by the margin comes to the same gap.
    return CapsuleBox(b, a, margin, normal, depth);
}

bool WorldShape::Overlaps(const WorldShape& a, const WorldShape& b) {
    Vector3 n;
    float d;
    // The fallback affects only the normal, which is thrown away here, so its direction does not
    // matter.
    return Penetration(a, b, Vector3::Up(), n, d);
}

}  // namespace engine
