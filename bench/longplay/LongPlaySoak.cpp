// The long-play soak: a scripted player plays the real game from a fresh install through many levels
// (buy, merge, fight, claim, next) and prints the process's memory, the live engine objects and the
// live tweens at levels 10, 100 and 1,000, and the save file's size at the end. Flat figures are the
// goal: a leak of objects or tweens shows as growth. Nothing is asserted.
//   merge-battle-longplay [levels] [seed]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/battle/ArenaManager.h"
#include "game/battle/BattleExtensions.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameManager.h"
#include "game/battle/UserData.h"
#include "game/content/GameContent.h"
#include "game/content/GameScene.h"
#include "game/content/GameUi.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/core/ServiceAssets.h"
#include "game/ui/ArenaPanel.h"
#include "game/ui/HomePanel.h"
#include "sdk/common/LocalSdks.h"
#include "tests/support/UiDriver.h"

using testing_support::UiDriver;

namespace {

namespace fs = std::filesystem;

// Resident memory of this process in KiB.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

CharacterID KindAt(ArenaManager& arena, int slot) {
    CharacterUnit* unit = arena.UnitInSlot(slot);
    return unit && unit->DataSO() ? unit->DataSO()->ID : CharacterID::None;
}

engine::Vector3 StandPosition(ArenaManager& arena, int slot) {
    return arena.Slot(slot)->GetTransform()->GetPosition() + arena.OffsetPositionSlot();
}

// Two slots holding the same kind below the top level, or none.
bool FindPair(ArenaManager& arena, int& from, int& to) {
    for (int a = 0; a < ArenaManager::kSlotCount; ++a)
        for (int b = a + 1; b < ArenaManager::kSlotCount; ++b) {
            const CharacterID kind = KindAt(arena, a);
            if (kind != CharacterID::None && kind == KindAt(arena, b) &&
                BattleExtensions::Index(kind) < UserData::kLastUnitIndex) {
                from = a;
                to = b;
                return true;
            }
        }
    return false;
}

bool TapIfReachable(const char* name) {
    engine::GameObject* button = UiDriver::Find(name);
    if (!UiDriver::IsReachable(button)) return false;
    UiDriver::TapAt(UiDriver::CentreOf(button));
    return true;
}

// One decision of the player on what the screen shows; false when it saw nothing to do.
bool Act(bool& boughtMelee) {
    for (const char* button : {"BtnContinue", "BtnNoThanks", "BtnTryAgain"})
        if (TapIfReachable(button)) return true;
    GameManager* game = GameManager::Instance();
    ArenaManager* arena = ArenaManager::Instance();
    HomePanel* home = com::zelk::ui::runtime::UIManager::GetPanel<HomePanel>();
    if (home && home->IsShowing() && game && game->CurrentState == LevelState::Prepare) {
        UiDriver::TapAt({540, 1000});  // the home screen's touch to play
        return true;
    }
    ArenaPanel* arenaPanel = com::zelk::ui::runtime::UIManager::GetPanel<ArenaPanel>();
    if (!arena || arena->IsStartBattle() || !arenaPanel || !arenaPanel->IsShowing()) return false;
    // The first level's guide: buy first, then merge (merging the arrivals first leaves the fight
    // button switched off).
    if (ArenaPanel::IsFirstLevelTutorial() && UiDriver::Find(GameUi::kBtnBuyMelee))
        return TapIfReachable(GameUi::kBtnBuyMelee);
    int from = 0, to = 0;
    if (FindPair(*arena, from, to)) {
        UiDriver::DragWorld(StandPosition(*arena, from), StandPosition(*arena, to));
        return true;
    }
    GameConfig* config = GameConfig::Instance();
    const int price = boughtMelee ? config->PriceNextRangeUnit() : config->PriceNextMeleeUnit();
    if (arena->CanAddUnit() && UserData::Coin() >= price &&
        TapIfReachable(boughtMelee ? GameUi::kBtnBuyRanged : GameUi::kBtnBuyMelee)) {
        boughtMelee = !boughtMelee;
        return true;
    }
    return TapIfReachable(GameUi::kBtnFight);
}

void PrintFigures(int level, const fs::path& store) {
    std::printf(
        "level %5d: resident memory %7ld KiB, live objects %5zu, live tweens %4zu, save file %ld bytes\n",
        level, ResidentKiB(), engine::World::Current().Objects().size(), engine::Tweens::ActiveCount(),
        static_cast<long>(fs::exists(store) ? fs::file_size(store) : 0));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 1000;
    const auto seed = static_cast<uint32_t>(argc > 2 ? std::atoi(argv[2]) : 24);
    engine::Log::SetConsoleEnabled(false);
    engine::Random::InitState(seed);
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    content::RegisterGameContent();
    Zelk::Service::ServiceAssets::Register();

    const fs::path dataDir =
        fs::temp_directory_path() / ("merge-battle-longplay-" + std::to_string(getpid()));
    fs::create_directories(dataDir);
    const fs::path store = engine::DataDirectory::PrefsFile(dataDir);
    engine::PlayerPrefs::SetStore(engine::SqlitePrefsStore::Open(store.string()));
    sdk::LocalSdks::Install(dataDir);
    engine::SceneManager::LoadScene(GameScene::kName);
    UiDriver::RunFrames(2);

    std::printf("long-play soak: %d levels, seed %u\n", levels, seed);
    PrintFigures(UserData::CurrentLevel(), store);
    bool boughtMelee = false;
    long frames = 0;
    int idleFrames = 0;
    int lastLevel = UserData::CurrentLevel();
    while (UserData::CurrentLevel() <= levels) {
        if (Act(boughtMelee)) {
            idleFrames = 0;
        } else {
            UiDriver::RunFrames(6);
            // Nothing the script knows for a minute: a screen it has no move for, reported and left.
            if ((idleFrames += 6) > 3600) {
                std::printf("stuck at level %d after %ld frames: no known move for 60 s\n",
                            UserData::CurrentLevel(), frames);
                break;
            }
        }
        frames = engine::Time::FrameCount();
        const int level = UserData::CurrentLevel();
        if (level != lastLevel && (level == 10 || level == 100 || level == 1000 || level == levels))
            PrintFigures(level, store);
        lastLevel = level;
    }
    engine::PlayerPrefs::Save();
    std::printf("played to level %d in %ld frames (%.0f minutes of play)\n", UserData::CurrentLevel(), frames,
                static_cast<double>(frames) / 3600.0);
    PrintFigures(UserData::CurrentLevel(), store);
    engine::World::Reset();
    engine::PlayerPrefs::SetStore(nullptr);
    fs::remove_all(dataDir);
    return 0;
}
