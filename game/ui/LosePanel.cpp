/*
 * Drives the lost-level screen: showing it starts an MRec and swaps the music for the lose sound,
 * and the retry button leads through an interstitial to the shared result-screen exit. The
 * button's interactable state doubles as the guard for that path: Show arms it and the first press
 * disarms it.
 */
#include "game/ui/LosePanel.h"

#include "game/battle/GameManager.h"
#include "game/battle/SoundManager.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/ResultScreenExit.h"

using Zelk::Service::AdPosition;
using Zelk::Service::AdsService;
using Zelk::Service::InterstitialPosition;

void LosePanel::Start() {
    if (engine::Button* b = _btnTryAgain.Get())
        b->OnClick().AddListener(*this, [this] { OnTryAgainClicked(); });
}

void LosePanel::Show() {
    PanelBase::Show();
    if (engine::Button* b = _btnTryAgain.Get()) b->SetInteractable(true);
    if (AdsService* ads = AdsService::Instance()) ads->ShowMRec(AdPosition::Custom, true);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopMusic();
        sound->PlaySFXLose();
    }
}

void LosePanel::Hide() {
    PanelBase::Hide();
    if (AdsService* ads = AdsService::Instance()) ads->HideMRec(false);
}

void LosePanel::OnTryAgainClicked() {
    engine::Button* button = _btnTryAgain.Get();
    // A second press would otherwise ask for another interstitial and leave twice.
    if (button && !button->GetInteractable()) return;
    if (button) button->SetInteractable(false);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySFXButtonUI();
        sound->PlayMusic(true);
    }
    // The panel may be gone when the ad answers, so the callback goes through a Ref and does
    // nothing then.
    engine::Ref<LosePanel> self(this);
    auto afterAd = [self](bool) {
        if (LosePanel* panel = self.Get()) panel->Leave();
    };
    if (AdsService* ads = AdsService::Instance())
        ads->ShowInterstitial(afterAd, "hide_lose", InterstitialPosition::EndLevel, false);
    else
        afterAd(false);
}

void LosePanel::Leave() {
    Hide();
    ResultScreenExit::Leave();
}
