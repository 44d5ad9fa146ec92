/*
 * Polls the network reachability and raises or lowers the panel to match. Update calls Show on
 * every offline frame, and the IsShow checks let only the first reach the base panel. Both buttons
 * share one handler, which leaves the panel up.
 */
#include "game/ui/PanelNoInternet.h"

#include <exception>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/ui/HomePopupCalls.h"
#include "sdk/platform/PlatformBridge.h"

using engine::Application;
using engine::NetworkReachability;

void PanelNoInternet::Start() {
    for (const auto& button : {_btnOk, _btnClose})
        if (engine::Button* b = button.Get()) b->OnClick().AddListener(*this, [this] { OnBtnOkClicked(); });
}

void PanelNoInternet::Update() {
    // One reading serves both tests, so a single update cannot hide the panel and show it again.
    const NetworkReachability now = Application::InternetReachability();
    if (IsShow && now != NetworkReachability::NotReachable) Hide();
    if (now == NetworkReachability::NotReachable) Show();
}

void PanelNoInternet::Show() {
    if (IsShow) return;
    IsShow = true;
    PanelBase::Show();
}

void PanelNoInternet::Hide() {
    if (!IsShow) return;
    IsShow = false;
    PanelBase::Hide();
}

void PanelNoInternet::OnBtnOkClicked() {
    HomePopupCalls::PlayButtonSound();
    // If the bridge throws, the press ends in a log line and can be repeated.
    try {
        sdk::platform::IPlatformBridge& bridge = sdk::platform::PlatformBridge::Get();
        const sdk::platform::JavaObject activity = bridge.CurrentActivity();
        const sdk::platform::JavaObject intent =
            bridge.NewObject("android.content.Intent", kWifiSettingsAction);
        bridge.Call(activity, "startActivity", intent);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Exception: ") + e.what());
    }
}
