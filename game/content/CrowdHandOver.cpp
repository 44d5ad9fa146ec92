/*
 * Compares the wanted visibility with the crowd object's own flag after the frame's updates, and
 * switches it only on a difference.
 */
#include "game/content/CrowdHandOver.h"

#include "game/battle/GameManager.h"

void CrowdHandOver::LateUpdate() {
    GameManager* game = GameManager::Instance();
    if (!game || !_crowdRoot) return;
    const bool shown = game->CurrentState == LevelState::Prepare || game->IsRunning;
    if (_crowdRoot->ActiveSelf() != shown) _crowdRoot->SetActive(shown);
}
