/*
 * Runs the prize wheel: prices its coin pieces at each showing, starts a free or an ad-paid spin,
 * pays the piece it lands on and plays the won item's flight. TimeManager holds which kind of spin
 * is allowed, and both kinds meet in BtnSpinClicked. From there until the flight is over the spin
 * button is hidden and the close button disabled; the callback that OnSpinEnd hands to the effect
 * gives them back.
 */
#include "game/ui/LuckySpinPanel.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/battle/TimeManager.h"
#include "game/battle/UserData.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/HomePopupCalls.h"
#include "game/ui/WheelSpinPiece.h"

using com::zelk::extensions::ints::IntExtensions;
using Zelk::Service::AdPosition;
using Zelk::Service::AdsService;
using Zelk::Service::InterstitialPosition;

namespace {

template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

}  // namespace

void LuckySpinPanel::Start() {
    if (engine::Button* b = _btnSpin.Get()) b->OnClick().AddListener(*this, [this] { OnClickSpin(); });
    if (engine::Button* b = _btnClose.Get()) b->OnClick().AddListener(*this, [this] { OnClickBtnClose(); });
}

void LuckySpinPanel::OnClickBtnClose() {
    HomePopupCalls::PlayButtonSound();
    Hide();
    // Hide has already restored the home screen, so the answer has nothing left to do and the
    // callback does not touch the panel.
    if (AdsService* ads = AdsService::Instance())
        ads->ShowInterstitial([](bool) {}, kClosePlacement, InterstitialPosition::ClosePopup, false);
}

void LuckySpinPanel::Update() {
    const TimeManager* timer = TimeManager::Instance();
    engine::Image* model = _btnSpinModel.Get();
    // Read from the timer each frame, so a press that uses up the free spin changes the button's
    // look without code of its own.
    if (timer && model) model->SetSprite(timer->CanSpinFree ? _spinNormalSpr : _spinAdsSpr);
}

void LuckySpinPanel::Show() {
    // The pieces are priced before the base class shows the panel, so the old amounts do not
    // appear first.
    OnInit();
    PanelBase::Show();
    HomePopupCalls::SetHomeNativeObj(false);
    if (AdsService* ads = AdsService::Instance()) ads->ShowMRec(AdPosition::Custom, true);
}

void LuckySpinPanel::Hide() {
    PanelBase::Hide();
    HomePopupCalls::SetHomeNativeObj(true);
    if (AdsService* ads = AdsService::Instance()) ads->HideMRec(false);
}

void LuckySpinPanel::OnInit() {
    const GameConfig* config = GameConfig::Instance();
    _sumPrice = config ? config->PriceSumNextUnits() : 0;
    // Counts the coin pieces met in this pass. Without the reset a second showing would start past
    // the last case and reprice nothing.
    _index = 0;
    engine::SpinWheel* wheel = _spinWheel.Get();
    if (!wheel) return;
    // The coin pieces by their place among the coin pieces: S/2, S, 2S and 4S (kept in the int range).
    for (engine::SpinWheelPiece& piece : wheel->Pieces) {
        // Pieces with another label keep the amounts they already have and do not use up a place
        // in the count.
        if (piece.Label != kCoinLabel) continue;
        switch (_index) {
            case 0:
                piece.Amount = _sumPrice / 2;
                break;
            case 1:
                piece.Amount = _sumPrice;
                break;
            case 2:
                // For a sum of 300 the four coin pieces get 150, 300, 600 and 1200.
                piece.Amount = IntExtensions::AddClamped(_sumPrice, _sumPrice, 0, INT_MAX);
                break;
            case 3:
                // Multiplied as long long because the product can leave the int range: a sum of
                // 600000000 would give 2400000000 and is held at INT_MAX.
                piece.Amount = static_cast<int>(std::min<long long>(4LL * _sumPrice, INT_MAX));
                break;
            default:
                // A fifth coin piece keeps the amount it had; only the log tells of it.
                engine::Log::Info("none coin");
                break;
        }
        ++_index;
    }
    WheelSpinPiece::UpdateAmount(*wheel);
}

void LuckySpinPanel::OnClickSpin() {
    TimeManager* timer = TimeManager::Instance();
    // A press counts only when one of the two kinds of spin is allowed and no ad is pending for an
    // earlier press.
    if (!timer || (!timer->CanSpinFree && !timer->CanSpinByAds) || _waitingForSpin) return;
    HomePopupCalls::PlayButtonSound();
    // The free spin goes first, so no ad is asked for while one is available. It is used up and
    // the timer restarted before the wheel turns.
    if (timer->CanSpinFree) {
        timer->CanSpinFree = false;
        timer->ResetTimeCounter();
        BtnSpinClicked();
        return;
    }
    // A failed ad only clears the waiting flag, and the player can press again; the wheel turns on
    // success alone.
    HomePopupCalls::AskReward<LuckySpinPanel>(*this, &LuckySpinPanel::_waitingForSpin, kMoreSpinPlacement,
                                              [](LuckySpinPanel& panel) { panel.BtnSpinClicked(); });
}

void LuckySpinPanel::BtnSpinClicked() {
    engine::SpinWheel* wheel = _spinWheel.Get();
    // A wheel already turning is left alone, so its running spin does not get a second set of
    // listeners and pay twice.
    if (!wheel || wheel->IsSpinning()) return;
    SetShown(_btnSpin, false);
    SetInteractable(_btnClose, false);
    // Both listeners are in place before Spin is called, so an event raised during that call is
    // not missed.
    wheel->OnSpinStart().AddListener(*this, [] {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundLuckySpin();
    });
    wheel->OnSpinEnd().AddListener(*this, [this](const engine::SpinWheelPiece& piece) { OnSpinEnd(piece); });
    if (!wheel->Spin()) {
        // Nothing to win: the wheel refused and said why; give the buttons back.
        wheel->OnSpinStart().RemoveAllListeners();
        wheel->OnSpinEnd().RemoveAllListeners();
        SetShown(_btnSpin, true);
        SetInteractable(_btnClose, true);
    }
}

void LuckySpinPanel::OnSpinEnd(const engine::SpinWheelPiece& piece) {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSoundLuckySpin();
    engine::Image* image = _itemClaimedImg.Get();
    engine::Text* amount = _itemClaimedAmountTmp.Get();
    const bool isCoin = piece.Label == kCoinLabel;
    if (isCoin) {
        // Paid on landing, before the flight starts, so a scene change during the animation does
        // not cost the player the prize. Only the home display waits for the item to arrive.
        HomePopupCalls::AddCoins(piece.Amount);
        if (image) image->SetSprite(_coinSpr);
        if (amount) amount->SetText(std::to_string(piece.Amount));
    } else if (piece.Label == kCardLabel) {
        if (image) image->SetSprite(_cardSpr);
        if (amount) amount->SetText(std::to_string(piece.Amount));
        // An even draw between the two families.
        if (engine::Random::Range(0, 2) == 0)
            UserData::SetCountFreeMeleeUnit(
                IntExtensions::AddClamped(UserData::CountFreeMeleeUnit(), piece.Amount, 0, INT_MAX));
        else
            UserData::SetCountFreeRangeUnit(
                IntExtensions::AddClamped(UserData::CountFreeRangeUnit(), piece.Amount, 0, INT_MAX));
    }
    if (image)
        if (engine::RectTransform* rect = image->GetRectTransform()) {
            // The two sprites have their own sizes, so the rectangle follows whichever is on the
            // image now. A piece with neither label changes no sprite and is paid nothing.
            if (image->GetSprite() == _coinSpr)
                rect->SetSizeDelta(_coinSprSize);
            else if (image->GetSprite() == _cardSpr)
                rect->SetSizeDelta(_cardSprSize);
        }
    OnGetItemEffect(isCoin, [this] {
        SetInteractable(_btnClose, true);
        SetShown(_btnSpin, true);
    });
}

// Plays in two stages: the item grows to 1.5 in 0.3 seconds, then shrinks to 0.5 while it moves to
// the coin target in one second. The callback therefore comes about 1.3 seconds after the wheel
// stops.
void LuckySpinPanel::OnGetItemEffect(bool itemIsCoin, std::function<void()> callback) {
    engine::RectTransform* item = _itemClaimedObj.Get();
    if (!item) {
        // With no item to animate the callback runs at once, so the buttons still come back.
        if (callback) callback();
        return;
    }
    engine::DOScale(item, 1.5f, 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetOwner(*this)
        .OnComplete([this, itemIsCoin, callback = std::move(callback)] {
            // Looked up again, because the item or the target may have gone during the first
            // stage.
            engine::RectTransform* item = _itemClaimedObj.Get();
            const engine::Transform* target = _endCoinTarget.Get();
            if (!item) return;
            engine::DOScale(item, 0.5f, 1.0f).SetEase(engine::Ease::Linear).SetOwner(*this);
            // Without a target the item moves to where it already is, which keeps the second
            // stage's length and its completion step.
            const engine::Vector3 end = target ? target->GetPosition() : item->GetPosition();
            engine::DOMove(item, end, 1.0f)
                .SetEase(engine::Ease::Linear)
                .SetOwner(*this)
                .OnComplete([this, itemIsCoin, callback] {
                    if (engine::RectTransform* rect = _itemClaimedObj.Get()) {
                        // Back at its anchor with scale 0 the item is out of sight, ready to grow
                        // from nothing for the next prize.
                        rect->SetAnchoredPosition({0, 0});
                        rect->SetLocalScale({0, 0, 0});
                    }
                    // Refreshed on arrival, so the number changes as the coins reach it. Cards
                    // leave the coin count alone and need no refresh.
                    if (itemIsCoin) HomePopupCalls::UpdateHomeCoinText();
                    if (callback) callback();
                });
        });
}
