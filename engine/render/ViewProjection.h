#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/PointList.h"

namespace engine {

class Camera;

// A snapshot of a perspective camera for one frame of drawing: the same projection as
// Camera::WorldToScreenPoint, plus clipping against the near plane so shapes that reach behind the
// camera (a long track, a board under it) are cut instead of folding over the screen.
class ViewProjection {
public:
    ViewProjection(const Camera& camera, int screenWidth, int screenHeight);
    ViewProjection(Vector3 position, Quaternion rotation, float verticalFovDegrees, float nearClip,
                   float farClip, int screenWidth, int screenHeight);

    // Inline: the render list calls these for every point of every outline.
    Vector3 ToCameraSpace(Vector3 world) const { return inverse_ * (world - position_); }
    Vector3 ToCameraDirection(Vector3 world) const { return inverse_ * world; }
    // Four points into camera space together, each bit for bit as ToCameraSpace turns it.
    void ToCameraSpace4(const Vector3* world, Vector3* cam) const;
    // A camera-space point in front of the camera to screen pixels (bottom-left origin).
    Vector2 CameraToScreen(Vector3 c) const { return CameraToScreen(c, PixelsPerUnit(c.z)); }
    // The same for a point whose PixelsPerUnit(c.z) is already at hand.
    Vector2 CameraToScreen(Vector3 c, float pixelsPerUnit) const {
        // Horizontal and vertical share one scale: the aspect ratio cancels out of the camera's formula.
        return {static_cast<float>(width_) * 0.5f + c.x * pixelsPerUnit,
                static_cast<float>(height_) * 0.5f + c.y * pixelsPerUnit};
    }
    // Screen pixels per world unit for something at this view depth.
    float PixelsPerUnit(float depth) const {
        const float z = depth > 1e-6f ? depth : 1e-6f;
        return static_cast<float>(height_) / (2.0f * z * tanHalf_);
    }
    bool InDepthRange(float depth) const { return depth >= near_ && depth <= far_; }
    // The tangent of half the vertical field of view, of which PixelsPerUnit is made.
    float TanHalfFov() const { return tanHalf_; }

    // Clips a convex world polygon to the space in front of the near plane and projects it. Empty when
    // nothing of it is in front of the camera.
    std::vector<Vector2> ProjectPolygon(const std::vector<Vector3>& world) const;
    // The same into out (emptied first), without a heap allocation for outlines of up to
    // kMaxInPlace points.
    void ProjectPolygon(const Vector3* world, size_t count, PointList& out) const;
    // The same for a polygon already in camera space.
    void ProjectCameraPolygon(const Vector3* cameraSpace, size_t count, PointList& out) const;
    // The same into out, which has room for 2 * count points; returns how many it wrote.
    size_t ProjectPolygon(const Vector3* world, size_t count, Vector2* out) const;
    size_t ProjectCameraPolygon(const Vector3* cameraSpace, size_t count, Vector2* out) const;
    static constexpr size_t kMaxInPlace = 24;

    Vector3 Position() const { return position_; }
    Vector3 Forward() const;
    float NearClip() const { return near_; }
    float FarClip() const { return far_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    Vector3 position_;
    Quaternion rotation_;
    Quaternion inverse_;
    float tanHalf_ = 1;
    float near_ = 0.3f;
    float far_ = 1000;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
