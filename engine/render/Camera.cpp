/*
 * Converts between world space and screen pixels for a perspective view. WorldToScreenPoint goes
 * through camera space and divides by depth; ScreenPointToRay takes the same steps backwards, and
 * ScreenToWorldPoint walks along that ray. Both directions rely on the tangent of half the
 * vertical field of view and on Aspect(), so a change to one must be mirrored in the other.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {

Camera* Camera::Main() {
    for (auto& o : World::Current().Objects()) {
        if (!o || !o->IsAlive() || !o->ActiveInHierarchy() || !o->CompareTag("MainCamera")) continue;
        if (auto* c = o->GetComponent<Camera>())
            if (c->IsEnabled()) return c;
    }
    return nullptr;
}

float Camera::Aspect() const {
    const int h = Screen::Height();
    return h > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToCameraSpace(Vector3 world) const {
    const Transform* t = GetTransform();
    return t->GetRotation().Inverse() * (world - t->GetPosition());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 c = WorldToCameraSpace(world);
    const float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    // Keeps the divisions finite at the camera's own plane; the unclamped depth is still returned
    // as z.
    const float z = std::fabs(c.z) < 1e-6f ? 1e-6f : c.z;
    const float ndcY = c.y / (z * tanHalf);
    const float ndcX = c.x / (z * tanHalf * Aspect());
    return {(ndcX + 1) * 0.5f * static_cast<float>(Screen::Width()),
            (ndcY + 1) * 0.5f * static_cast<float>(Screen::Height()), c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Ray r = ScreenPointToRay(screen);
    // Distance along the view axis, not along the ray.
    const Vector3 fwd = GetTransform()->Forward();
    const float cosA = Vector3::Dot(r.direction, fwd);
    // A unit direction 60 degrees off the axis has cosine 0.5, so depth 10 needs distance 20.
    return r.GetPoint(cosA > 1e-6f ? screen.z / cosA : screen.z);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const float w = static_cast<float>(Screen::Width() > 0 ? Screen::Width() : 1);
    const float h = static_cast<float>(Screen::Height() > 0 ? Screen::Height() : 1);
    // Pixels 0 to w map to -1 to 1: with w = 800, x = 600 gives 0.5.
    const float ndcX = screen.x / w * 2 - 1;
    const float ndcY = screen.y / h * 2 - 1;
    const float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    Vector3 dirCam{ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1};
    const Transform* t = GetTransform();
    return Ray(t->GetPosition(), t->GetRotation() * dirCam);
}

}  // namespace engine
