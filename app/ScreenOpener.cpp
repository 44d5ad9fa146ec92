#include "app/ScreenOpener.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/CharacterID.h"
#include "game/battle/GameConfig.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/NewCharacterPanel.h"
#include "game/ui/PanelListCharacter.h"
#include "game/ui/SettingsPanel.h"

namespace app {

using com::zelk::ui::runtime::UIManager;

namespace {

constexpr std::array<const char*, 8> kScreens = {"home",         "collection",         "settings",
                                                 "new-fighter",  "complete",           "lose",
                                                 "interstitial", "native-interstitial"};
// Frames the home screen gets to come in before a screen is laid over it.
constexpr int kSettleFrames = 30;

}  // namespace

bool ScreenOpener::IsKnown(const std::string& name) {
    for (const char* s : kScreens)
        if (name == s) return true;
    return false;
}

std::string ScreenOpener::KnownNames() {
    std::string out;
    for (const char* s : kScreens) {
        if (!out.empty()) out += ", ";
        out += s;
    }
    return out;
}

void ScreenOpener::Create(const std::string& screen) {
    engine::GameObject* object = engine::GameObject::Create("[ScreenOpener]");
    object->AddComponent<ScreenOpener>()->_screen = screen;
    engine::DontDestroyOnLoad(object);
}

void ScreenOpener::Update() {
    auto* home = UIManager::GetPanel<HomePanel>();
    if (!home || !home->IsShowing()) {
        _settledFrames = 0;
        return;
    }
    if (++_settledFrames < kSettleFrames) return;
    // The interstitial waits until the main mediation has one loaded.
    if (_screen == "interstitial" &&
        !Zelk::Service::AdsService::Instance()->MainMediation()->IsInterstitialReady())
        return;
    // The native interstitial waits until the backfill mediation has its ad.
    if (_screen == "native-interstitial") {
        Zelk::Service::IMediation* backfill = Zelk::Service::AdsService::Instance()->BackfillMediation();
        if (!backfill || !backfill->IsInterstitialNativeReady()) return;
    }
    if (!Open()) engine::Log::Warning("The screen '" + _screen + "' is not in this scene.");
    engine::Destroy(GetGameObject());
}

bool ScreenOpener::Open() {
    if (_screen == "home") return true;
    if (_screen == "collection") {
        auto* panel = UIManager::GetPanel<PanelListCharacter>();
        if (panel) panel->Show();
        return panel != nullptr;
    }
    if (_screen == "settings") {
        auto* panel = UIManager::GetPanel<SettingsPanel>();
        if (panel) panel->Show();
        return panel != nullptr;
    }
    if (_screen == "new-fighter") {
        auto* panel = UIManager::GetPanel<NewCharacterPanel>();
        const int index = UserData::MeleeUnitUnlockLastest();
        if (panel) panel->Show(static_cast<CharacterID>(static_cast<int>(CharacterID::M1) + index));
        return panel != nullptr;
    }
    // The result screens come after play, when the home screen has gone.
    if (_screen == "complete" || _screen == "lose")
        if (auto* home = UIManager::GetPanel<HomePanel>()) home->HideImmediate();
    if (_screen == "complete") {
        auto* panel = UIManager::GetPanel<CompletePanel>();
        GameConfig* config = GameConfig::Instance();
        if (panel) panel->Show(config ? config->CoinWinNormal(UserData::CurrentLevel()) : 0);
        return panel != nullptr;
    }
    if (_screen == "interstitial") {
        Zelk::Service::AdsService::Instance()->ShowInterstitial(
            nullptr, "hide_complete", Zelk::Service::InterstitialPosition::EndLevel, false);
        return true;
    }
    if (_screen == "native-interstitial") {
        Zelk::Service::AdsService::Instance()->BackfillMediation()->ShowInterstitialNativeAd(
            nullptr, "native_interstitial");
        return true;
    }
    if (_screen == "lose") {
        auto* panel = UIManager::GetPanel<LosePanel>();
        if (panel) panel->Show();
        return panel != nullptr;
    }
    return false;
}

}  // namespace app
