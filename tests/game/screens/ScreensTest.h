#pragma once

#include <memory>
#include <string>

#include "engine/audio/RecordingAudioBackend.h"
#include "tests/game/services/ScriptedMediation.h"
#include "tests/game/services/ServicesTest.h"

namespace engine {
class Canvas;
class Component;
class GameObject;
}  // namespace engine

namespace screens_test {

// The scene "Game" on a screen of the reference size, with the game's content, the sound manager (its
// sounds recorded) and the ads facade over a scripted mediation whose shows answer at once with
// success unless a test says otherwise.
class ScreensTest : public services_test::ServicesTest {
public:
    void SetUp() override;
    void TearDown() override;

    // Loads the scene "Game" and runs two frames: its screens have started and the home screen is
    // coming in.
    void LoadGame();
    // A new run of the program with the stored progress kept, its services started anew, on the scene
    // "Game".
    void RestartGame();

    // Ad requests the scripted mediation received of a kind ("interstitial", "reward"), and those with
    // a placement.
    int Shows(const std::string& kind) const;
    int Shows(const std::string& kind, const std::string& placement) const;
    services_test::ScriptedMediation& Mediation() const { return *mediation_; }

    // Times a clip was started on the recording backend.
    int PlaysOf(const std::string& clip) const;
    static constexpr const char* kButtonClip = "sfxButtonUI";

    // Runs frames until the panel's show or hide has finished.
    static void Settle(double seconds = 1.0);
    // The first active object of that name below root (depth first), or none.
    static engine::GameObject* FindBelow(engine::GameObject* root, const std::string& name);
    // Taps the centre of the object of that name below the panel's object; false when there is none.
    static bool TapIn(engine::Component* panel, const std::string& name);
    // Taps the centre of a UI object.
    static void TapOn(const engine::Component& component);

    // The canvas of the scene's screens.
    engine::Canvas* canvas_ = nullptr;
    std::shared_ptr<engine::RecordingAudioBackend> audio_;

private:
    void StartServices();

    services_test::ScriptedMediation* mediation_ = nullptr;
};

}  // namespace screens_test
