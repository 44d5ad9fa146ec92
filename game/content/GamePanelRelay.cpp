/*
 * Passes a picked-up key to the game panel, or drops it when there is none.
 */
#include "game/content/GamePanelRelay.h"

#include "game/framework/ui/UIManager.h"
#include "game/ui/GamePanel.h"

void GamePanelRelay::OnActionGet1Key() {
    if (auto* panel = com::zelk::ui::runtime::UIManager::GetPanel<GamePanel>()) panel->OnActionGet1Key();
}
