/*
 * Pays out the coins of a won level, either as they are or multiplied by where a moving arrow
 * stops, and then leaves the result screen. Show stores the win and starts the arrow, whose
 * updates keep the bonus text in step. A claim locks the controls in HandleBonusClaim and goes on
 * to ProcessCoinUpdate, which saves first and then runs the coin flight, the interstitial and
 * Leave in that order. The ad and flight callbacks hold a Ref and check it, since the panel may be
 * gone when they run.
 */
#include "game/ui/CompletePanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/tween/Tweens.h"
#include "game/battle/GameManager.h"
#include "game/battle/PendingWinCoins.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/ResultScreenExit.h"

using Zelk::Service::AdPosition;
using Zelk::Service::AdsService;
using Zelk::Service::InterstitialPosition;

namespace {

// Narrows a 64-bit product back to int by pinning it to the int limits, so a huge bonus ends at
// the largest int instead of wrapping to a negative one.
int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void CompletePanel::Start() {
    if (engine::Button* b = _btnClaimBonus.Get())
        b->OnClick().AddListener(*this, [this] { OnClaimBonusClicked(); });
    if (engine::Button* b = _btnNoThanks.Get())
        b->OnClick().AddListener(*this, [this] { OnNoThanksClicked(); });
}

void CompletePanel::Show(int coinWin) {
    PanelBase::Show();
    AdsService* ads = AdsService::Instance();
    if (ads) ads->ShowMRec(AdPosition::Custom, true);
    // Hidden at first; the delayed call below brings the button back after kNoThanksDelay.
    if (engine::Button* b = _btnNoThanks.Get()) b->GetGameObject()->SetActive(false);

    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopMusic();
        sound->PlayOneShot(sound->GetAudioSoundFree(), sound->sfxWin);
    }

    // Stored before the arrow is set up, because ShowBonusText multiplies this value from the
    // tween's callbacks.
    _coinWin = coinWin;
    if (CoinUI* coins = _coinUI.Get()) coins->UpdateCoinWithTextAnimation(0, UserData::Coin(), 0.5f);
    if (engine::Text* text = _tmpCoinWin.Get()) text->SetText(std::to_string(coinWin));

    if (engine::Button* b = _btnClaimBonus.Get()) b->SetInteractable(true);
    if (engine::Button* b = _btnNoThanks.Get()) b->SetInteractable(true);

    // A delay left from an earlier showing would reveal the button too early in this one.
    _noThanksDelay.Kill();
    engine::Ref<engine::Button> noThanks = _btnNoThanks;
    _noThanksDelay = engine::Tweens::DelayedCall(*this, kNoThanksDelay, [noThanks] {
        if (engine::Button* b = noThanks.Get()) b->GetGameObject()->SetActive(true);
    });

    // The previous sweep must end before the arrow is put back, or two tweens would write the same
    // x.
    _tweenArrow.Kill();
    _tweenArrow = engine::Tween();
    engine::RectTransform* arrow = _rectArrow.Get();
    if (!arrow) return;
    // Only x is swept; y keeps the value set in the scene.
    const engine::Vector2 start = arrow->GetAnchoredPosition();
    arrow->SetAnchoredPosition({kArrowMinX, start.y});
    engine::Ref<engine::RectTransform> arrowRef = _rectArrow;
    _tweenArrow = engine::Tweens::To<float>(
                      *arrow,
                      [arrowRef] {
                          // The tween reaches the arrow through a Ref, so a destroyed arrow reads
                          // as 0 and is not written to.
                          engine::RectTransform* r = arrowRef.Get();
                          return r ? r->GetAnchoredPosition().x : 0.0f;
                      },
                      [arrowRef](float x) {
                          if (engine::RectTransform* r = arrowRef.Get())
                              r->SetAnchoredPosition({x, r->GetAnchoredPosition().y});
                      },
                      kArrowMaxX, kArrowSweepSeconds)
                      .SetOwner(*this)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .OnUpdate([this] { ShowBonusText(); })
                      .OnKill([this] { ShowBonusText(); });
    // Fills in the bonus for the starting position, before the tween's first update.
    ShowBonusText();
}

void CompletePanel::Hide() {
    PanelBase::Hide();
    if (AdsService* ads = AdsService::Instance()) ads->HideMRec(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(true);
}

// Maps the arrow's x to the multiplier of the zone under it, with 5 in the middle and lower values
// outwards. The borders belong to one side each: -140 gives 2, -139.5 gives 3, -39 and 30 both
// give 5, 131 gives 3 and 132 gives 2. Positions beyond either end also give 2.
int CompletePanel::MultiBonusAt(float x) {
    if (x >= -240 && x <= -140) return 2;
    if (x > -140 && x < -39) return 3;
    if (x >= -39 && x <= 30) return 5;
    if (x > 30 && x < 132) return 3;
    return 2;
}

// Reads the arrow's position at the moment of the call, so text and payout agree only while the
// arrow stands still. Without an arrow the left end counts.
int CompletePanel::GetMultiBonus() const {
    engine::RectTransform* arrow = _rectArrow.Get();
    return MultiBonusAt(arrow ? arrow->GetAnchoredPosition().x : kArrowMinX);
}

// Multiplies in 64 bits so the product cannot overflow before it is clamped: 1,000,000,000 x 5 is
// 5,000,000,000, which becomes 2,147,483,647.
int CompletePanel::BonusCoins(int coinWin, int multiplier) {
    return ClampToInt(static_cast<int64_t>(coinWin) * multiplier);
}

void CompletePanel::ShowBonusText() {
    if (engine::Text* text = _tmpBonusCoin.Get())
        text->SetText(std::to_string(BonusCoins(_coinWin, GetMultiBonus())));
}

// Locks the whole group before anything else, so a second press cannot start a second payout.
// Without the bonus the plain win is paid at once; with it, payment waits for the ad's answer.
void CompletePanel::HandleBonusClaim(bool isBonus) {
    if (engine::CanvasGroup* group = CanvasGroup.Get()) group->SetInteractable(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXButtonUI();
    if (!isBonus) {
        ProcessCoinUpdate(_coinWin);
        return;
    }
    // Stopping the arrow fixes the multiplier: onReward reads the position again after the ad and
    // must find the one the player stopped at.
    _tweenArrow.Kill();
    engine::Ref<CompletePanel> self(this);
    auto onReward = [self](bool success) {
        CompletePanel* panel = self.Get();
        if (!panel) return;
        if (success) {
            panel->ProcessCoinUpdate(BonusCoins(panel->_coinWin, panel->GetMultiBonus()));
        } else if (engine::CanvasGroup* group = panel->CanvasGroup.Get()) {
            // No reward, no payment: the controls open again so the player can choose once more.
            group->SetInteractable(true);
        }
    };
    if (AdsService* ads = AdsService::Instance())
        ads->ShowReward(onReward, "btn_claim_bonus_complete_panel");
    else
        onReward(false);
}

void CompletePanel::ProcessCoinUpdate(int coinAmount) {
    // Read before Pay changes the balance; the flight counts from this value to the new one.
    const int oldCoin = UserData::Coin();
    // Saved before the flight and the interstitial, so leaving the game during them keeps the reward;
    // paying also ends the win's owed coins, so the next start does not pay them again.
    const int newCoin = PendingWinCoins::Pay(coinAmount);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(true);

    engine::Ref<CompletePanel> self(this);
    auto afterFlight = [self] {
        CompletePanel* panel = self.Get();
        if (!panel) return;
        // The ad's result is ignored, so the panel leaves whether or not an ad was shown. With no
        // ads service the same callback is called directly.
        auto afterAd = [self](bool) {
            if (CompletePanel* p = self.Get()) p->Leave();
        };
        if (AdsService* ads = AdsService::Instance())
            ads->ShowInterstitial(afterAd, "hide_complete", InterstitialPosition::EndLevel, false);
        else
            afterAd(false);
    };
    // The icons start at the win label's position; without the label they start from Vector3's
    // default value.
    engine::Vector3 start;
    if (engine::Text* text = _tmpCoinWin.Get()) start = text->GetTransform()->GetPosition();
    if (CoinUI* coins = _coinUI.Get())
        coins->UpdateCoinWithFlyAnimation(oldCoin, newCoin, start, afterFlight);
    else
        afterFlight();
}

void CompletePanel::Leave() {
    Hide();
    ResultScreenExit::Leave();
}
