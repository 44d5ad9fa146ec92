#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/PanelBase.h"

// The settings popup over the home screen: music, sound and vibration switches, each stored at once.
// Each setting shows its on object while on and its off object while off.
class SettingsPanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Hide;

    engine::Ref<engine::Button> _btnMusic;
    engine::Ref<engine::GameObject> _musicOn;
    engine::Ref<engine::GameObject> _musicOff;
    engine::Ref<engine::Button> _btnSound;
    engine::Ref<engine::GameObject> _soundOn;
    engine::Ref<engine::GameObject> _soundOff;
    engine::Ref<engine::Button> _btnVib;
    engine::Ref<engine::GameObject> _vibOn;
    engine::Ref<engine::GameObject> _vibOff;
    engine::Ref<engine::Button> _btnExit;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    void Show() override;
    void Hide() override;

    void OnClickBtnMusic();
    // The click sounds after the switch, so it is heard only when sound has just come on.
    void OnClickBtnSound();
    void OnClickBtnVibration();
    // Closes once the interstitial asked for is over, whatever its result.
    void OnClickBtnExit();

private:
    void UpdateToggles();
};
