/*
 * Keeps the points in one vector whose size is the position count, so an index is checked against
 * that size before use. A bad index is logged when writing but quietly gives a default vector when
 * reading.
 */
#include "engine/effects/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line, as zero does.
    positions_.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= GetPositionCount()) {
        Log::Error("LineRenderer on '" + GetName() + std::string("': point ") + std::to_string(index) +
                   std::string(" is outside its ") + std::to_string(GetPositionCount()) + " points.");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    positions_ = positions;
}

}  // namespace engine
