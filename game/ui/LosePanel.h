#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/PanelBase.h"

// The screen after a lost level: a retry behind an end-of-level interstitial, which plays the same
// normal level again from the home screen, or after a challenge or boss fight loads "Game".
class LosePanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Hide;

    engine::Ref<engine::Button> _btnTryAgain;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    void Show() override;
    void Hide() override;

    // The button stays blocked from the first press until the screen shows again, so a second press
    // before the interstitial's answer asks for nothing more.
    void OnTryAgainClicked();

private:
    void Leave();
};
