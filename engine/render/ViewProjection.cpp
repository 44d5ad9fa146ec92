#include "engine/render/ViewProjection.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {

ViewProjection::ViewProjection(const Camera& camera, int screenWidth, int screenHeight)
    : ViewProjection(camera.GetTransform()->GetPosition(), camera.GetTransform()->GetRotation(),
                     camera.GetFieldOfView(), camera.GetNearClipPlane(), camera.GetFarClipPlane(),
                     screenWidth, screenHeight) {}

ViewProjection::ViewProjection(Vector3 position, Quaternion rotation, float verticalFovDegrees,
                               float nearClip, float farClip, int screenWidth, int screenHeight)
    : position_(position),
      rotation_(rotation),
      inverse_(rotation.Inverse()),
      near_(nearClip > 1e-4f ? nearClip : 1e-4f),
      far_(farClip),
      width_(screenWidth > 0 ? screenWidth : 0),
      height_(screenHeight > 0 ? screenHeight : 0) {
    const float fov = Mathf::Clamp(verticalFovDegrees, 1.0f, 179.0f);
    tanHalf_ = std::tan(fov * Mathf::Deg2Rad * 0.5f);
}

Vector3 ViewProjection::ToCameraSpace(Vector3 world) const {
    return inverse_ * (world - position_);
}

Vector3 ViewProjection::Forward() const {
    return rotation_ * Vector3::Forward();
}

Vector2 ViewProjection::CameraToScreen(Vector3 c) const {
    // Horizontal and vertical share one scale: the aspect ratio cancels out of the camera's formula.
    const float z = c.z > 1e-6f ? c.z : 1e-6f;
    const float ppu = PixelsPerUnit(z);
    return {static_cast<float>(width_) * 0.5f + c.x * ppu, static_cast<float>(height_) * 0.5f + c.y * ppu};
}

float ViewProjection::PixelsPerUnit(float depth) const {
    const float z = depth > 1e-6f ? depth : 1e-6f;
    return static_cast<float>(height_) / (2.0f * z * tanHalf_);
}

std::vector<Vector2> ViewProjection::ProjectPolygon(const std::vector<Vector3>& world) const {
    std::vector<Vector3> cam;
    cam.reserve(world.size());
    for (const Vector3& p : world) cam.push_back(ToCameraSpace(p));

    // Sutherland-Hodgman against z = near.
    std::vector<Vector3> clipped;
    clipped.reserve(cam.size() + 2);
    const size_t n = cam.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3& a = cam[i];
        const Vector3& b = cam[(i + 1) % n];
        const bool aIn = a.z >= near_;
        const bool bIn = b.z >= near_;
        if (aIn) clipped.push_back(a);
        if (aIn != bIn) {
            const float t = (near_ - a.z) / (b.z - a.z);
            clipped.push_back(Vector3::LerpUnclamped(a, b, t));
        }
    }
    std::vector<Vector2> out;
    if (clipped.size() < 3) return out;
    out.reserve(clipped.size());
    for (const Vector3& c : clipped) out.push_back(CameraToScreen(c));
    return out;
}

}  // namespace engine
