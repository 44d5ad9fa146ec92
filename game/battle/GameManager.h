#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/battle/LevelController.h"
#include "game/battle/LevelRunner.h"
#include "game/battle/LevelState.h"
#include "game/battle/ModeBattle.h"

// The level flow of a scene: starts a level in the scene's mode, switches from the running stage to
// the arena, ends the level with a win (reward and progress) or a loss, and loads and clears the
// level objects of normal mode. The runner stage and the fighters consult its state.
//
// A level starts once and prepares its arena once: a start is taken only in Prepare, an arena only
// while Playing, and a win or a loss only while Playing, so repeated calls (a second touch on the
// home screen while it hides, a second trigger) change nothing.
class GameManager : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    // Unscaled: the complete screen comes even while the game's time stands still.
    static constexpr float kCompleteScreenDelay = 3.0f;
    static constexpr const char* kPlacementLostLevel = "lost_level";

    // The scene's game manager, or none.
    static GameManager* Instance() { return _instance.Get(); }

    // Set in the scene.
    ModeBattle Mode = ModeBattle::Normal;
    // Parent of the level object that LoadLevel makes.
    engine::Ref<engine::Transform> _tfSpawnLevel;
    // The runner; the normal scene only.
    engine::Ref<LevelRunner> _player;

    LevelState CurrentState = LevelState::Prepare;
    // True only while the running stage runs.
    bool IsRunning = false;
    // The level object that LoadLevel made, or none.
    LevelController* CurrentLevelController() const { return _currentLevelController.Get(); }

    void StartPlay();
    void PrepareArena();
    void OnLevelComplete(ModeBattle mode, engine::GameObject* vfxWin);
    void OnLevelFail(bool isRunStage);
    // Clears the level and makes the normal level of the saved level number; levels repeat in a
    // cycle after the last template.
    void LoadLevel();
    // Removes the level object and resets the runner, the state and the camera.
    void ClearLevel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GameManager> _instance;

    std::vector<std::shared_ptr<const engine::ObjectTemplate>> _levels;
    engine::Ref<LevelController> _currentLevelController;
    bool _isArenaPrepared = false;
    engine::Tween _completeScreenDelay;
};
