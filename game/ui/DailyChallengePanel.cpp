/*
 * Runs the popup that starts a challenge, either free or after a rewarded ad. Reads of the play
 * count for that choice go through IsFreeToStartChallange, which first lets CheckDate clear a
 * count from another day. Both kinds of start meet in PlayChallenge, which closes the popup,
 * counts the start and loads the challenge scene. Show switches the home screen's native ad off,
 * and closing the popup switches it on again after the interstitial call.
 */
#include "game/ui/DailyChallengePanel.h"

#include <climits>

#include "engine/core/Calendar.h"
#include "engine/core/SceneManager.h"
#include "game/battle/UserData.h"
#include "game/battle/VariablesDefine.h"
#include "game/framework/extensions/IntExtensions.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/HomePopupCalls.h"

using com::zelk::extensions::ints::IntExtensions;
using Zelk::Service::AdPosition;
using Zelk::Service::AdsService;

void DailyChallengePanel::Start() {
    if (engine::Button* b = _btnStart.Get()) b->OnClick().AddListener(*this, [this] { OnClickBtnStart(); });
    if (engine::Button* b = _btnClose.Get()) b->OnClick().AddListener(*this, [this] { OnClickClose(); });
    CheckDate();
}

// Compares the saved date with today's as text. On the same day nothing is written and the count
// stands; on a different one the new date is saved and the count goes back to 0.
void DailyChallengePanel::CheckDate() {
    _lastPlayDate = UserData::LastPlayDate();
    // Always the Gregorian "yyyyMMdd", whatever the culture: a stored date must read the same tomorrow.
    _today = engine::Calendar::Today().ToCompactString();
    if (_lastPlayDate == _today) return;
    UserData::SetLastPlayDate(_today);
    UserData::SetPlayChallangeCount(0);
}

void DailyChallengePanel::Show() {
    PanelBase::Show();
    HomePopupCalls::SetHomeNativeObj(false);
    SetUpBtnStartState();
    const int level = UserData::CurrentLevel();
    // The two tests are exact opposites for whole levels, so one object shows at a time: level 6
    // shows the lock, level 7 the unlocked content.
    if (engine::GameObject* unlocked = _objUnlock.Get()) unlocked->SetActive(level > 6);
    if (engine::GameObject* locked = _objLock.Get()) locked->SetActive(level < 7);
    if (AdsService* ads = AdsService::Instance()) ads->ShowMRec(AdPosition::Custom, true);
}

void DailyChallengePanel::Hide() {
    PanelBase::Hide();
    if (AdsService* ads = AdsService::Instance()) ads->HideMRec(false);
}

void DailyChallengePanel::SetUpBtnStartState() {
    // Checks the date before the count is read.
    const bool free = IsFreeToStartChallange();
    const int count = UserData::PlayChallangeCount();
    if (engine::Text* text = _freeContent.Get()) {
        // The number can drop below zero once rewarded starts are counted, 2 - 3 = -1, but the
        // label is then hidden because no start is free.
        text->SetText("Free Chance Left: " + std::to_string(_maxFreePlays - count));
        text->GetGameObject()->SetActive(free);
    }
    if (engine::GameObject* ads = _iconAds.Get()) ads->SetActive(!free);
    if (engine::RectTransform* rect = _startRect.Get())
        rect->SetAnchoredPosition(free ? engine::Vector2{0, 0} : engine::Vector2{37.5f, 0});
}

bool DailyChallengePanel::IsFreeToStartChallange() {
    CheckDate();
    return UserData::PlayChallangeCount() < _maxFreePlays && UserData::CurrentLevel() > 6;
}

void DailyChallengePanel::OnClickBtnStart() {
    // AskReward is handed this flag by member pointer; while it is set, further presses are
    // ignored.
    if (_waitingAd) return;
    HomePopupCalls::PlayButtonSound();
    // Decided anew at the press instead of from the button's look, as the day may have turned
    // since Show.
    if (IsFreeToStartChallange()) {
        PlayChallenge();
        return;
    }
    HomePopupCalls::AskReward<DailyChallengePanel>(*this, &DailyChallengePanel::_waitingAd,
                                                   "btn_start_daily_challenge_panel",
                                                   [](DailyChallengePanel& panel) { panel.PlayChallenge(); });
}

void DailyChallengePanel::PlayChallenge() {
    Hide();
    // Rewarded starts count too, so the count may pass the free ones.
    UserData::SetPlayChallangeCount(IntExtensions::AddClamped(UserData::PlayChallangeCount(), 1, 0, INT_MAX));
    // Brings the button in line with the count just raised.
    SetUpBtnStartState();
    engine::SceneManager::LoadScene(VariablesDefine::scene_challenge);
}

void DailyChallengePanel::OnClickClose() {
    HomePopupCalls::PlayButtonSound();
    Hide();
    // The popup is already hidden when the ad is asked for; the home native ad returns in the
    // callback, not before.
    HomePopupCalls::AskInterstitial<DailyChallengePanel>(
        *this, "btn_close_daily_challenge_panel",
        [](DailyChallengePanel&) { HomePopupCalls::SetHomeNativeObj(true); });
}
