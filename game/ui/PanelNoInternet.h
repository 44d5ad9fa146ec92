#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/PanelBase.h"

// The screen shown while the device is offline. It watches the reachability every frame, shown or
// not, and only a connection closes it; its buttons open the system's Wi-Fi settings.
class PanelNoInternet : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Hide;

    static constexpr const char* kWifiSettingsAction = "android.settings.WIFI_SETTINGS";

    // Component
    engine::Ref<engine::Button> _btnOk;
    engine::Ref<engine::Button> _btnClose;
    // Its own record of being up, apart from the framework's IsShowing.
    bool IsShow = false;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;
    void Update() override;

    void Show() override;
    void Hide() override;
    void OnBtnOkClicked();
};
