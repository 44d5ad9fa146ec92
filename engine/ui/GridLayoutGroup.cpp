/*
 * Counts the active children that have a rect transform, then gives each a cell by its place among
 * them, so inactive or plain children leave no gap.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::LateUpdate() {
    Layout();
}

void GridLayoutGroup::Layout() {
    Transform* self = GetTransform();
    int index = 0;
    int count = 0;
    for (Transform* child : self->Children())
        if (child->GetGameObject()->ActiveSelf() && dynamic_cast<RectTransform*>(child)) ++count;
    // With fewer children than columns the row is measured by the children: two 100-wide cells
    // spaced 10 apart in a three-column grid stand at -55 and 55.
    const int columns = std::max(1, std::min(columns_, count));
    const float rowWidth =
        static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
    for (Transform* child : self->Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !child->GetGameObject()->ActiveSelf()) continue;
        const int column = index % columns_;
        const int row = index / columns_;
        ++index;
        // Anchored to the top centre of this rectangle, pivot in the cell's centre.
        const float x =
            -rowWidth * 0.5f + cellSize_.x * 0.5f + static_cast<float>(column) * (cellSize_.x + spacing_.x);
        // Negative because y grows upwards from the top anchor. With 100-high cells, spacing 10
        // and no padding, the rows sit at -50, -160 and so on.
        const float y =
            -topPadding_ - cellSize_.y * 0.5f - static_cast<float>(row) * (cellSize_.y + spacing_.y);
        rect->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, y}, cellSize_);
    }
}

}  // namespace engine
