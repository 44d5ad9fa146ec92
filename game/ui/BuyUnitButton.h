#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One of the arena screen's two buy buttons: it buys a level-1 fighter of its family with a free
// card, with coins, or for a rewarded ad when the coins do not reach the price, and shows which.
class BuyUnitButton : public engine::Component {
public:
    enum TypeBuy : int { kFreeCard = 0, kCoin = 1, kAds = 2 };

    static constexpr const char* kPlacementMelee = "btn_buy_melee_unit_arena_panel";
    static constexpr const char* kPlacementRange = "btn_buy_range_unit_arena_panel";

    // Set in the scene: the family this button buys.
    bool _isMelee = true;
    engine::Ref<engine::Button> _btnBuy;
    // The marks of the three ways to buy; exactly one shows after SetData (each may be absent).
    engine::Ref<engine::GameObject> _objFree;
    engine::Ref<engine::GameObject> _objCoin;
    engine::Ref<engine::GameObject> _objAds;
    engine::Ref<engine::Text> _tmpPriceCoin;
    engine::Ref<engine::Text> _tmpAmountFree;
    // Runs after every click, whatever came of it (before a rewarded ad has finished).
    std::function<void()> OnBuy;

    // Chooses the way the next click buys from the held cards, the price and the coins.
    void SetData();
    void BuyWithFreeCard();
    void BuyWithCoin();
    void BuyWithAds();

    int TypeBuy() const { return _typeBuy; }
    int CoinNeeded() const { return _coinNeeded; }

    void Start() override;
    bool WantsFrameCallbacks() const override { return true; }

private:
    void OnClick();
    void Refuse();
    // Puts a level-1 fighter of the family on the board, or, when the board has no room left, gives a
    // free card of the family instead.
    static void PlaceUnit(bool isMelee);

    int _typeBuy = kFreeCard;
    int _coinNeeded = 0;
};
