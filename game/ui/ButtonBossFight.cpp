/*
 * Shows one boss and starts its fight, either at once or after a rewarded ad. OnInit fills the
 * button once with the fixed data and the click handler, while SetUnLockBtn can be called again
 * whenever the level or the day's fights may have changed. A click asks UserData whether this boss
 * was already fought today, and both outcomes end in Fight, which saves the choice and changes the
 * scene.
 */
#include "game/ui/ButtonBossFight.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/battle/UserData.h"
#include "game/battle/VariablesDefine.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/ui/HomePopupCalls.h"

using com::zelk::extensions::ints::IntExtensions;

void ButtonBossFight::OnInit(int index, int coinReward,
                             std::shared_ptr<engine::skeleton::SkeletonDataAsset> bossSpr,
                             int levelCanUnlockBtnBossFight, bool isUnLock) {
    // Must come before SetUnLockBtn, which looks up today's fights by _id.
    _id = index;
    SetUnLockBtn(isUnLock);
    if (engine::Text* text = _coinReward.Get()) text->SetText(IntExtensions::ToMoneyString(coinReward));
    if (engine::Text* text = _contentOff.Get())
        text->SetText("Pass level " + std::to_string(levelCanUnlockBtnBossFight));
    if (engine::skeleton::SkeletonGraphic* graphic = _skeletonGraphic.Get()) {
        // Read again: the data may have been cleared or replaced since another screen showed it.
        if (bossSpr) bossSpr->Clear();
        graphic->SetSkeletonDataAsset(std::move(bossSpr));
        // Initialized after the asset is assigned, so the graphic is built from this boss's data,
        // and before the idle animation is started on it.
        graphic->Initialize(true);
    }
    if (Brov::Runtime::SpineAnim* spine = _spineAnim.Get()) spine->SetSpineAnimation("idle", true, {});
    // Each call adds a listener, so OnInit is meant to run once per button; a second run would
    // make one press act twice.
    if (engine::Button* button = _btnBossFight.Get())
        button->OnClick().AddListener(*this, [this] { OnClickBtn(_id); });
}

void ButtonBossFight::SetUnLockBtn(bool isUnLock) {
    if (engine::Button* button = _btnBossFight.Get()) button->SetInteractable(isUnLock);
    if (engine::GameObject* unlocked = _unlockObj.Get()) unlocked->SetActive(isUnLock);
    if (engine::GameObject* locked = _lockObj.Get()) locked->SetActive(!isUnLock);
    // The ad mark ignores the lock: it depends only on whether the boss was fought today.
    if (engine::GameObject* ads = _objAds.Get()) ads->SetActive(UserData::IsAttackBossToday(_id));
    if (engine::skeleton::SkeletonGraphic* graphic = _skeletonGraphic.Get())
        graphic->SetColor(isUnLock ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
}

void ButtonBossFight::OnClickBtn(int id) {
    if (_waitingAd) return;
    HomePopupCalls::PlayButtonSound();
    if (!UserData::IsAttackBossToday(id)) {
        Fight(id);
        return;
    }
    engine::Log::Error("Show ads reward boss");
    // The id is captured by value and Fight is static, so the reward needs no state from the
    // button.
    HomePopupCalls::AskReward<ButtonBossFight>(*this, &ButtonBossFight::_waitingAd,
                                               "btn_boss_fight" + std::to_string(id),
                                               [id](ButtonBossFight&) { Fight(id); });
}

// The day's free fight is used up on entering, whatever the result of the battle.
void ButtonBossFight::Fight(int id) {
    // Saved before the scene goes: the boss scene reads which boss to fight.
    UserData::SetAttackBossToday(id);
    UserData::SetCurrentBoss(id);
    engine::SceneManager::LoadScene(VariablesDefine::scene_boss);
}
