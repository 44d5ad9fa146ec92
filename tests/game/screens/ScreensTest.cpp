/*
 * Builds a running game for screen tests and drives it like a player. SetUp resets static state,
 * registers the content and starts the ad services over a scripted mediation; a test then calls
 * LoadGame before it looks up panels. Taps are sent to screen points, and Settle lets frames pass
 * so that their effects can be seen. Results are read back from two recordings, the audio
 * backend's calls and the mediation's static journal.
 */
#include "tests/game/screens/ScreensTest.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/content/GameContent.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/MediationFactory.h"
#include "tests/support/UiDriver.h"

namespace screens_test {

using namespace Zelk::Service;
using services_test::ScriptedMediation;

void ScreensTest::SetUp() {
    ServicesTest::SetUp();
    engine::Screen::SetSize(1080, 1920);
    // These statics outlive the world, so values from an earlier test would otherwise leak into
    // this one.
    GameConfig::ResetStaticsForTests();
    SoundManager::ResetStaticsForTests();
    CameraFollow::ResetStaticsForTests();
    content::RegisterGameContent();
    audio_ = std::make_shared<engine::RecordingAudioBackend>();
    engine::AudioSystem::SetBackend(audio_);
    ScriptedMediation::journal.clear();
    StartServices();
}

// The maker and both settings are in place before the facade is asked for its mediation, because
// they decide which one it gets. With no backfill, ad requests have only the scripted mediation to
// go to.
void ScreensTest::StartServices() {
    MediationFactory::Register(IAAMediationFlag::Max, [](engine::GameObject& owner) -> IMediation* {
        return owner.AddComponent<ScriptedMediation>();
    });
    Settings().MainMediation = IAAMediationFlag::Max;
    Settings().BackfillMediation = IAAMediationFlag::None;
    CreateServices();
    // Every request reaches the mediation: no capping interval between interstitials.
    SetRemote(RCParameterKey::inter_ad_capping_time, "0");
    // Null if the facade runs on anything but the scripted mediation; Shows and Mediation need it
    // set.
    mediation_ = dynamic_cast<ScriptedMediation*>(AdsService::Instance()->MainMediation());
}

void ScreensTest::TearDown() {
    ServicesTest::TearDown();
    engine::AudioSystem::SetBackend(nullptr);
    GameConfig::ResetStaticsForTests();
    SoundManager::ResetStaticsForTests();
}

// Repeats the set-up on a new world but keeps audio_ and the journal, so counts taken from them
// span both runs. The mediation is a new object: a reference obtained from Mediation before the
// restart must not be used afterwards.
void ScreensTest::RestartGame() {
    Restart();
    engine::Screen::SetSize(1080, 1920);
    GameConfig::ResetStaticsForTests();
    SoundManager::ResetStaticsForTests();
    CameraFollow::ResetStaticsForTests();
    // The registries live in the world: a new run registers its content again.
    content::RegisterGameContent();
    engine::AudioSystem::SetBackend(audio_);
    StartServices();
    LoadGame();
}

void ScreensTest::LoadGame() {
    engine::SceneManager::LoadScene("Game");
    testing_support::UiDriver::RunFrames(2);
    canvas_ = engine::FindFirstObjectByType<engine::Canvas>();
}

int ScreensTest::Shows(const std::string& kind) const {
    return mediation_->Shows(kind);
}

int ScreensTest::Shows(const std::string& kind, const std::string& placement) const {
    // With the tag "ads", an interstitial placed at new_character is matched as
    // ads:interstitial:new_character, the whole entry and not a part of it.
    const std::string entry = mediation_->tag + ":" + kind + ":" + placement;
    return static_cast<int>(
        std::count(ScriptedMediation::journal.begin(), ScriptedMediation::journal.end(), entry));
}

int ScreensTest::PlaysOf(const std::string& clip) const {
    auto plays = audio_->CallsOf(engine::AudioCall::Kind::Play);
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](auto& c) { return c.clip == clip; }));
}

void ScreensTest::Settle(double seconds) {
    testing_support::UiDriver::RunSeconds(seconds);
}

engine::GameObject* ScreensTest::FindBelow(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Transform* child : root->GetTransform()->Children()) {
        engine::GameObject* go = child->GetGameObject();
        // An inactive object hides its whole subtree from the search. Root itself is neither
        // matched by name nor checked for being active.
        if (!go->ActiveInHierarchy()) continue;
        if (go->GetName() == name) return go;
        if (engine::GameObject* found = FindBelow(go, name)) return found;
    }
    return nullptr;
}

bool ScreensTest::TapIn(engine::Component* panel, const std::string& name) {
    engine::GameObject* target = FindBelow(panel ? panel->GetGameObject() : nullptr, name);
    if (!target) return false;
    testing_support::UiDriver::TapAt(testing_support::UiDriver::CentreOf(target));
    return true;
}

}  // namespace screens_test

namespace screens_test {

void ScreensTest::TapOn(const engine::Component& component) {
    testing_support::UiDriver::TapAt(testing_support::UiDriver::CentreOf(component.GetGameObject()));
}

}  // namespace screens_test
