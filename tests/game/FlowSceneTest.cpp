/*
 * Sets up a whole run of the game for flow tests and gives them ways to drive and read it. SetUp
 * registers the scripted mediation and one audio recorder, then StartRun resets the game's statics
 * and brings up content, services and settings; a restarting test calls StartRun again. Tests then
 * load a scene, step frames until a level state comes, and read the board, the analytics events
 * and the recorded sounds. The mediation factory has to be registered before the services are
 * made, and the ads pointer is good only for the current run.
 */
#include "tests/game/FlowSceneTest.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/content/GameContent.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/MediationFactory.h"
#include "game/services/core/BootstrapperService.h"
#include "game/services/gma/GoogleMobileAdsController.h"
#include "game/ui/Loading.h"
#include "tests/game/BattleSceneTest.h"
#include "tests/support/UiDriver.h"

using namespace Zelk::Service;
using services_test::ScriptedMediation;

namespace flow_test {

void FlowSceneTest::SetUp() {
    ServicesTest::SetUp();
    // The journal is static and outlives a test, so entries of an earlier test would otherwise
    // show up in this one.
    ScriptedMediation::journal.clear();
    MediationFactory::Register(IAAMediationFlag::Max, [](engine::GameObject& owner) -> IMediation* {
        return owner.AddComponent<ScriptedMediation>();
    });
    // Made once per test and not in StartRun, so the sounds recorded before a restart still count
    // after it.
    audio_ = std::make_shared<engine::RecordingAudioBackend>();
    StartRun();
}

void FlowSceneTest::StartRun() {
    // A restart makes a new world: its content and audio go with the old one.
    content::RegisterGameContent();
    engine::AudioSystem::SetBackend(audio_);
    // These singletons keep static state that a new world does not clear, so each run resets them
    // before anything asks for an instance.
    GameConfig::ResetStaticsForTests();
    SoundManager::ResetStaticsForTests();
    CameraFollow::ResetStaticsForTests();

    Oxle::GoogleMobileAds::GoogleMobileAdsController::ResetStaticsForTests();
    Loading::ResetStaticsForTests();
    // An ASSERT leaves only this function, not the test that called it, so a failed start-up shows
    // as a failure here and the caller carries on.
    if (bootstrap_)
        ASSERT_NE(BootstrapperService::Execute(), nullptr);
    else
        CreateServices();
    Settings().IsDebugMode = false;
    Settings().MainMediation = IAAMediationFlag::Max;
    Settings().BackfillMediation = IAAMediationFlag::None;
    // The cast gives null when the ads service runs on another mediation, and the assertion then
    // reports it. The object belongs to the world, so the pointer is fetched anew on each run.
    ads_ = dynamic_cast<ScriptedMediation*>(AdsService::Instance()->MainMediation());
    ASSERT_NE(ads_, nullptr);
    ads_->tag = "ads";
}

void FlowSceneTest::TearDown() {
    ServicesTest::TearDown();
    // The backend is detached last, after the base class has taken down whatever might still play
    // a sound.
    engine::AudioSystem::SetBackend(nullptr);
}

void FlowSceneTest::Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    testing_support::UiDriver::RunFrames(2);
}

// Steps at 60 frames a second, so the default 40 seconds is at most 2400 frames. The state is
// checked before each frame, so one already reached costs no frame, and the last check catches a
// state reached in the final frame.
bool FlowSceneTest::RunUntil(LevelState state, double seconds) {
    const long frames = static_cast<long>(seconds * 60);
    for (long i = 0; i < frames; ++i) {
        if (GameManager::Instance() && GameManager::Instance()->CurrentState == state) return true;
        testing_support::UiDriver::RunFrames(1);
    }
    return GameManager::Instance() && GameManager::Instance()->CurrentState == state;
}

UnitSaveGrid FlowSceneTest::Board(const std::vector<std::pair<int, CharacterID>>& units) {
    return testing_support::BattleSceneTest::Board(units);
}

void FlowSceneTest::UseChallengeLayout(std::vector<CharacterLevelData> players,
                                       std::vector<CharacterLevelData> enemies) {
    // One layout fills all five places, so whichever challenge level the test plays gets the same
    // fighters.
    auto layout = testing_support::BattleSceneTest::Layout(std::move(players), std::move(enemies));
    GameConfig::Instance()->ChallengeLevels = {layout, layout, layout, layout, layout};
}

void FlowSceneTest::UseBossLayout(std::vector<CharacterLevelData> enemies) {
    testing_support::BattleSceneTest::UseBossLayout(std::move(enemies));
}

GameManager& FlowSceneTest::Game() {
    GameManager* game = GameManager::Instance();
    EXPECT_NE(game, nullptr);
    return *game;
}

// None stands for three cases alike: no arena, an empty slot and a fighter without stats.
// FightersOnBoard therefore counts none of them.
CharacterID FlowSceneTest::KindAt(int slot) {
    CharacterUnit* unit = Arena() ? Arena()->UnitInSlot(slot) : nullptr;
    return unit && unit->DataSO() ? unit->DataSO()->ID : CharacterID::None;
}

int FlowSceneTest::FightersOnBoard() {
    int count = 0;
    for (int slot = 0; slot < ArenaManager::kSlotCount; ++slot)
        if (KindAt(slot) != CharacterID::None) ++count;
    return count;
}

engine::Vector3 FlowSceneTest::StandPosition(int slot) {
    // Where a fighter rests on a slot: the slot's own position plus the arena's offset. It needs a
    // loaded arena.
    return Arena()->Slot(slot)->GetTransform()->GetPosition() + Arena()->OffsetPositionSlot();
}

bool FlowSceneTest::Active(const std::string& name) {
    return testing_support::UiDriver::Find(name) != nullptr;
}

std::vector<std::string> FlowSceneTest::Events() const {
    std::vector<std::string> out;
    for (const auto& event : analytics_->Events()) {
        // rfind from position 0 matches only at the start of the name, so this keeps the events
        // that begin with "level_". Just a text parameter named "level" is appended; a numeric one
        // is left out of the line.
        if (event.Name.rfind("level_", 0) != 0) continue;
        std::string line = event.Name;
        for (const auto& parameter : event.Parameters)
            if (parameter.Name == "level" && parameter.IsText()) {
                line += ' ';
                line += parameter.Text();
            }
        out.push_back(line);
    }
    return out;
}

// Counts exact clip names over everything recorded in the test, across restarts too.
int FlowSceneTest::Plays(const std::string& clip) const {
    auto plays = audio_->CallsOf(engine::AudioCall::Kind::Play);
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](auto& c) { return c.clip == clip; }));
}

}  // namespace flow_test
