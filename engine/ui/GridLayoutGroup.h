#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// Lays the active children of its rectangle out in a grid of equal cells, row by row from the top,
// a fixed number of columns, the grid centred horizontally. Children take the cell's size; the
// layout is applied once a frame, after Update, so children added during the frame are placed
// before it is drawn.
class GridLayoutGroup : public Component {
public:
    Vector2 GetCellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 GetSpacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    int GetColumns() const { return columns_; }
    void SetColumns(int columns) { columns_ = columns < 1 ? 1 : columns; }
    // Space between the top of the rectangle and the first row.
    float GetTopPadding() const { return topPadding_; }
    void SetTopPadding(float padding) { topPadding_ = padding; }

    void LateUpdate() override;
    // Places the children now.
    void Layout();

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    int columns_ = 1;
    float topPadding_ = 0;
};

}  // namespace engine
