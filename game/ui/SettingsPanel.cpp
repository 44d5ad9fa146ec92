/*
 * Switches music, sound and vibration and shows each as a pair of on and off objects. The panel
 * keeps no copy of the settings: a click writes to GlobalData, and UpdateToggles reads all three
 * back. Show turns the home screen's native ads off and puts the rectangle ad up; the exit
 * button's callback turns the former on again, and Hide removes the latter.
 */
#include "game/ui/SettingsPanel.h"

#include "game/battle/GlobalData.h"
#include "game/battle/SoundManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/HomePanel.h"

using com::zelk::ui::runtime::UIManager;
using Zelk::Service::AdPosition;
using Zelk::Service::AdsService;
using Zelk::Service::InterstitialPosition;

namespace {

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXButtonUI();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void SetHomeNativeAds(bool active) {
    if (HomePanel* home = UIManager::GetPanel<HomePanel>()) home->SetActiveNativeObj(active);
}

}  // namespace

void SettingsPanel::Start() {
    if (engine::Button* b = _btnMusic.Get()) b->OnClick().AddListener(*this, [this] { OnClickBtnMusic(); });
    if (engine::Button* b = _btnSound.Get()) b->OnClick().AddListener(*this, [this] { OnClickBtnSound(); });
    if (engine::Button* b = _btnVib.Get()) b->OnClick().AddListener(*this, [this] { OnClickBtnVibration(); });
    if (engine::Button* b = _btnExit.Get()) b->OnClick().AddListener(*this, [this] { OnClickBtnExit(); });
}

void SettingsPanel::Show() {
    PanelBase::Show();
    SetHomeNativeAds(false);
    if (AdsService* ads = AdsService::Instance()) ads->ShowMRec(AdPosition::Custom, true);
    UpdateToggles();
}

void SettingsPanel::Hide() {
    PanelBase::Hide();
    if (AdsService* ads = AdsService::Instance()) ads->HideMRec(false);
}

void SettingsPanel::UpdateToggles() {
    const bool music = GlobalData::IsMusicOn(), sound = GlobalData::IsSoundOn(),
               vib = GlobalData::IsVibrateOn();
    SetActive(_musicOn, music);
    SetActive(_musicOff, !music);
    SetActive(_soundOn, sound);
    SetActive(_soundOff, !sound);
    SetActive(_vibOn, vib);
    SetActive(_vibOff, !vib);
}

void SettingsPanel::OnClickBtnMusic() {
    PlayButtonSound();
    const bool on = !GlobalData::IsMusicOn();
    // Stored before the music is started or stopped, so code that reads the setting during those
    // calls finds the new value.
    GlobalData::SetIsMusicOn(on);
    UpdateToggles();
    if (SoundManager* sound = SoundManager::Instance()) {
        if (on)
            sound->PlayMusic(true);
        else
            sound->StopMusic();
    }
}

void SettingsPanel::OnClickBtnSound() {
    GlobalData::SetIsSoundOn(!GlobalData::IsSoundOn());
    UpdateToggles();
    // The click sound is requested after the switch, under the new setting; the other two toggles
    // request it first.
    PlayButtonSound();
}

void SettingsPanel::OnClickBtnVibration() {
    PlayButtonSound();
    GlobalData::SetIsVibrateOn(!GlobalData::IsVibrateOn());
    UpdateToggles();
}

void SettingsPanel::OnClickBtnExit() {
    PlayButtonSound();
    // The callback may run after the panel is gone. The reference then gives null and the hide is
    // skipped, while the home screen's native ads still come back.
    engine::Ref<SettingsPanel> self(this);
    // The result is ignored: the panel closes whatever the ad service reports.
    auto close = [self](bool) {
        SetHomeNativeAds(true);
        if (SettingsPanel* panel = self.Get()) panel->Hide();
    };
    // Without an ad service the callback runs at once, so the exit button still closes the panel.
    if (AdsService* ads = AdsService::Instance())
        ads->ShowInterstitial(close, "btn_close_settings_panel", InterstitialPosition::ClosePopup, false);
    else
        close(false);
}
