/*
 * Each Update calls PrepareArena while a running game's state is Playing.
 */
#include "game/content/TrackStandIn.h"

#include "game/battle/GameManager.h"

void TrackStandIn::Update() {
    GameManager* game = GameManager::Instance();
    if (game && game->IsRunning && game->CurrentState == LevelState::Playing) game->PrepareArena();
}
