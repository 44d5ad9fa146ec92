#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/math/Vector3.h"
#include "engine/prefs/PrefsStore.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/CharacterID.h"
#include "game/battle/CharacterLevelData.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameManager.h"
#include "game/battle/UnitSave.h"
#include "game/ui/ArenaPanel.h"
#include "game/ui/NewCharacterPanel.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// The game's content registered, sounds recorded, and helpers to set up and play the board scenes
// "Challenge" and "Boss" the way a player would: by pointer input through the main camera and
// stepped time.
class BattleSceneTest : public EngineTest {
public:
    // A board of kinds by slot; the rest empty.
    static UnitSaveGrid Board(const std::vector<std::pair<int, CharacterID>>& units);
    // The layout of every challenge level or boss fight of this run.
    static void UseChallengeLayout(std::vector<CharacterLevelData> players,
                                   std::vector<CharacterLevelData> enemies);
    static void UseBossLayout(std::vector<CharacterLevelData> enemies);
    static std::shared_ptr<LevelBattleDataSO> Layout(std::vector<CharacterLevelData> players,
                                                     std::vector<CharacterLevelData> enemies);

protected:
    void SetUp() override;

    // A fresh world for the next case of a table, with the same saved progress.
    void Restart();
    // What the game's start-up does in a new world, on the same saved progress and sound device.
    void StartProcess();
    // Loads the scene and runs two frames (the board fills itself, the fighters start).
    void Load(const std::string& scene);
    // A new-fighter card and an arena screen with a fight button, registered as the scene's panels.
    void AddPanels();

    static ArenaManager& Arena();
    static GameManager& Game();
    static CharacterUnit* UnitAt(int slot);
    static CharacterID KindAt(int slot);
    static engine::Vector3 StandPosition(int slot);
    static bool Glows(int slot);
    static bool BorderShows(int slot);

    // A whole drag from one slot's fighter to another slot (or to a world point).
    static void DragSlot(int from, int to);
    static void DragSlotTo(int from, engine::Vector3 world);
    // Pointer steps through the main camera, one frame each.
    static void PressAt(int slot);
    static void MoveTo(int slot);
    static void ReleaseAt(int slot);
    static void Frames(int n);
    static void Seconds(double s);

    int PlaysOf(const std::string& clip) const;

    std::shared_ptr<engine::RecordingAudioBackend> audio_;
    // The saved progress, kept over restarts as a device keeps it.
    std::shared_ptr<engine::PrefsStore> disk_;
    NewCharacterPanel* card_ = nullptr;
    ArenaPanel* arenaPanel_ = nullptr;
};

}  // namespace testing_support
