/*
 * Shows one rung's state and pays its two coin claims. OnInit has to come first, because the level
 * it stores is the key of every later claim lookup; SetUpUnit then derives the lock, the buttons
 * and the fill from saved progress. Both claims pay in the same order: check the saved flag, add
 * the coins, save the flag, refresh the home display, hide the button. The claim by ad reaches
 * that sequence through the ad's callback.
 */
#include "game/ui/LevelRiseUnit.h"

#include <string>

#include "game/battle/UserData.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/ui/HomePopupCalls.h"

using com::zelk::extensions::ints::IntExtensions;

namespace {

// UserData keeps the taken claims under these numbers, and LevelRisePanel asks for the same 0 and
// 1, so they have to change together.
constexpr int kFreeClaim = 0;
constexpr int kAdsClaim = 1;
// The fill climbs over this many levels below the rung.
constexpr int kProgressLevels = 3;

template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

}  // namespace

void LevelRiseUnit::OnInit(int index, int coinClaimedNormal, int coinClaimedByAds) {
    Level = index;
    if (engine::Text* text = _levelTMP.Get()) text->SetText("LV." + std::to_string(Level));
    _coinClaimedNormal = coinClaimedNormal;
    _coinClaimedByAds = coinClaimedByAds;
    if (engine::Text* text = _coinClaimNormalTMP.Get())
        text->SetText(IntExtensions::ToMoneyString(coinClaimedNormal));
    if (engine::Text* text = _coinClaimByAdsTMP.Get())
        text->SetText(IntExtensions::ToMoneyString(coinClaimedByAds));
    // Each call adds another listener, so OnInit is meant to run once per rung; the panel's
    // initialised flag sees to that.
    if (engine::Button* b = _btnClaimCoinNormal.Get())
        b->OnClick().AddListener(*this, [this] { OnClickBtnClaimCoin_Normal(); });
    if (engine::Button* b = _btnClaimCoinByAds.Get())
        b->OnClick().AddListener(*this, [this] { OnClickBtnClaimCoin_ByAds(); });
}

void LevelRiseUnit::SetUpUnit(bool isPassed) {
    if (engine::GameObject* lock = _lockObj.Get()) lock->SetActive(!isPassed);
    SetShown(_btnClaimCoinNormal, isPassed && !UserData::IsClaimedCoin(kFreeClaim, Level));
    SetShown(_btnClaimCoinByAds, isPassed && !UserData::IsClaimedCoin(kAdsClaim, Level));

    const int current = UserData::CurrentLevel();
    // For a rung at level 10, levels up to 7 give an empty bar, 8 gives 1/3, 9 gives 2/3, and 10
    // or more a full one. The marker shows only at 8 and 9, while the player is inside the span.
    float fill = 0;
    bool marker = false;
    if (current >= Level) {
        fill = 1;
    } else if (current > Level - kProgressLevels) {
        // Counted from the bottom of the rung's span, so a rung off the multiples of 3 fills the same way.
        fill = static_cast<float>(current - (Level - kProgressLevels)) / kProgressLevels;
        marker = true;
    }
    if (engine::Image* image = _progressImgFill.Get()) image->SetFillAmount(fill);
    // Has to follow SetFillAmount, since the marker's height is read back from the image.
    SetCurrentlevelText(marker, marker ? current : 0);
}

void LevelRiseUnit::SetCurrentlevelText(bool isDisplay, int currentLevel) {
    engine::Text* text = _currentLevelTMP.Get();
    if (!text) return;
    text->GetGameObject()->SetActive(isDisplay);
    text->SetText("Lv." + std::to_string(currentLevel));
    const engine::Image* image = _progressImgFill.Get();
    const engine::RectTransform* rect = _progressRect.Get();
    const float fill = image ? image->GetFillAmount() : 0;
    const float height = rect ? rect->GetRect().height : 0;
    // A fill of 1/3 on a rectangle 300 high puts the marker at 100. Without the image or the
    // rectangle it stays at height 0.
    if (engine::RectTransform* at = text->GetRectTransform()) at->SetAnchoredPosition({-100, fill * height});
}

void LevelRiseUnit::OnClickBtnClaimCoin_Normal() {
    // The button hides once paid; a press still on its way pays nothing more.
    if (UserData::IsClaimedCoin(kFreeClaim, Level)) return;
    HomePopupCalls::PlayButtonSound();
    HomePopupCalls::AddCoins(_coinClaimedNormal);
    UserData::SetIsClaimedCoinInLevelRise(kFreeClaim, Level);
    HomePopupCalls::UpdateHomeCoinText();
    SetShown(_btnClaimCoinNormal, false);
}

void LevelRiseUnit::OnClickBtnClaimCoin_ByAds() {
    if (_waitingAd) return;
    HomePopupCalls::PlayButtonSound();
    HomePopupCalls::AskReward<LevelRiseUnit>(*this, &LevelRiseUnit::_waitingAd,
                                             "btn_claim_coin_level_rise_panel",
                                             [](LevelRiseUnit& unit) { unit.PayByAds(); });
}

void LevelRiseUnit::PayByAds() {
    // Tested when the ad answers, not when the button is pressed, so a claim already saved by then
    // is not paid twice.
    if (UserData::IsClaimedCoin(kAdsClaim, Level)) return;
    HomePopupCalls::AddCoins(_coinClaimedByAds);
    UserData::SetIsClaimedCoinInLevelRise(kAdsClaim, Level);
    HomePopupCalls::UpdateHomeCoinText();
    SetShown(_btnClaimCoinByAds, false);
}
