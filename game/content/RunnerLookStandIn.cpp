/*
 * Hides the body's renderer while the level is complete, failed, or playing but not running;
 * otherwise shows it, even without a GameManager.
 */
#include "game/content/RunnerLookStandIn.h"

#include "game/battle/GameManager.h"

void RunnerLookStandIn::LateUpdate() {
    engine::MeshRenderer* body = _body.Get();
    if (!body) return;
    const GameManager* game = GameManager::Instance();
    const bool arenaUp =
        game && (game->CurrentState == LevelState::Complete || game->CurrentState == LevelState::Fail ||
                 (game->CurrentState == LevelState::Playing && !game->IsRunning));
    body->SetEnabled(!arenaUp);
}
