#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/LevelController.h"
#include "game/battle/LevelState.h"
#include "game/battle/ModeBattle.h"

// The level flow of a scene: starts a level in the scene's mode, switches to the arena and ends the
// level with a win or a loss. The board calls it; the runner stage, the camera, the level events, the
// rewards and the result screens join it with the screens that show them.
class GameManager : public engine::Component {
public:
    // The scene's game manager, or none.
    static GameManager* Instance() { return _instance.Get(); }

    // Set in the scene.
    ModeBattle Mode = ModeBattle::Normal;

    LevelState CurrentState = LevelState::Prepare;
    // True only while the running stage runs.
    bool IsRunning = false;
    LevelController* CurrentLevelController() const { return _currentLevelController.Get(); }

    void StartPlay();
    void PrepareArena();
    // Only the first result of a level counts: both act only while the level is Playing.
    void OnLevelComplete(ModeBattle mode, engine::GameObject* vfxWin);
    void OnLevelFail(bool isRunStage);

    bool WantsFrameCallbacks() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GameManager> _instance;
    engine::Ref<LevelController> _currentLevelController;
};
