/*
 * Pairs the reward entries with the rung objects once, then on each showing refreshes the rungs
 * against the player's current level. Set-up runs from Start or Show, whichever comes first, so a
 * rung knows its level before it is compared. Opening trades the home screen's native slot for an
 * MRec; the close button takes the MRec down at once, and the slot returns after the
 * interstitial's answer.
 */
#include "game/ui/LevelRisePanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/battle/UserData.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/HomePopupCalls.h"

using Zelk::Service::AdPosition;
using Zelk::Service::AdsService;

void LevelRisePanel::Start() {
    EnsureInit();
}

void LevelRisePanel::EnsureInit() {
    if (_initialised) return;
    // Set before the work, so the close button and the claim buttons get one listener each however
    // often the panel is shown.
    _initialised = true;
    OnInit();
    if (engine::Button* b = _btnClose.Get()) b->OnClick().AddListener(*this, [this] { OnClicBtnClose(); });
}

void LevelRisePanel::OnInit() {
    if (_levelRiseDatas.size() != LevelRiseUnits.size()) {
        engine::Log::Info("Errr");
        return;
    }
    const size_t n = LevelRiseUnits.size();
    for (size_t i = 0; i < n; ++i) {
        // With four entries, rung object 0 takes entry 3 and object 3 takes entry 0.
        const LevelRiseData& data = _levelRiseDatas[n - 1 - i];
        if (LevelRiseUnit* unit = LevelRiseUnits[i].Get())
            unit->OnInit(data.Level, data.CoinClaimedNormal, data.CoinClaimedByAds);
    }
}

void LevelRisePanel::Show() {
    PanelBase::Show();
    EnsureInit();
    HomePopupCalls::SetHomeNativeObj(false);
    if (AdsService* ads = AdsService::Instance()) ads->ShowMRec(AdPosition::Custom, true);
    const int level = UserData::CurrentLevel();
    for (const auto& rung : LevelRiseUnits)
        if (LevelRiseUnit* unit = rung.Get()) unit->SetUpUnit(level >= unit->Level);
}

void LevelRisePanel::Hide() {
    PanelBase::Hide();
    if (AdsService* ads = AdsService::Instance()) ads->HideMRec(false);
}

bool LevelRisePanel::IsClaimedAllRewardInThisState(int level) const {
    const bool hasRung = std::any_of(_levelRiseDatas.begin(), _levelRiseDatas.end(),
                                     [level](const LevelRiseData& data) { return data.Level == level; });
    if (!hasRung) return true;
    // 0 is the free claim and 1 the claim by ad, the same numbers the rungs store them under.
    return UserData::IsClaimedCoin(0, level) && UserData::IsClaimedCoin(1, level);
}

void LevelRisePanel::OnClicBtnClose() {
    HomePopupCalls::PlayButtonSound();
    Hide();
    HomePopupCalls::AskInterstitial<LevelRisePanel>(
        *this, "level_rise", [](LevelRisePanel&) { HomePopupCalls::SetHomeNativeObj(true); });
}
