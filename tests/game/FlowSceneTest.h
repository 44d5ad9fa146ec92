#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/math/Vector3.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/CharacterID.h"
#include "game/battle/CharacterLevelData.h"
#include "game/battle/GameManager.h"
#include "game/battle/UnitSave.h"
#include "game/framework/ui/UIManager.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "tests/game/services/ScriptedMediation.h"
#include "tests/game/services/ServicesTest.h"

namespace flow_test {

// The game's content and scenes with the services of a start-up: the remote configuration, analytics
// that keep every event, and a scripted ad mediation whose shows answer when the test says. Scenes
// are played as a player would: taps on the screens, drags through the main camera, stepped time.
class FlowSceneTest : public services_test::ServicesTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // What every run of the program starts with: the singletons' statics, the services object and
    // the scripted mediation. SetUp calls it; a test that restarts calls it again on the new world.
    void StartRun();
    // With it set before SetUp, a run's services object is the start-up's, from the template
    // "Services" (BootstrapperService::Execute), instead of a bare one.
    bool bootstrap_ = false;

    // Loads the scene and runs two frames.
    void Load(const std::string& scene);
    // Runs frames until the level state is reached, at most the given seconds; false when it is not.
    bool RunUntil(LevelState state, double seconds = 40);

    static UnitSaveGrid Board(const std::vector<std::pair<int, CharacterID>>& units);
    static void UseChallengeLayout(std::vector<CharacterLevelData> players,
                                   std::vector<CharacterLevelData> enemies);
    static void UseBossLayout(std::vector<CharacterLevelData> enemies);

    static GameManager& Game();
    static ArenaManager* Arena() { return ArenaManager::Instance(); }
    static CharacterID KindAt(int slot);
    static int FightersOnBoard();
    static engine::Vector3 StandPosition(int slot);

    template <typename T>
    static T* Panel() {
        return com::zelk::ui::runtime::UIManager::GetPanel<T>();
    }
    template <typename T>
    static bool Showing() {
        T* panel = Panel<T>();
        return panel && panel->IsShowing();
    }
    static bool Active(const std::string& name);

    // The level events so far, as "name level".
    std::vector<std::string> Events() const;
    int Plays(const std::string& clip) const;

    std::shared_ptr<engine::RecordingAudioBackend> audio_;
    services_test::ScriptedMediation* ads_ = nullptr;
};

}  // namespace flow_test
