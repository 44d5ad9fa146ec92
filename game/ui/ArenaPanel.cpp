/*
 * Drives the panel shown before a battle, with its buy, fight, collection and coin-by-ad buttons.
 * Start wires the buttons, and Show then chooses between the guided first-level layout and the
 * full one. Buying a melee unit ends the guided layout, and starting the fight hides the panel.
 * Coins and level live in UserData and prices in GameConfig, so after a purchase or an ad reward
 * the handlers read them again to refresh the buttons.
 */
#include "game/ui/ArenaPanel.h"

#include <climits>

#include "engine/tween/TransformTweens.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelListCharacter.h"

using com::zelk::extensions::ints::IntExtensions;
using com::zelk::ui::runtime::PanelBase;
using com::zelk::ui::runtime::UIManager;

namespace {

// An unset reference is skipped, so a layout that lacks a button still works; the overload below
// does the same for components.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXButtonUI();
}

}  // namespace

bool ArenaPanel::IsFirstLevelTutorial() {
    return UserData::CurrentLevel() == 1 && UserData::IsFirstMergeUnit();
}

void ArenaPanel::Start() {
    engine::Ref<ArenaPanel> self(this);
    if (_btnCharacter) _btnCharacter->OnClick().AddListener(*this, [this] { OnCharacterShowcaseClicked(); });
    if (_btnFight) _btnFight->OnClick().AddListener(*this, [this] { OnFightClicked(); });
    if (_btnBuyCoinbyAds) _btnBuyCoinbyAds->OnClick().AddListener(*this, [this] { OnBuyCoinByAdsClicked(); });
    // OnBuy is a plain callback with no owner, so it holds a Ref and tests it on each call: a buy
    // after the panel is gone then does nothing.
    if (_btnBuyMelee)
        _btnBuyMelee->OnBuy = [self] {
            if (self) self->OnBuyMelee();
        };
    if (_btnBuyRanged)
        _btnBuyRanged->OnBuy = [self] {
            if (self) self->OnBuyRanged();
        };
}

void ArenaPanel::Show() {
    PanelBase::Show();
    if (_btnBuyMelee) _btnBuyMelee->SetData();
    if (_btnBuyRanged) _btnBuyRanged->SetData();
    SetActiveButtonBuyCoin();

    // The guided layout only while its merge is still to come: a player who lost the first level
    // after merging gets the full screen back, where the melee button, hidden by the first buy,
    // would otherwise stay hidden and leave nothing to press.
    const bool tutorial = IsFirstLevelTutorial();
    // Remembered until the first melee buy, because UserData may change in between and the layout
    // on screen would no longer match a fresh check.
    _guidedBuyPending = tutorial;
    SetShown(_gbTut, tutorial);
    SetShown(_btnBuyRanged, !tutorial);
    SetShown(_btnCharacter, !tutorial);
    if (!tutorial) SetShown(_btnBuyMelee, true);
    if (_btnFight) {
        // Shown again on each opening, since SetActiveButtonFight may have hidden it; during the
        // guided layout it is visible but cannot be pressed.
        _btnFight->GetGameObject()->SetActive(true);
        _btnFight->SetInteractable(!tutorial);
    }
}

void ArenaPanel::Hide() {
    PanelBase::Hide();
    StopPulse();
}

void ArenaPanel::OnBuyMelee() {
    // Not the first merge but the guided layout decides: arrivals merged before the buy must not
    // leave the fight button locked.
    if (_guidedBuyPending && UserData::CurrentLevel() == 1) {
        // Cleared first so the unlocking below happens once per guided showing; later buys just
        // refresh the buttons.
        _guidedBuyPending = false;
        SetShown(_gbTut, false);
        SetActiveButtonBuyMelee(false);
        if (_btnFight) _btnFight->SetInteractable(true);
        SetShown(_btnCharacter, true);
        if (ArenaManager* arena = ArenaManager::Instance()) arena->SetActiveTutorialMerge();
    }
    if (_btnBuyRanged) _btnBuyRanged->SetData();
    SetActiveButtonBuyCoin();
}

void ArenaPanel::OnBuyRanged() {
    if (_btnBuyMelee) _btnBuyMelee->SetData();
    SetActiveButtonBuyCoin();
}

void ArenaPanel::OnFightClicked() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXFight();
    if (ArenaManager* arena = ArenaManager::Instance()) arena->StartBattle();
    // Hiding also stops the tutorial pulse and restores the fight button's size.
    Hide();
}

void ArenaPanel::OnCharacterShowcaseClicked() {
    PlayButtonSound();
    if (auto* collection = UIManager::GetPanel<PanelListCharacter>()) collection->Show();
}

void ArenaPanel::SetActiveButtonFight(bool isActive) {
    SetShown(_btnFight, isActive);
}

void ArenaPanel::SetActiveButtonBuyMelee(bool isActive) {
    SetShown(_btnBuyMelee, isActive);
}

void ArenaPanel::SetAnimButtonFightTutorial() {
    if (!_btnFight) return;
    // Must come before the scale is read: a second call during a pulse would otherwise save an
    // enlarged scale as the resting one.
    StopPulse();
    engine::Transform* button = _btnFight->GetTransform();
    _fightRestScale = button->GetLocalScale();
    // The pulse has no end of its own, so the handle is kept for StopPulse.
    _loopScale = engine::DOScale(button, kPulseScale, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

// A pulse stopped halfway would leave the button swollen for the next level.
void ArenaPanel::StopPulse() {
    if (!_loopScale.IsActive()) return;
    // Killed before the scale is restored, so that the tween cannot overwrite it.
    _loopScale.Kill();
    if (_btnFight) _btnFight->GetTransform()->SetLocalScale(_fightRestScale);
}

// Offers the ad only when neither unit can be had. With 50 coins, prices of 60 and 80 and no free
// units the button appears; with 70 coins, or one free unit of either kind, it is hidden.
void ArenaPanel::SetActiveButtonBuyCoin() {
    GameConfig* config = GameConfig::Instance();
    if (!config || !_btnBuyCoinbyAds) return;
    const int coin = UserData::Coin();
    const bool canBuy = coin >= config->PriceNextMeleeUnit() || coin >= config->PriceNextRangeUnit() ||
                        UserData::CountFreeMeleeUnit() > 0 || UserData::CountFreeRangeUnit() > 0;
    SetShown(_btnBuyCoinbyAds, !canBuy);
    if (!canBuy && _tmpCoin) _tmpCoin->SetText(IntExtensions::ToMoneyString(config->PriceSumNextUnits()));
}

void ArenaPanel::OnBuyCoinByAdsClicked() {
    PlayButtonSound();
    Zelk::Service::AdsService* ads = Zelk::Service::AdsService::Instance();
    if (!ads) return;
    // The ad's callback can arrive after this panel is destroyed, so it captures a Ref instead of
    // this.
    engine::Ref<ArenaPanel> self(this);
    ads->ShowReward(
        [self](bool success) {
            if (!success) return;
            GameConfig* config = GameConfig::Instance();
            if (!config) return;
            // The prices as they stand now; the sum and the balance are kept within the saved range.
            const int oldCoin = UserData::Coin();
            UserData::SetCoin(IntExtensions::AddClamped(oldCoin, config->PriceSumNextUnits(), 0, INT_MAX));
            // The balance is already saved; the old amount is handed over so the game panel knows
            // what it was before the reward.
            if (GamePanel* gamePanel = UIManager::GetPanel<GamePanel>()) gamePanel->UpdateCoin(oldCoin);
            // Tested only after the coins are granted: the player keeps the reward even if the
            // panel is gone, and just the button refresh is skipped.
            if (!self) return;
            if (self->_btnBuyMelee) self->_btnBuyMelee->SetData();
            if (self->_btnBuyRanged) self->_btnBuyRanged->SetData();
            SetShown(self->_btnBuyCoinbyAds, false);
        },
        kPlacementBuyCoin);
}
