/*
 * Calls World::Current() first because current_ must be set before it is dereferenced.
 */
#include "engine/core/ObjectTable.h"

#include "engine/core/World.h"

namespace engine {

ObjectTable& ObjectTable::Bootstrap() {
    World::Current();
    return *current_;
}

}  // namespace engine
