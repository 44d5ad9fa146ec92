/*
 * Picks the way out of a result screen by the game manager's mode; without a game manager it loads
 * the scene, as for a mode other than Normal.
 */
#include "game/ui/ResultScreenExit.h"

#include "engine/core/SceneManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/VariablesDefine.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePanel.h"

using com::zelk::ui::runtime::UIManager;

void ResultScreenExit::Leave() {
    GameManager* game = GameManager::Instance();
    if (game && game->Mode == ModeBattle::Normal) {
        game->LoadLevel();
        if (HomePanel* home = UIManager::GetPanel<HomePanel>()) home->Show();
    } else {
        engine::SceneManager::LoadScene(VariablesDefine::scene_game);
    }
}
