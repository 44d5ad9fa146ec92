/*
 * Takes a level from its Prepare state into its arena, one Update at a time. The first Update that
 * sees the level only notes the frame; a later one starts play and prepares the arena. Once
 * _preparedAt is set, Update merely waits out kArrivalSeconds, starts the fight and destroys the
 * object.
 */
#include "app/ArenaShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/GameManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/ArenaPanel.h"

namespace app {

void ArenaShortcut::Update() {
    GameManager* game = GameManager::Instance();
    if (_preparedAt >= 0) {
        if (static_cast<float>(engine::Time::GameTime()) - _preparedAt < kArrivalSeconds) return;
        // The panel's click handler comes first; the manager is asked directly only when there is
        // no panel.
        if (ArenaPanel* panel = com::zelk::ui::runtime::UIManager::GetPanel<ArenaPanel>())
            panel->OnFightClicked();
        else if (ArenaManager* arena = ArenaManager::Instance())
            arena->StartBattle();
        engine::Destroy(GetGameObject());
        return;
    }
    if (!game || !game->CurrentLevelController() || game->CurrentState != LevelState::Prepare) return;
    if (_levelFrame < 0) _levelFrame = engine::Time::FrameCount();
    if (engine::Time::FrameCount() <= _levelFrame) return;
    game->StartPlay();
    game->PrepareArena();
    if (StartFight)
        _preparedAt = static_cast<float>(engine::Time::GameTime());
    else
        engine::Destroy(GetGameObject());
}

}  // namespace app
