/*
 * Searches the world anew on each call and caches nothing.
 */
#include "game/battle/LevelScreens.h"

#include "engine/core/World.h"

LevelScreens* LevelScreens::Find() {
    return engine::FindFirstObjectByType<LevelScreens>();
}
