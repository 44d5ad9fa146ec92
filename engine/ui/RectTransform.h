#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A transform that lays out a rectangle inside its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), the pivot's offset from the anchors
// (anchoredPosition) and the size beyond the anchors' span (sizeDelta). Rotation and scale are the
// transform's own (3D), about the pivot.
//
// The local position stays the transform's truth, as the phone engine keeps it, so code that moves a
// UI object through the plain transform (position in screen pixels on an overlay canvas) and code
// that sets anchoredPosition see one another. Changing this rectangle's size, anchors or pivot keeps
// the anchored positions of its children, which then move with it.
class RectTransform : public Transform {
public:
    // Makes a UI object whose anchored position is (0, 0) under parent.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    Vector2 GetAnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 GetAnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 GetPivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 GetSizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 GetAnchoredPosition();
    void SetAnchoredPosition(Vector2 v);
    // Sets anchors, pivot, anchored position and size in one go (content builders).
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                   Vector2 sizeDelta);
    // Anchors (0,0)-(1,1), no offsets: fills the parent.
    void Stretch();

    // In local space: x and y of the bottom-left corner relative to the pivot, and the size.
    Rect GetRect() const;
    Vector2 GetSize() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels on a canvas).
    std::array<Vector3, 4> GetWorldCorners();
    // The axis-aligned box around the world corners.
    Rect GetWorldRect();
    // Whether a screen point falls on the rectangle as it stands in 3D (rotated, scaled), seen along
    // the view axis of an overlay canvas. A rectangle turned edge-on or scaled flat covers nothing.
    bool ContainsScreenPoint(Vector2 screenPoint);
    // The same test on world corners in GetWorldCorners order.
    static bool CornersContain(const std::array<Vector3, 4>& corners, Vector2 screenPoint);
    // The local rectangle for a parent of the given size (what GetRect gives under that parent).
    Rect RectFor(Vector2 parentSize) const;

    // Rewrites the local positions of this rectangle and of those below it from their anchored
    // positions (the canvas calls this when the screen changes).
    void SyncTree();

private:
    Vector2 AnchorReference() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void SyncTreeUnder(const Rect* parentRect);
    RectTransform* ParentRect() const;
    void Reconcile();
    void Sync();
    void ReconcileChildren();
    void SyncChildren();
    void SyncFromRoot();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_{};
    // The local position this rectangle last wrote; a different one was written through the plain
    // transform and wins.
    std::optional<Vector3> synced_;
};

}  // namespace engine
