#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpinWheel.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/PanelBase.h"

// The prize wheel over the home screen. A spin is free while the run's timer allows it, else it costs
// a rewarded ad; the wheel's coin pieces are worth half, one, two and four times the current price sum,
// its card pieces give free fighter cards. The prize pops up and flies to the coin counter; the close
// button waits for it.
class LuckySpinPanel : public com::zelk::ui::runtime::PanelBase {
public:
    static constexpr const char* kMoreSpinPlacement = "btn_more_spin_lucky_spin_panel";
    static constexpr const char* kClosePlacement = "lucky_spin_panel_close";
    static constexpr const char* kCoinLabel = "Coin";
    static constexpr const char* kCardLabel = "Card";

    engine::Ref<engine::Button> _btnClose;
    // WheelSpin
    engine::Ref<engine::Button> _btnSpin;
    engine::Ref<engine::Image> _btnSpinModel;
    std::string _spinNormalSpr;
    std::string _spinAdsSpr;
    engine::Ref<engine::SpinWheel> _spinWheel;
    // Item Claimed
    engine::Ref<engine::Transform> _endCoinTarget;
    engine::Ref<engine::RectTransform> _itemClaimedObj;
    engine::Ref<engine::Image> _itemClaimedImg;
    engine::Ref<engine::Text> _itemClaimedAmountTmp;
    std::string _coinSpr;
    std::string _cardSpr;
    // The prize sprites' own sizes, which the prize image takes with them.
    engine::Vector2 _coinSprSize{160, 160};
    engine::Vector2 _cardSprSize{160, 200};

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;
    // The spin button's image follows the timer.
    void Update() override;

    void Show() override;
    using PanelBase::Hide;
    void Hide() override;

    void OnInit();
    void OnClickSpin();
    void BtnSpinClicked();
    void OnGetItemEffect(bool itemIsCoin, std::function<void()> callback);
    void OnClickBtnClose();

    // True while the spin-by-ad is pending.
    bool _waitingForSpin = false;

private:
    void OnSpinEnd(const engine::SpinWheelPiece& piece);

    int _sumPrice = 0;
    int _index = 0;
};
