/*
 * Drives the in-game overlay: level label, coin counter, key notice, ad slots and the switch that
 * hides the interface. Show puts the display into its resting state from the saved data, and the
 * other methods update single parts as play goes on. UpdateCoin and OnActionGet1Key read the new
 * totals from UserData, so the caller must save them first. The key board slides in, stays a while
 * and slides back through two linked tweens.
 */
#include "game/ui/GamePanel.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/ads/AdsService.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "game/ui/ArenaPanel.h"

using com::zelk::ui::runtime::PanelBase;
using com::zelk::ui::runtime::UIManager;

void GamePanel::Start() {
    // Each start begins with the interface marked as shown, so a hidden state from an earlier run
    // is not carried over.
    engine::PlayerPrefs::SetInt(kIsShowUIKey, 1);
    if (_btnHiddenUi) {
        _btnHiddenUi->OnClick().AddListener(*this, [this] { FuncHiddenUI(); });
    }
}

void GamePanel::Show() {
    PanelBase::Show();
    if (_tmpLevel) {
        std::string level = "Level ";
        level += std::to_string(UserData::CurrentLevel());
        _tmpLevel->SetText(level);
    }
    // A duration of 0 puts the balance up at once, without counting.
    if (_coinUI) _coinUI->UpdateCoinWithTextAnimation(0, UserData::Coin(), 0);
    // Puts the key board back in its resting place, wherever an earlier notice left it.
    if (_keyBoard) _keyBoard->SetAnchoredPosition({kKeyBoardRestX, 0});
    SetActiveNativeAds(true, false);
}

void GamePanel::Hide() {
    PanelBase::Hide();
    _keyBoardMoveTween.Kill();
    SetActiveNativeAds(false, false);
}

// The caller passes the balance from before the change; the end value is the one now saved.
void GamePanel::UpdateCoin(int oldCoin) {
    if (_coinUI) _coinUI->UpdateCoinWithTextAnimation(oldCoin, UserData::Coin(), kCoinCountSeconds);
}

void GamePanel::OnActionGet1Key() {
    const int keys = UserData::KeyClaimedNum();
    // Lights the first icons up to the number held: with 2 keys, icons 0 and 1 are on and the
    // others off.
    for (size_t i = 0; i < _keyOn.size(); ++i)
        if (_keyOn[i]) _keyOn[i]->SetActive(static_cast<int>(i) < keys);
    if (!_keyBoard) return;

    // A new key restarts the notice rather than racing the one under way.
    _keyBoardMoveTween.Kill();
    // The return slide writes the same position and may still be waiting out its delay, so it
    // would pull the board away during the new notice.
    _keyBoardBackTween.Kill();
    _keyBoardMoveTween =
        engine::DOAnchorPos(_keyBoard.Get(), {0, 0}, kKeySlideInSeconds)
            .SetEase(engine::Ease::Linear)
            .SetOwner(*this)
            .OnComplete([this] {
                // The key count may lie outside the effects list (none held, or
                // more effects than keys): only an existing effect plays.
                const int index = UserData::KeyClaimedNum() - 1;
                // The newest key picks the effect: with 3 keys held, index 2 plays.
                if (index >= 0 && index < static_cast<int>(_particlesKey.size()))
                    if (engine::GameObject* effect = _particlesKey[index].Get()) {
                        // Switched off first, so a third key replays its effect.
                        effect->SetActive(false);
                        effect->SetActive(true);
                    }
                if (!_keyBoard) return;
                // Kept in its own member so the next key can stop it, even while its delay holds
                // the board in view.
                _keyBoardBackTween =
                    engine::DOAnchorPos(_keyBoard.Get(), {kKeyBoardRestX, 0}, kKeySlideOutSeconds)
                        .SetDelay(kKeyNoticeSeconds)
                        .SetEase(engine::Ease::Linear)
                        .SetOwner(*this);
            });
}

// Sets both slots on every call, so false hides a slot that was showing. In debug mode the remote
// switch is not even read, because the test stops at its first half.
void GamePanel::SetActiveNativeAds(bool isActiveT, bool isActiveB) {
    const bool allowed =
        !Zelk::Service::AdsService::IsDebugMode() && Zelk::Service::RemoteConfigService::GetValueSafe<bool>(
                                                         Zelk::Service::RCParameterKey::native_ad_on_off);
    if (_objNativeAdsTop) _objNativeAdsTop->SetActive(isActiveT && allowed);
    if (_objNativeAdsBottom) _objNativeAdsBottom->SetActive(isActiveB && allowed);
}

void GamePanel::SetActiveAdverty(bool isActive) {
    if (_advertyItems.empty()) return;
    // Debug mode turns a request to show into a hide, so billboards already up are taken down.
    const bool show = isActive && !Zelk::Service::AdsService::IsDebugMode();
    for (const auto& item : _advertyItems) {
        if (!item) continue;
        if (show)
            item->ShowAd();
        else
            item->HideAd();
    }
}

// Flips the saved flag and applies the new state to this panel's objects and the arena's UI
// together. A missing flag counts as shown: the first press then saves 0 and hides both, the next
// saves 1 and shows them.
void GamePanel::FuncHiddenUI() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXButtonUI();
    const bool showing = engine::PlayerPrefs::GetInt(kIsShowUIKey, 1) != 0;
    engine::PlayerPrefs::SetInt(kIsShowUIKey, showing ? 0 : 1);
    if (_gbUIHiden) _gbUIHiden->SetActive(!showing);
    if (ArenaPanel* arena = UIManager::GetPanel<ArenaPanel>())
        if (arena->UI) arena->UI->SetActive(!showing);
}
