/*
 * Gives the home popups one place for the button sound, coin changes and calls to the home screen,
 * which do nothing when that screen or the sound manager is absent.
 */
#include "game/ui/HomePopupCalls.h"

#include <climits>

#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePanel.h"

using com::zelk::extensions::ints::IntExtensions;
using com::zelk::ui::runtime::UIManager;

void HomePopupCalls::PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXButtonUI();
}

void HomePopupCalls::SetHomeNativeObj(bool isActive) {
    if (HomePanel* home = UIManager::GetPanel<HomePanel>()) home->SetActiveNativeObj(isActive);
}

// Passes 0 and INT_MAX as bounds, so 30 coins with -50 end at 0. This only saves; the label
// follows when UpdateHomeCoinText is called.
void HomePopupCalls::AddCoins(int amount) {
    UserData::SetCoin(IntExtensions::AddClamped(UserData::Coin(), amount, 0, INT_MAX));
}

void HomePopupCalls::UpdateHomeCoinText() {
    if (HomePanel* home = UIManager::GetPanel<HomePanel>()) home->UpdateCoinText();
}
