/*
 * Boots the game's content on a recording sound device and an in-memory save store, then plays the
 * board scenes by slot number. A slot becomes a standing position in the world, the main camera
 * turns that into a screen point, and pointer input at that point is followed by stepped frames.
 * Layouts and saved boards have to be in place before Load, because the board fills itself in the
 * frames that Load runs. Restart replaces the world but keeps the sound recorder and the store.
 */
#include "tests/game/BattleSceneTest.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/content/GameContent.h"
#include "game/framework/ui/UIManager.h"
#include "tests/support/UiDriver.h"

using engine::Vector3;

namespace testing_support {

namespace {

// Without a main camera this falls back to a default point, so a pointer step still runs but does
// not aim at the slot.
engine::Vector2 ScreenOf(Vector3 world) {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(world).XY() : engine::Vector2{};
}

}  // namespace

void BattleSceneTest::SetUp() {
    EngineTest::SetUp();
    // Created here and not in StartProcess, so that Restart goes on with the same recorder and the
    // same saves.
    audio_ = std::make_shared<engine::RecordingAudioBackend>();
    disk_ = std::make_shared<engine::MemoryPrefsStore>();
    StartProcess();
}

void BattleSceneTest::StartProcess() {
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    engine::PlayerPrefs::SetStore(disk_);
    content::RegisterGameContent();
    engine::AudioSystem::SetBackend(audio_);
    // Static state does not belong to a world, so it has to be reset by hand or one case could
    // leak into the next.
    GameConfig::ResetStaticsForTests();
    SoundManager::ResetStaticsForTests();
}

// Slots run row by row, five to a row: slot 7 is row 1, column 2, and slot 14 is row 2, column 4.
// Slots must lie in 0 to 14, as the index is not checked here. A slot given twice keeps the last
// kind.
UnitSaveGrid BattleSceneTest::Board(const std::vector<std::pair<int, CharacterID>>& units) {
    UnitSaveGrid grid{};
    for (auto [slot, id] : units)
        grid[static_cast<size_t>(slot / 5)][static_cast<size_t>(slot % 5)] = UnitSave{id};
    return grid;
}

std::shared_ptr<LevelBattleDataSO> BattleSceneTest::Layout(std::vector<CharacterLevelData> players,
                                                           std::vector<CharacterLevelData> enemies) {
    auto layout = std::make_shared<LevelBattleDataSO>();
    layout->Players = std::move(players);
    layout->Enemies = std::move(enemies);
    return layout;
}

void BattleSceneTest::UseChallengeLayout(std::vector<CharacterLevelData> players,
                                         std::vector<CharacterLevelData> enemies) {
    GameConfig::Instance()->ChallengeLevels = {Layout(std::move(players), std::move(enemies))};
}

void BattleSceneTest::UseBossLayout(std::vector<CharacterLevelData> enemies) {
    auto layout = Layout({}, std::move(enemies));
    // Six entries share one layout object, so whichever boss is up has the same enemies, and a
    // change through one entry shows in all six.
    GameConfig::Instance()->BossLevels = {layout, layout, layout, layout, layout, layout};
}

// card_ and arenaPanel_ still point at objects of the old world afterwards; AddPanels has to run
// again before they are used.
void BattleSceneTest::Restart() {
    ResetWorld();
    StartProcess();
}

void BattleSceneTest::Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    Frames(2);
}

void BattleSceneTest::AddPanels() {
    auto* cardObject = engine::GameObject::Create("NewCharacterPanel");
    card_ = cardObject->AddComponent<NewCharacterPanel>();
    auto* arenaObject = engine::GameObject::Create("ArenaPanel");
    arenaPanel_ = arenaObject->AddComponent<ArenaPanel>();
    auto* fight = engine::GameObject::Create("BtnFight", arenaObject->GetTransform());
    arenaPanel_->_btnFight = fight->AddComponent<engine::Button>();
    auto* manager =
        engine::GameObject::Create("UIManager")->AddComponent<com::zelk::ui::runtime::UIManager>();
    manager->SetPanels({card_, arenaPanel_});
}

// Call this only once a board scene is loaded, since the reference needs a live instance behind
// it.
ArenaManager& BattleSceneTest::Arena() {
    ArenaManager* arena = ArenaManager::Instance();
    EXPECT_NE(arena, nullptr);
    return *arena;
}

GameManager& BattleSceneTest::Game() {
    GameManager* game = GameManager::Instance();
    EXPECT_NE(game, nullptr);
    return *game;
}

CharacterUnit* BattleSceneTest::UnitAt(int slot) {
    return Arena().UnitInSlot(slot);
}

// None stands for an empty slot as well as for a fighter without data; use UnitAt to tell them
// apart.
CharacterID BattleSceneTest::KindAt(int slot) {
    CharacterUnit* unit = UnitAt(slot);
    return unit && unit->DataSO() ? unit->DataSO()->ID : CharacterID::None;
}

Vector3 BattleSceneTest::StandPosition(int slot) {
    return Arena().Slot(slot)->GetTransform()->GetPosition() + Arena().OffsetPositionSlot();
}

bool BattleSceneTest::Glows(int slot) {
    return Arena().Slot(slot)->_objFXCanMerge->ActiveSelf();
}
bool BattleSceneTest::BorderShows(int slot) {
    return Arena().Slot(slot)->_objBoarderGreen->ActiveSelf();
}

void BattleSceneTest::DragSlot(int from, int to) {
    UiDriver::DragWorld(StandPosition(from), StandPosition(to));
}

void BattleSceneTest::DragSlotTo(int from, Vector3 world) {
    UiDriver::DragWorld(StandPosition(from), world);
}

// Leaves the pointer down, so a ReleaseAt should follow. The frame lets the game handle the press
// before the next step.
void BattleSceneTest::PressAt(int slot) {
    const engine::Vector2 p = ScreenOf(StandPosition(slot));
    engine::Input::PointerMove(p);
    engine::Input::PointerDown(p);
    Frames(1);
}

void BattleSceneTest::MoveTo(int slot) {
    engine::Input::PointerMove(ScreenOf(StandPosition(slot)));
    Frames(1);
}

void BattleSceneTest::ReleaseAt(int slot) {
    engine::Input::PointerUp(ScreenOf(StandPosition(slot)));
    Frames(1);
}

void BattleSceneTest::Frames(int n) {
    UiDriver::RunFrames(n);
}
void BattleSceneTest::Seconds(double s) {
    UiDriver::RunSeconds(s);
}

int BattleSceneTest::PlaysOf(const std::string& clip) const {
    auto plays = audio_->CallsOf(engine::AudioCall::Kind::Play);
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](auto& c) { return c.clip == clip; }));
}

}  // namespace testing_support
