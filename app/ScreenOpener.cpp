/*
 * Maps screen names to small functions that open them, and runs one of them from a component's
 * frame update. Create puts that component on an object of its own; its Update counts the frames
 * in which the home screen is showing, waits for the entry's optional ready condition, calls Open
 * once and destroys the object. The table of screens also answers IsKnown and KnownNames, so a new
 * row is enough to make a screen known, listed and openable.
 */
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
#include "game/ui/BossFightPanel.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/DailyChallengePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LevelRisePanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/NewCharacterPanel.h"
#include "game/ui/PanelListCharacter.h"
#include "game/ui/SettingsPanel.h"

namespace app {

using com::zelk::ui::runtime::UIManager;

namespace {

// Shows the panel of that type as the home screen's button would; false when the scene has none.
template <typename Panel>
bool ShowPanel() {
    auto* panel = UIManager::GetPanel<Panel>();
    if (panel) panel->Show();
    return panel != nullptr;
}

bool ShowNewFighter() {
    auto* panel = UIManager::GetPanel<NewCharacterPanel>();
    // The unlock index is an offset from M1, so 0 shows M1 itself and 2 the character two values
    // above it; this relies on the melee values being consecutive.
    const int index = UserData::MeleeUnitUnlockLastest();
    if (panel) panel->Show(static_cast<CharacterID>(static_cast<int>(CharacterID::M1) + index));
    return panel != nullptr;
}

// The result screens come after play, when the home screen has gone.
void LeaveHome() {
    if (auto* home = UIManager::GetPanel<HomePanel>()) home->HideImmediate();
}

bool ShowComplete() {
    LeaveHome();
    auto* panel = UIManager::GetPanel<CompletePanel>();
    GameConfig* config = GameConfig::Instance();
    // Without a config the panel still opens, showing a win of 0 coins.
    if (panel) panel->Show(config ? config->CoinWinNormal(UserData::CurrentLevel()) : 0);
    return panel != nullptr;
}

bool ShowLose() {
    LeaveHome();
    return ShowPanel<LosePanel>();
}

bool ShowInterstitial() {
    Zelk::Service::AdsService::Instance()->ShowInterstitial(
        nullptr, "hide_complete", Zelk::Service::InterstitialPosition::EndLevel, false);
    // The request counts as opened whatever the service does with it, so this entry cannot cause
    // the missing-screen warning.
    return true;
}

// The interstitial waits until the main mediation has one loaded.
bool InterstitialLoaded() {
    return Zelk::Service::AdsService::Instance()->MainMediation()->IsInterstitialReady();
}

// The backfill's native interstitial, once its ad has loaded.
bool NativeInterstitialLoaded() {
    Zelk::Service::IMediation* backfill = Zelk::Service::AdsService::Instance()->BackfillMediation();
    // With no backfill this stays false and the opener keeps waiting.
    return backfill && backfill->IsInterstitialNativeReady();
}

bool ShowNativeInterstitial() {
    // The backfill is used without a null test because Update calls this after
    // NativeInterstitialLoaded has held in the same frame.
    Zelk::Service::AdsService::Instance()->BackfillMediation()->ShowInterstitialNativeAd(nullptr,
                                                                                     "native_interstitial");
    return true;
}

struct Screen {
    const char* name;
    bool (*open)();
    // When set, the screen waits until this holds.
    bool (*ready)() = nullptr;
};

// "home" opens nothing: the game starts on it.
constexpr std::array<Screen, 11> kScreens = {{
    {"home", [] { return true; }},
    {"collection", ShowPanel<PanelListCharacter>},
    {"settings", ShowPanel<SettingsPanel>},
    {"new-fighter", ShowNewFighter},
    {"complete", ShowComplete},
    {"lose", ShowLose},
    {"interstitial", ShowInterstitial, InterstitialLoaded},
    {"native-interstitial", ShowNativeInterstitial, NativeInterstitialLoaded},
    {"boss", ShowPanel<BossFightPanel>},
    {"daily-challenge", ShowPanel<DailyChallengePanel>},
    {"level-rewards", ShowPanel<LevelRisePanel>},
}};

// The match is exact and case-sensitive. The pointer leads into the static table, so it stays
// valid for the whole run.
const Screen* Find(const std::string& name) {
    for (const Screen& s : kScreens)
        if (name == s.name) return &s;
    return nullptr;
}
// Frames the home screen gets to come in before a screen is laid over it.
constexpr int kSettleFrames = 30;

}  // namespace

bool ScreenOpener::IsKnown(const std::string& name) {
    return Find(name) != nullptr;
}

std::string ScreenOpener::KnownNames() {
    std::string out;
    for (const Screen& s : kScreens) {
        if (!out.empty()) out += ", ";
        out += s.name;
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
        // A single frame without the home screen restarts the count, so the settling frames must
        // be consecutive.
        _settledFrames = 0;
        return;
    }
    if (++_settledFrames < kSettleFrames) return;
    const Screen* screen = Find(_screen);
    // The count keeps rising during this wait, so the screen opens in the first frame in which its
    // condition holds and the home screen is still up.
    if (screen && screen->ready && !screen->ready()) return;
    // There is one attempt: after a failure the warning is logged and the object goes away all the
    // same.
    if (!Open()) engine::Log::Warning("The screen '" + _screen + "' is not in this scene.");
    engine::Destroy(GetGameObject());
}

bool ScreenOpener::Open() {
    const Screen* screen = Find(_screen);
    return screen && screen->open();
}

}  // namespace app
