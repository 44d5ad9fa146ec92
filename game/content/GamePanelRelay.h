#pragma once

#include "game/runner/interfaces/GamePanelLink.h"

// The scene's link from the running stage to the game panel: a key picked up on the track plays the
// panel's key animation.
class GamePanelRelay : public Runner::Interfaces::GamePanelLink {
public:
    void OnActionGet1Key() override;
};
