#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A polyline for the front end to draw through its points, shown while the component is enabled and
// its object active.
class LineRenderer : public Component {
  public:
    bool WantsFrameCallbacks() const override { return false; }
    bool Draws() const override { return true; }

    int GetPositionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; dropping the count drops the last points.
    void SetPositionCount(int count);
    // An index outside the points is reported and changes nothing.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Replaces every point and the count.
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    float GetStartWidth() const { return startWidth_; }
    float GetEndWidth() const { return endWidth_; }
    void SetStartWidth(float w) { startWidth_ = w < 0 ? 0 : w; }
    void SetEndWidth(float w) { endWidth_ = w < 0 ? 0 : w; }
    void SetWidth(float w) {
        SetStartWidth(w);
        SetEndWidth(w);
    }
    Color GetStartColor() const { return startColor_; }
    Color GetEndColor() const { return endColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    void SetEndColor(Color c) { endColor_ = c; }
    void SetColor(Color c) { startColor_ = endColor_ = c; }
    // Points are world positions by default, else local to the object.
    bool GetUseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    // Joins the last point back to the first.
    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Whether the front end should draw it now.
    bool IsVisible() const { return IsActiveAndEnabled() && positions_.size() >= 2; }

  private:
    std::vector<Vector3> positions_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
