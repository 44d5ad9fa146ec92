/*
 * Sells one fighter per click, by the way of paying that SetData chose last. Free cards come
 * first, then coins, then an ad when the coins fall short. Each purchase checks the board, takes
 * the payment, places the fighter through PlaceUnit and calls SetData again, so the button shows
 * the next offer. For an ad these last steps wait in the reward callback.
 */
#include "game/ui/BuyUnitButton.h"

#include <climits>
#include <string>

#include "game/battle/ArenaManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/GamePanel.h"

using com::zelk::extensions::ints::IntExtensions;
using com::zelk::ui::runtime::UIManager;

namespace {

int FreeCards(bool isMelee) {
    return isMelee ? UserData::CountFreeMeleeUnit() : UserData::CountFreeRangeUnit();
}

void SetFreeCards(bool isMelee, int value) {
    if (isMelee)
        UserData::SetCountFreeMeleeUnit(value);
    else
        UserData::SetCountFreeRangeUnit(value);
}

int Bought(bool isMelee) {
    return isMelee ? UserData::CountBuyMeleeUnit() : UserData::CountBuyRangeUnit();
}

// Counts purchases per family; the count sets the next price and stops at INT_MAX instead of
// overflowing.
void RaiseBought(bool isMelee) {
    const int next = IntExtensions::AddClamped(Bought(isMelee), 1, 0, INT_MAX);
    if (isMelee)
        UserData::SetCountBuyMeleeUnit(next);
    else
        UserData::SetCountBuyRangeUnit(next);
}

bool BoardHasRoom() {
    ArenaManager* arena = ArenaManager::Instance();
    return arena && arena->CanAddUnit();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void BuyUnitButton::Start() {
    if (!_btnBuy) return;
    _btnBuy->OnClick().AddListener(*this, [this] { OnClick(); });
}

// Acts on the stored choice without choosing anew, so SetData has to run after cards or coins
// change elsewhere.
void BuyUnitButton::OnClick() {
    if (_typeBuy == kCoin)
        BuyWithCoin();
    else if (_typeBuy == kFreeCard)
        BuyWithFreeCard();
    else
        BuyWithAds();
    if (OnBuy) OnBuy();
}

void BuyUnitButton::SetData() {
    SetShown(_objFree, false);
    SetShown(_objCoin, false);
    SetShown(_objAds, false);

    // A held card wins even when the coins would suffice; this early return leaves _coinNeeded at
    // its former value.
    const int free = FreeCards(_isMelee);
    if (free > 0) {
        _typeBuy = kFreeCard;
        SetShown(_objFree, true);
        if (_tmpAmountFree) _tmpAmountFree->SetText(std::to_string(free));
        return;
    }
    GameConfig* config = GameConfig::Instance();
    _coinNeeded = config ? config->PriceBuyUnit(Bought(_isMelee)) : 0;
    // Coins equal to the price are enough: at a price of 200, a balance of 200 buys with coins and
    // 199 offers the ad.
    if (UserData::Coin() < _coinNeeded) {
        _typeBuy = kAds;
        SetShown(_objAds, true);
    } else {
        _typeBuy = kCoin;
        SetShown(_objCoin, true);
        if (_tmpPriceCoin) _tmpPriceCoin->SetText(std::to_string(_coinNeeded));
    }
}

void BuyUnitButton::Refuse() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXButtonUI();
}

// Static, because an ad reward may arrive when the button is gone. The room is checked again here
// since the board may have filled during the ad.
void BuyUnitButton::PlaceUnit(bool isMelee) {
    ArenaManager* arena = ArenaManager::Instance();
    if (!arena || !arena->CanAddUnit()) {
        // The board would turn a ranged fighter into a melee card; the card stays in its family.
        SetFreeCards(isMelee, IntExtensions::AddClamped(FreeCards(isMelee), 1, 0, INT_MAX));
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXUnit(!isMelee, 0);
    // The board and the sound take a ranged flag, the reverse of isMelee.
    arena->UpdateUnitToBoard(1, !isMelee, true);
}

// Without a board a bought fighter would stand nowhere, so every way to buy needs one with room.
void BuyUnitButton::BuyWithFreeCard() {
    const int free = FreeCards(_isMelee);
    if (!BoardHasRoom() || free <= 0) {
        Refuse();
        return;
    }
    // Spent before placing, so the fallback in PlaceUnit gives the card back: 3 cards become 2,
    // then 3 again. A free card does not raise the bought count, so the coin price stays.
    SetFreeCards(_isMelee, free - 1);
    PlaceUnit(_isMelee);
    SetData();
}

void BuyUnitButton::BuyWithCoin() {
    const int oldCoin = UserData::Coin();
    // The balance is read afresh, as it may have dropped since SetData fixed the price.
    if (!BoardHasRoom() || oldCoin < _coinNeeded) {
        Refuse();
        return;
    }
    UserData::SetCoin(IntExtensions::AddClamped(oldCoin, -_coinNeeded, 0, INT_MAX));
    // The new balance is already saved here, so the panel is handed the old one.
    if (GamePanel* gamePanel = UIManager::GetPanel<GamePanel>()) gamePanel->UpdateCoin(oldCoin);
    // Raised before SetData, which prices the next fighter from this count.
    RaiseBought(_isMelee);
    PlaceUnit(_isMelee);
    SetData();
}

void BuyUnitButton::BuyWithAds() {
    if (!BoardHasRoom()) {
        Refuse();
        return;
    }
    Zelk::Service::AdsService* ads = Zelk::Service::AdsService::Instance();
    if (!ads) return;
    // The callback tests this reference before touching the button, and takes the family by value
    // for the same reason.
    engine::Ref<BuyUnitButton> self(this);
    const bool isMelee = _isMelee;
    // The reward may come after the board filled up or the screen went; it is paid all the same.
    ads->ShowReward(
        [self, isMelee](bool success) {
            // A failed ad changes nothing: no fighter, and no higher price.
            if (!success) return;
            RaiseBought(isMelee);
            PlaceUnit(isMelee);
            if (self) self->SetData();
        },
        isMelee ? kPlacementMelee : kPlacementRange);
}
