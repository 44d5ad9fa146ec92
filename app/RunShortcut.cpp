/*
 * Update is a poll in two stages: it returns until the level is ready and starts the run, then
 * some frames later tops up the crowd and destroys its own object.
 */
#include "app/RunShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/GameManager.h"
#include "game/runner/Player.h"
#include "game/runner/managers/PopulationManagerBase.h"

namespace app {

void RunShortcut::Update() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->CurrentLevelController() || !game->_player) return;
    if (_runFrame < 0) {
        if (game->CurrentState != LevelState::Prepare) return;
        game->StartPlay();
        _runFrame = engine::Time::FrameCount();
        return;
    }
    // Started in frame 100, it still waits in 102 and acts in 103.
    if (engine::Time::FrameCount() <= _runFrame + 2) return;
    auto* runner = dynamic_cast<Runner::Player*>(game->_player.Get());
    if (auto* members = runner ? runner->_populationManagerBase.Get() : nullptr)
        members->AddPopulation(crowd - members->ShownCount());
    engine::Destroy(GetGameObject());
}

}  // namespace app
