/*
 * Searches the live objects on each call and stores no result.
 */
#include "game/runner/interfaces/GamePanelLink.h"

#include "engine/core/World.h"

namespace Runner::Interfaces {

GamePanelLink* GamePanelLink::Find() {
    return engine::FindFirstObjectByType<GamePanelLink>();
}

}  // namespace Runner::Interfaces
