/*
 * Places the runner through its parent, then the home camera relative to that parent; a missing
 * game, runner or parent leaves everything as it was.
 */
#include "game/content/TrackStart.h"

#include "engine/core/GameObject.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/GameManager.h"
#include "game/battle/LevelRunner.h"

void TrackStart::Awake() {
    GameManager* game = GameManager::Instance();
    LevelRunner* player = game ? game->_player.Get() : nullptr;
    if (!player) return;
    engine::Transform* start = player->GetTransform()->GetParent();
    if (!start) return;
    start->SetPosition({0, 0, Start});
    // Clears any offset from the parent, so the runner stands exactly at the start.
    player->GetTransform()->SetLocalPosition({0, 0, 0});
    CameraFollow* camera = CameraFollow::Instance();
    if (camera && camera->CurrentState() == CameraFollowState::Home) {
        camera->GetTransform()->SetPosition(start->GetPosition() + camera->offsetPositionHome);
        camera->SetStateFollow(CameraFollowState::Home);
    }
}
