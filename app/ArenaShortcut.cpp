#include "app/ArenaShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/GameManager.h"

namespace app {

void ArenaShortcut::Update() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->CurrentLevelController() || game->CurrentState != LevelState::Prepare) return;
    game->StartPlay();
    game->PrepareArena();
    engine::Destroy(GetGameObject());
}

}  // namespace app
