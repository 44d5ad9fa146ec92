/*
 * Builds one button per configured boss and keeps each button's lock and ad mark in step with the
 * saved progress. Start and Show both lead to EnsureButtons, so the buttons exist whichever runs
 * first, and every later Show only refreshes them. Show switches the home screen's native objects
 * off, and the back button switches them on again before hiding the panel.
 */
#include "game/ui/BossFightPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/battle/GameConfig.h"
#include "game/battle/UserData.h"
#include "game/ui/HomePopupCalls.h"

void BossFightPanel::Start() {
    EnsureButtons();
}

void BossFightPanel::EnsureButtons() {
    if (_built) return;
    // Set before building: a second OnInit would instantiate all buttons again and give the back
    // button another listener.
    _built = true;
    OnInit();
}

void BossFightPanel::OnInit() {
    _bossFightBtns.clear();
    const int level = UserData::CurrentLevel();
    GameConfig* config = GameConfig::Instance();
    for (size_t i = 0; i < _bossDatas.size(); ++i) {
        BossData& boss = _bossDatas[i];
        const int index = static_cast<int>(i);
        // The button shows what a win pays.
        if (config) boss.CoinReward = config->CoinWinBoss(index);
        engine::GameObject* object =
            _btnBossFightPref ? engine::Instantiate(*_btnBossFightPref, _btnHolder.Get()) : nullptr;
        ButtonBossFight* button = object ? object->GetComponent<ButtonBossFight>() : nullptr;
        if (!button) {
            engine::Log::Error("The boss screen's button template makes no boss button.");
            // Stopping here, instead of skipping one boss, keeps button i matched to boss i in the
            // list.
            break;
        }
        // The comparison is strict: with LevelUnlock 5 the boss is locked at level 5 and open from
        // level 6, once level 5 is passed.
        button->OnInit(index, boss.CoinReward, boss.BossSpr, boss.LevelUnlock, boss.LevelUnlock < level);
        _bossFightBtns.emplace_back(button);
    }
    if (engine::Button* back = _btnBack.Get())
        back->OnClick().AddListener(*this, [this] { OnClickBtnBack(); });
}

void BossFightPanel::Show() {
    PanelBase::Show();
    HomePopupCalls::SetHomeNativeObj(false);
    if (engine::Text* text = currentCoin_tmp.Get()) text->SetText(std::to_string(UserData::Coin()));
    ResetDataBtnBossFight();
}

void BossFightPanel::ResetDataBtnBossFight() {
    EnsureButtons();
    const int level = UserData::CurrentLevel();
    for (size_t i = 0; i < _bossFightBtns.size() && i < _bossDatas.size(); ++i)
        if (ButtonBossFight* button = _bossFightBtns[i].Get())
            button->SetUnLockBtn(_bossDatas[i].LevelUnlock < level);
}

bool BossFightPanel::IsPassLevelCanFightNewBoss() const {
    const int level = UserData::CurrentLevel();
    // True at one level only per boss: LevelUnlock 5 matches level 6, not 7.
    for (const BossData& boss : _bossDatas)
        if (boss.LevelUnlock + 1 == level) return true;
    return false;
}

void BossFightPanel::OnClickBtnBack() {
    HomePopupCalls::PlayButtonSound();
    HomePopupCalls::SetHomeNativeObj(true);
    Hide();
}
