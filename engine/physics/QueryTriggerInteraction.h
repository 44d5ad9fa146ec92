#pragma once

namespace engine {

// Whether a query (ray cast, overlap) reports triggers: as the physics setting says (by default
// yes), never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace engine
