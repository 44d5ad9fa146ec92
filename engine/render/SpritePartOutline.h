#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/PointList.h"
#include "engine/render/VectorSprite.h"

namespace engine {

// The outline of one ellipse, box or polygon part in its picture's units, grown by `grow` units and
// turned about the part's centre, appended to `out`. Round corners are traced only where they span
// more than a couple of pixels at `pixelsPerUnit`. Appends nothing for text or a polygon of fewer
// than three points.
void AppendSpritePartOutline(const SpritePart& part, float grow, float pixelsPerUnit, PointList& out);

}  // namespace engine
