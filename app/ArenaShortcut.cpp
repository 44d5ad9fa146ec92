#include "app/ArenaShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/GameManager.h"

namespace app {

void ArenaShortcut::Update() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->CurrentLevelController() || game->CurrentState != LevelState::Prepare) return;
    if (_levelFrame < 0) _levelFrame = engine::Time::FrameCount();
    if (engine::Time::FrameCount() <= _levelFrame) return;
    game->StartPlay();
    game->PrepareArena();
    engine::Destroy(GetGameObject());
}

}  // namespace app
