#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Graphic;
class RectTransform;

// The root of a UI tree, drawn over the world (an overlay canvas): its rectangle is the screen, so
// world positions under it are screen pixels (bottom-left origin), and its size in canvas units is
// the screen divided by the scale factor of its CanvasScaler (1 without one). Higher sort orders
// draw on top; within a canvas, later siblings draw over earlier ones and children over parents.
class Canvas : public Component {
public:
    // A graphic in draw order with what its canvas groups make of it and where it stands on screen.
    struct Item {
        Graphic* graphic = nullptr;
        float groupAlpha = 1;
        bool blocksRaycasts = true;
        // World corners (screen pixels): bottom-left, top-left, top-right, bottom-right.
        std::array<Vector3, 4> corners{};
    };

    bool WantsFrameCallbacks() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float GetScaleFactor() const { return scaleFactor_; }
    RectTransform* GetRectTransform() const;
    // Only a canvas with no canvas above it is drawn on its own; a nested one is part of its parent's.
    bool IsRootCanvas() const;

    // Fits the canvas to the current screen and lays out what is under it.
    void Refresh();
    // Enabled graphics on active objects under this canvas that have a rect transform, in draw order
    // (bottom first). One pass over the tree; the layout is taken as it stands.
    void CollectGraphics(std::vector<Item>& out) const;

    // Order among canvases of one sort order: the one enabled later draws on top.
    long EnableSerial() const { return enableSerial_; }

private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    int lastWidth_ = -1;
    int lastHeight_ = -1;
    long enableSerial_ = 0;
};

}  // namespace engine
