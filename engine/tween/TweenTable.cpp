/*
 * Finds the tween slot table inside whichever world is current.
 */
#include "engine/tween/TweenTable.h"

#include "engine/core/World.h"

namespace engine {

SlotTable<TweenCore*>& TweenTable::Current() { return World::Current().HandleTable<TweenCore>(); }

}  // namespace engine
