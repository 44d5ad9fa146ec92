/*
 * Carries world points into camera space and on to screen pixels, cutting polygons at the near
 * plane on the way. The world-space ProjectPolygon forms transform their points and pass them to
 * ProjectCameraPolygon, which projects in batches when every point is in front and clips first
 * otherwise. The forms that fill a PointList or return a vector wrap the raw-pointer ones. The
 * camera is read only at construction, so a camera that moves needs a new ViewProjection.
 */
#include "engine/render/ViewProjection.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {

ViewProjection::ViewProjection(const Camera& camera, int screenWidth, int screenHeight)
    : ViewProjection(camera.GetTransform()->GetPosition(), camera.GetTransform()->GetRotation(),
                     camera.GetFieldOfView(), camera.GetNearClipPlane(), camera.GetFarClipPlane(),
                     screenWidth, screenHeight) {}

// The near distance is held at 1e-4 or more, so a depth that passes the near test is positive and
// can be divided by. The far distance does not cut polygons; it only serves InDepthRange and
// FarClip.
ViewProjection::ViewProjection(Vector3 position, Quaternion rotation, float verticalFovDegrees,
                               float nearClip, float farClip, int screenWidth, int screenHeight)
    : position_(position),
      rotation_(rotation),
      inverse_(rotation.Inverse()),
      near_(nearClip > 1e-4f ? nearClip : 1e-4f),
      far_(farClip),
      width_(screenWidth > 0 ? screenWidth : 0),
      height_(screenHeight > 0 ? screenHeight : 0) {
    // Kept off 0 and 180 degrees: at 0 the tangent is 0 and PixelsPerUnit would divide by it, and
    // towards 180 it grows without bound.
    const float fov = Mathf::Clamp(verticalFovDegrees, 1.0f, 179.0f);
    tanHalf_ = std::tan(fov * Mathf::Deg2Rad * 0.5f);
}

Vector3 ViewProjection::Forward() const {
    return rotation_ * Vector3::Forward();
}

// Reads exactly four points and writes four. The inputs are all loaded before the first write, so
// cam may be the same array as world. Regrouping the sums can change the rounding and break the
// bit-for-bit match with ToCameraSpace.
void ViewProjection::ToCameraSpace4(const Vector3* world, Vector3* cam) const {
    // Quaternion * Vector3 written out on four lanes: t = Cross(u, v) * 2, v + t * w + Cross(u, t).
    using Lanes = float __attribute__((vector_size(16)));
    const Lanes vx = Lanes{world[0].x, world[1].x, world[2].x, world[3].x} - position_.x;
    const Lanes vy = Lanes{world[0].y, world[1].y, world[2].y, world[3].y} - position_.y;
    const Lanes vz = Lanes{world[0].z, world[1].z, world[2].z, world[3].z} - position_.z;
    const float ux = inverse_.x, uy = inverse_.y, uz = inverse_.z, w = inverse_.w;
    const Lanes tx = (uy * vz - uz * vy) * 2.0f;
    const Lanes ty = (uz * vx - ux * vz) * 2.0f;
    const Lanes tz = (ux * vy - uy * vx) * 2.0f;
    const Lanes rx = (vx + tx * w) + (uy * tz - uz * ty);
    const Lanes ry = (vy + ty * w) + (uz * tx - ux * tz);
    const Lanes rz = (vz + tz * w) + (ux * ty - uy * tx);
    for (int i = 0; i < 4; ++i) cam[i] = {rx[i], ry[i], rz[i]};
}

namespace {

// Points projected together, in a loop the compiler runs on several at once.
constexpr size_t kBatch = 8;

// Sutherland-Hodgman against z = near into clipped, which has room for twice n points; returns how
// many it holds.
size_t ClipToNear(const Vector3* cam, size_t n, float nearClip, Vector3* clipped) {
    // Walks the edges a to b, keeping a when it is in front and adding the crossing when the edge
    // passes through the plane. An edge adds two points at most, which is why clipped needs 2 * n.
    size_t m = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector3& a = cam[i];
        const Vector3& b = cam[(i + 1) % n];
        const bool aIn = a.z >= nearClip;
        const bool bIn = b.z >= nearClip;
        if (aIn) clipped[m++] = a;
        if (aIn != bIn) {
            // The ends lie on different sides here, so b.z - a.z is not zero. With near 0.3, a.z
            // 0.1 and b.z 0.5, t is 0.5.
            const float t = (nearClip - a.z) / (b.z - a.z);
            clipped[m++] = Vector3::LerpUnclamped(a, b, t);
        }
    }
    return m;
}

}  // namespace

size_t ViewProjection::ProjectPolygon(const Vector3* world, size_t count, Vector2* out) const {
    std::array<Vector3, kMaxInPlace> camInPlace;
    std::vector<Vector3> camOnHeap;
    Vector3* cam = camInPlace.data();
    if (count > kMaxInPlace) {
        camOnHeap.resize(count);
        cam = camOnHeap.data();
    }
    for (size_t i = 0; i < count; ++i) cam[i] = ToCameraSpace(world[i]);
    return ProjectCameraPolygon(cam, count, out);
}

size_t ViewProjection::ProjectCameraPolygon(const Vector3* cam, size_t count, Vector2* out) const {
    bool inFront = true;
    // Combined without an early exit, so the loop has no branch on the depths. A point exactly on
    // the near plane counts as in front, as in ClipToNear.
    for (size_t i = 0; i < count; ++i) inFront &= cam[i].z >= near_;
    if (inFront) {
        // Nothing to cut: the usual case, with no clipping buffer. CameraToScreen written out so the
        // loop runs on several points at once, with the same operations in the same order.
        if (count < 3) return 0;
        const float halfWidth = static_cast<float>(width_) * 0.5f, halfHeight = static_cast<float>(height_) * 0.5f;
        const float screenHeight = static_cast<float>(height_);
        for (size_t first = 0; first < count; first += kBatch) {
            const size_t n = std::min(kBatch, count - first);
            std::array<float, kBatch> x{}, y{}, z;
            // The projection loop runs over all kBatch slots, so unused ones need a depth that can
            // be divided by. Ten points make batches of 8 and 2; the last six slots of the second
            // are computed and then dropped.
            z.fill(1);
            for (size_t i = 0; i < n; ++i) x[i] = cam[first + i].x, y[i] = cam[first + i].y, z[i] = cam[first + i].z;
            // Every depth here is at least the near plane, so CameraToScreen's floor of 1e-6 never
            // applies.
            for (size_t i = 0; i < kBatch; ++i) {
                // With height 1080, tanHalf_ 1 and depth 10 this is 54 pixels per unit, so on a
                // 1920 wide screen a point at x = 2 lands at 960 + 108 = 1068.
                const float ppu = screenHeight / (2.0f * z[i] * tanHalf_);
                x[i] = halfWidth + x[i] * ppu;
                y[i] = halfHeight + y[i] * ppu;
            }
            for (size_t i = 0; i < n; ++i) out[first + i] = {x[i], y[i]};
        }
        return count;
    }
    std::array<Vector3, 2 * kMaxInPlace> clippedInPlace;
    std::vector<Vector3> clippedOnHeap;
    Vector3* clipped = clippedInPlace.data();
    if (count > kMaxInPlace) {
        clippedOnHeap.resize(2 * count);
        clipped = clippedOnHeap.data();
    }
    const size_t m = ClipToNear(cam, count, near_, clipped);
    // A polygon wholly behind the near plane ends here with no points.
    if (m < 3) return 0;
    for (size_t i = 0; i < m; ++i) out[i] = CameraToScreen(clipped[i]);
    return m;
}

namespace {

// Runs a projection into a buffer of 2 * count points, then hands its points to out.
template <typename Project>
void ProjectInto(size_t count, PointList& out, const Project& project) {
    // Twice the limit, because clipping can add points to an outline that fits it.
    std::array<Vector2, 2 * ViewProjection::kMaxInPlace> inPlace;
    std::vector<Vector2> onHeap;
    Vector2* points = inPlace.data();
    if (count > ViewProjection::kMaxInPlace) {
        onHeap.resize(2 * count);
        points = onHeap.data();
    }
    // The projection runs while the arguments are evaluated, so points is filled before assign
    // reads it. A result of 0 leaves the list empty.
    out.assign(points, project(points));
}

}  // namespace

void ViewProjection::ProjectPolygon(const Vector3* world, size_t count, PointList& out) const {
    ProjectInto(count, out, [&](Vector2* points) { return ProjectPolygon(world, count, points); });
}

void ViewProjection::ProjectCameraPolygon(const Vector3* cam, size_t count, PointList& out) const {
    ProjectInto(count, out, [&](Vector2* points) { return ProjectCameraPolygon(cam, count, points); });
}

std::vector<Vector2> ViewProjection::ProjectPolygon(const std::vector<Vector3>& world) const {
    PointList points;
    ProjectPolygon(world.data(), world.size(), points);
    return std::vector<Vector2>(points.begin(), points.end());
}

}  // namespace engine
