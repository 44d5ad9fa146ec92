#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/PanelBase.h"
#include "game/ui/CoinUI.h"

// The screen after a won level: the coins of the win, taken plainly (the no-thanks button, which shows
// after 3 s) or multiplied by the value under a sweeping arrow after a rewarded ad. The coins are
// saved at once, fly into the counter, and an end-of-level interstitial leads to the next level.
//
// Everything the screen schedules (the arrow, the delayed button, the callbacks of its ads and of the
// coin flight) belongs to it and ends with it: a challenge or boss result loads "Game", which
// destroys the screen.
class CompletePanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Hide;
    using PanelBase::Show;

    // The arrow's anchored x runs between these ends.
    static constexpr float kArrowMinX = -240.0f;
    static constexpr float kArrowMaxX = 240.0f;
    static constexpr float kArrowSweepSeconds = 1.5f;
    static constexpr float kNoThanksDelay = 3.0f;

    engine::Ref<CoinUI> _coinUI;
    engine::Ref<engine::Button> _btnClaimBonus;
    engine::Ref<engine::Button> _btnNoThanks;
    engine::Ref<engine::RectTransform> _rectArrow;
    engine::Ref<engine::Text> _tmpBonusCoin;
    // Its world position is where the coins start to fly.
    engine::Ref<engine::Text> _tmpCoinWin;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    void Show(int coinWin);
    void Hide() override;

    // The multiplier under the arrow where it stands.
    int GetMultiBonus() const;
    static int MultiBonusAt(float x);
    // coinWin times the multiplier, kept within the range of an int.
    static int BonusCoins(int coinWin, int multiplier);

    void OnClaimBonusClicked() { HandleBonusClaim(true); }
    void OnNoThanksClicked() { HandleBonusClaim(false); }
    void HandleBonusClaim(bool isBonus);
    void ProcessCoinUpdate(int coinAmount);

    int CoinWin() const { return _coinWin; }
    const engine::Tween& ArrowTween() const { return _tweenArrow; }

private:
    void ShowBonusText();
    void Leave();

    engine::Tween _tweenArrow;
    engine::Tween _noThanksDelay;
    int _coinWin = 0;
};
