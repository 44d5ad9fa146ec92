#pragma once

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// A perspective camera looking down its transform's forward axis. Screen points are in pixels with
// the origin at the bottom left; z of a screen point is the distance along the view axis.
class Camera : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }

    // The first enabled camera tagged "MainCamera" on an active object.
    static Camera* Main();

    float GetFieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float GetNearClipPlane() const { return nearClip_; }
    void SetNearClipPlane(float v) { nearClip_ = v; }
    float GetFarClipPlane() const { return farClip_; }
    void SetFarClipPlane(float v) { farClip_ = v; }
    Color GetBackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    float Aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    // In camera space: x right, y up, z forward.
    Vector3 WorldToCameraSpace(Vector3 world) const;

private:
    float fieldOfView_ = 60;
    float nearClip_ = 0.3f;
    float farClip_ = 1000;
    Color background_{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace engine
