#include "game/battle/GameManager.h"

#include "game/battle/ArenaManager.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/SoundManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/ArenaPanel.h"
#include "game/ui/GamePanel.h"

using com::zelk::ui::runtime::UIManager;

void GameManager::Awake() {
    _instance = this;
}

void GameManager::OnDestroy() {
    // A newer manager may already have taken over.
    if (_instance == this) _instance.Reset();
}

void GameManager::StartPlay() {
    CurrentState = LevelState::Playing;
    if (Mode == ModeBattle::Normal) IsRunning = true;
}

void GameManager::PrepareArena() {
    IsRunning = false;
    if (auto* gamePanel = UIManager::GetPanel<GamePanel>()) gamePanel->SetActiveNativeAds(false, false);
    if (Mode == ModeBattle::Boss)
        if (auto* arenaPanel = UIManager::GetPanel<ArenaPanel>()) arenaPanel->Show();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(false);
}

void GameManager::OnLevelComplete(ModeBattle /*mode*/, engine::GameObject* vfxWin) {
    if (CurrentState != LevelState::Playing) return;
    CurrentState = LevelState::Complete;
    IsRunning = false;
    if (engine::IsLive(vfxWin)) vfxWin->SetActive(true);
    if (ArenaManager* arena = ArenaManager::Instance())
        if (auto players = arena->GetListPlayerInBattle())
            for (CharacterUnit* unit : *players)
                if (unit->UnitAnimation) unit->UnitAnimation->PlayAnimWin();
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayOneShot(sound->GetAudioSoundFree(), sound->sfxBattleWin);
}

void GameManager::OnLevelFail(bool /*isRunStage*/) {
    if (CurrentState != LevelState::Playing) return;
    CurrentState = LevelState::Fail;
    IsRunning = false;
    if (auto* gamePanel = UIManager::GetPanel<GamePanel>()) gamePanel->SetActiveNativeAds(false, false);
}
