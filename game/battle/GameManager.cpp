/*
 * Moves a level from Prepare through Playing to Complete or Fail, with CurrentState checked at the
 * head of each step before anything is touched. LoadLevel clears the old level and builds the
 * next, StartPlay opens play, PrepareArena switches to the fight, and OnLevelComplete or
 * OnLevelFail ends it; ClearLevel is what returns the state to Prepare. Screens, sound, camera and
 * configuration are looked up at each use and skipped when absent, so the state still advances in
 * a scene that lacks them.
 */
#include "game/battle/GameManager.h"

#include <climits>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/tween/DelayedCalls.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/GameConfig.h"
#include "game/battle/LevelScreens.h"
#include "game/battle/PendingWinCoins.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UnitAnimation.h"
#include "game/battle/UserData.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/ads/AdsService.h"
#include "game/services/tracking/InGameTrackingService.h"

using com::zelk::extensions::ints::IntExtensions;
using com::zelk::ui::runtime::UIManager;

namespace {

// The level number the level events carry: the one being played, before a win raises it.
int LevelOfMode(ModeBattle mode) {
    switch (mode) {
        case ModeBattle::Challenge:
            return UserData::CurrentLevelChallenge();
        case ModeBattle::Boss:
            return UserData::CurrentBoss();
        case ModeBattle::Normal:
            break;
    }
    // Normal breaks out of the switch to reach this line, and so would a value outside the enum.
    return UserData::CurrentLevel();
}

std::string ModeName(ModeBattle mode) {
    return std::string(ToString(mode));
}

void SetCamera(CameraFollowState state) {
    if (CameraFollow* camera = CameraFollow::Instance()) camera->SetStateFollow(state);
}

LevelScreens* Screens() {
    return LevelScreens::Find();
}

}  // namespace

void GameManager::Awake() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // The game starts in the normal scene; a win that stopped before its screen paid is paid now,
    // before any screen shows the coins.
    if (Mode == ModeBattle::Normal) PendingWinCoins::SettleOnStart();
    // Copying the list shares ownership of the templates, so LoadLevel needs no further lookup of
    // the configuration. Without a configuration the list stays empty and LoadLevel logs an error.
    if (GameConfig* config = GameConfig::Instance()) _levels = config->Levels;
    _instance = this;
}

void GameManager::OnDestroy() {
    // A newer manager may already have taken over.
    if (_instance == this) _instance.Reset();
}

void GameManager::Start() {
    // In the scene "Game" the board comes with the level template; the board of the other scenes
    // starts its level itself.
    if (ArenaManager::Instance()) return;
    // Hiding comes first; the other way round it would hide the home screen just shown.
    UIManager::HideAll();
    if (LevelScreens* screens = Screens()) screens->ShowHome();
    LoadLevel();
}

void GameManager::LoadLevel() {
    // Runs before the check for an empty list, so even a failed load leaves no old level behind
    // and the state at Prepare.
    ClearLevel();
    if (_levels.empty()) {
        engine::Log::Error("GameManager: the configuration holds no normal level; nothing to play.");
        return;
    }
    // The count is made signed because an unsigned divisor would turn a negative level offset into
    // a huge number. The wide type also keeps the subtraction from overflowing at the lowest int.
    const auto count = static_cast<long long>(_levels.size());
    long long index = (static_cast<long long>(UserData::CurrentLevel()) - 1) % count;
    // The remainder takes the sign of the dividend. With 5 templates, level 7 gives 6 % 5 = 1, the
    // second template, while level 0 gives -1, which becomes 4, the last one.
    if (index < 0) index += count;
    const auto& levelTemplate = _levels[static_cast<size_t>(index)];
    // An empty entry in the list makes no level object; the controller then stays empty, as
    // ClearLevel left it.
    if (levelTemplate) {
        engine::GameObject* level = engine::Instantiate(*levelTemplate, _tfSpawnLevel.Get());
        _currentLevelController = level ? level->GetComponent<LevelController>() : nullptr;
        if (level && !_currentLevelController) {
            std::string message = "GameManager: the level template '";
            message += levelTemplate->Name();
            message += "' has no LevelController at its root.";
            engine::Log::Error(message);
        }
    }
    if (_player) _player->ClearPopulate();
}

void GameManager::ClearLevel() {
    if (_player) {
        _player->GetTransform()->SetLocalPosition({0, 0, 0});
        _player->StateIdleAnim();
    }
    // The old object goes before LoadLevel instantiates the next, so the two never stand under the
    // spawn parent together.
    if (_currentLevelController) engine::DestroyImmediate(_currentLevelController->GetGameObject());
    _currentLevelController.Reset();
    // A win screen still waiting from the last level would otherwise open over the new one.
    _completeScreenDelay.Kill();
    // This flag and the state must be reset together: StartPlay needs Prepare, and PrepareArena
    // needs the flag down.
    _isArenaPrepared = false;
    CurrentState = LevelState::Prepare;
    SetCamera(CameraFollowState::Home);
    IsRunning = false;
}

void GameManager::StartPlay() {
    if (CurrentState != LevelState::Prepare) return;
    CurrentState = LevelState::Playing;
    LevelScreens* screens = Screens();
    // Only normal mode has a running stage. Challenge and boss levels leave IsRunning false and go
    // straight to the start event and the game screen.
    if (Mode == ModeBattle::Normal) {
        IsRunning = true;
        if (screens) screens->SetActiveAdverty(true);
        if (_player) _player->TryStartMovent();
        SetCamera(CameraFollowState::Running);
        if (screens) screens->HideHome();
    }
    Zelk::Service::InGameTrackingService::Firebase().LogLevelStartEvent(ModeName(Mode),
                                                                        std::to_string(LevelOfMode(Mode)));
    if (screens) screens->ShowGame();
}

void GameManager::PrepareArena() {
    // The state stays Playing throughout the fight, so it cannot tell a second call from the
    // first; the separate flag does.
    if (CurrentState != LevelState::Playing || _isArenaPrepared) return;
    _isArenaPrepared = true;
    SetCamera(CameraFollowState::Arena);
    IsRunning = false;
    LevelScreens* screens = Screens();
    if (screens) {
        screens->SetActiveAdverty(false);
        screens->SetActiveNativeAds(false, false);
    }
    if (Mode == ModeBattle::Boss && screens) screens->ShowArena();
    // The runner is stopped and put back at the origin, then its ally count goes to the board, and
    // the arena screen opens last, after the board has been updated.
    if (Mode == ModeBattle::Normal) {
        if (_player) {
            _player->TryStopMovement();
            _player->GetTransform()->SetPosition({0, 0, 0});
            if (ArenaManager* arena = ArenaManager::Instance())
                arena->UpdateUnitToBoard(_player->AmountUnit(), false, false);
        }
        if (screens) screens->ShowArena();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(false);
}

// The level number, the reward and the progress follow the mode argument, not the Mode field.
void GameManager::OnLevelComplete(ModeBattle mode, engine::GameObject* vfxWin) {
    if (CurrentState != LevelState::Playing) return;
    CurrentState = LevelState::Complete;
    IsRunning = false;
    if (LevelScreens* screens = Screens()) screens->SetActiveAdverty(false);
    if (engine::IsLive(vfxWin)) vfxWin->SetActive(true);
    if (_player) _player->TryStopMovement();
    if (ArenaManager* arena = ArenaManager::Instance())
        if (auto players = arena->GetListPlayerInBattle())
            for (CharacterUnit* unit : *players)
                if (unit->UnitAnimation) unit->UnitAnimation->PlayAnimWin();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXBattleWin();

    // Read once, before the switch raises the stored level. Winning normal level 4 logs 4, earns
    // the coins of level 4 and stores 5.
    const int level = LevelOfMode(mode);
    Zelk::Service::InGameTrackingService::Firebase().LogLevelCompletedEvent(ModeName(mode),
                                                                            std::to_string(level));
    GameConfig* config = GameConfig::Instance();
    int coinWin = 0;
    switch (mode) {
        // A boss win only works out its coins here; it records no debt and raises no level.
        case ModeBattle::Boss:
            coinWin = config ? config->CoinWinBoss(level) : 0;
            break;
        case ModeBattle::Challenge:
        case ModeBattle::Normal: {
            const bool challenge = mode == ModeBattle::Challenge;
            // Without a configuration the win is worth 0 coins, but the level still rises.
            if (config) coinWin = challenge ? config->CoinWinChallenge(level) : config->CoinWinNormal(level);
            // Clamping keeps a level already at the largest int where it is instead of wrapping to
            // a negative number.
            const int next = IntExtensions::AddClamped(level, 1, INT_MIN, INT_MAX);
            // Owed before the level rises: the coins are paid on the win screen, and a quit before
            // then must not take them with it.
            PendingWinCoins::Owe(mode, next, coinWin);
            if (challenge)
                UserData::SetCurrentLevelChallenge(next);
            else
                UserData::SetCurrentLevel(next);
            break;
        }
    }

    // The handle is kept so that ClearLevel can cancel the wait. The callback captures only the
    // coin amount and looks the screens up when it fires, so it holds no pointer that could go
    // stale in between.
    _completeScreenDelay = engine::DelayedCall::After(
        *this, kCompleteScreenDelay,
        [coinWin] {
            if (LevelScreens* screens = Screens()) {
                screens->SetActiveNativeAds(false, false);
                screens->HideGame();
                screens->ShowComplete(coinWin);
            }
        },
        engine::TimeBase::Real);
}

// Stores no progress and no coins, so the next LoadLevel builds the same level again.
void GameManager::OnLevelFail(bool isRunStage) {
    if (CurrentState != LevelState::Playing) return;
    CurrentState = LevelState::Fail;
    IsRunning = false;
    LevelScreens* screens = Screens();
    if (screens) screens->SetActiveAdverty(false);
    if (_player) _player->TryStopMovement();

    auto& tracking = Zelk::Service::InGameTrackingService::Firebase();
    const std::string level = std::to_string(LevelOfMode(Mode));
    tracking.LogLevelFailedEvent(ModeName(Mode), level);
    // The extra event tells the two stages of a normal level apart: level_failed_run_stage or
    // level_failed_battle_stage.
    if (Mode == ModeBattle::Normal) {
        std::string eventName = "level_failed_";
        eventName += isRunStage ? "run" : "battle";
        eventName += "_stage";
        tracking.LogEventInGame(eventName, "level", level);
    }
    if (screens) screens->SetActiveNativeAds(false, false);

    engine::Ref<GameManager> self(this);
    auto showLose = [self] {
        // The scene may have gone while the ad ran.
        if (!self) return;
        if (LevelScreens* screens = Screens()) {
            screens->HideGame();
            screens->ShowLose();
        }
    };
    // The callback ignores its bool, so the lose screen follows whatever result is reported.
    // Without an ads service it opens at once.
    if (Zelk::Service::AdsService* ads = Zelk::Service::AdsService::Instance())
        ads->ShowInterstitial([showLose](bool) { showLose(); }, kPlacementLostLevel,
                              Zelk::Service::InterstitialPosition::EndLevel, false);
    else
        showLose();
}
