/*
 * Runs one chest through its round: OnInit closes it over an amount, and a click with a key in
 * hand opens it, pays, takes the key and tells the lucky box panel. The opened state is not stored
 * in a field but read from the visible objects.
 */
#include "game/ui/ButtonChest.h"

#include <string>

#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePopupCalls.h"
#include "game/ui/LuckyBoxPanel.h"

using com::zelk::ui::runtime::UIManager;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ButtonChest::Start() {
    if (engine::Button* b = _btnChest.Get()) b->OnClick().AddListener(*this, [this] { OnClickBtnChest(); });
}

void ButtonChest::OnInit(int coin) {
    if (engine::Button* b = _btnChest.Get()) b->SetInteractable(true);
    SetActive(_chestImg, true);
    SetActive(_coinClaimedObj, false);
    _coinClaimed = coin;
    if (engine::Text* t = _coinClaimedTMP.Get()) t->SetText(std::to_string(coin));
}

// Reads the active flag that OnInit clears and a click sets; without the opened object the chest
// counts as closed.
bool ButtonChest::IsOpened() const {
    const engine::GameObject* opened = _coinClaimedObj.Get();
    return opened && opened->ActiveSelf();
}

void ButtonChest::OnClickBtnChest() {
    if (UserData::KeyClaimedNum() <= 0) return;
    HomePopupCalls::PlayButtonSound();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(sound->open_box);
    // Disabled before paying, so the same chest cannot be clicked and paid twice until OnInit
    // enables it again.
    if (engine::Button* b = _btnChest.Get()) b->SetInteractable(false);
    SetActive(_chestImg, false);
    SetActive(_coinClaimedObj, true);
    HomePopupCalls::AddCoins(_coinClaimed);
    HomePopupCalls::UpdateHomeCoinText();
    UserData::SetKeyClaimedNum(UserData::KeyClaimedNum() - 1);
    // Told last, when the coins are paid and the key count is already lowered.
    if (LuckyBoxPanel* box = UIManager::GetPanel<LuckyBoxPanel>()) box->OnChestOpened();
}
