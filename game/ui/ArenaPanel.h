#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/PanelBase.h"
#include "game/ui/BuyUnitButton.h"

// The screen of the board phase: buying melee and ranged fighters, coins for a rewarded ad when
// nothing can be bought, the fighter collection and the fight. The first level shows a reduced
// layout that leads the player to the first merge.
class ArenaPanel : public com::zelk::ui::runtime::PanelBase {
public:
    static constexpr const char* kPlacementBuyCoin = "btn_buy_coin_arena_panel";
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 1.0f;

    // Set in the scene.
    engine::Ref<engine::Button> _btnCharacter;
    engine::Ref<engine::Button> _btnFight;
    engine::Ref<BuyUnitButton> _btnBuyMelee;
    engine::Ref<BuyUnitButton> _btnBuyRanged;
    // The first level's hint.
    engine::Ref<engine::GameObject> _gbTut;
    // The amount the coin-by-ad button offers.
    engine::Ref<engine::Text> _tmpCoin;
    engine::Ref<engine::Button> _btnBuyCoinbyAds;
    // What the game panel's hide button hides.
    engine::Ref<engine::GameObject> UI;

    using PanelBase::Hide;
    void Show() override;
    void Hide() override;

    void OnFightClicked();
    void OnCharacterShowcaseClicked();
    void SetActiveButtonFight(bool isActive);
    void SetActiveButtonBuyMelee(bool isActive);
    // Scales to 1.1 in 1 s and back, endlessly.
    void SetAnimButtonFightTutorial();
    // Offers the two next prices in coins for a rewarded ad when neither can be paid and no free
    // card is held.
    void SetActiveButtonBuyCoin();

    // The first level's guided layout, while the first merge ever is still to be made.
    static bool IsFirstLevelTutorial();

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    const engine::Tween& FightButtonPulse() const { return _loopScale; }

private:
    void OnBuyCoinByAdsClicked();
    void OnBuyMelee();
    void OnBuyRanged();
    void StopPulse();

    engine::Tween _loopScale;
    engine::Vector3 _fightRestScale{1, 1, 1};
    // The guided layout is up and waits for its first melee buy, which opens the fight. A first
    // merge made before that buy leaves it waiting.
    bool _guidedBuyPending = false;
};
