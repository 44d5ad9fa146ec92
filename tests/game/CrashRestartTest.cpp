// Progress across a crash: the game runs on the real preferences store, is "killed" (the store is
// dropped without being closed and nothing more reaches it, as with kill -9) and starts again on the
// same file. Every restart must show exactly the progress and coins the player had earned.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/battle/PendingWinCoins.h"
#include "game/battle/UserData.h"
#include "game/content/BoardScene.h"
#include "game/content/GameScene.h"
#include "game/content/GameUi.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/HomePanel.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/UiDriver.h"

using testing_support::UiDriver;
using CID = CharacterID;

namespace {

// The file store, cut off after a number of writes: from then on nothing reaches the file, as when
// the process was killed right after that write. Reads still answer, from what was committed.
class CutOffStore : public engine::PrefsStore {
public:
    explicit CutOffStore(std::shared_ptr<engine::PrefsStore> file) : file_(std::move(file)) {}

    // -1: never cut off.
    int writesLeft = -1;
    int writes = 0;

    std::optional<int> FindInt(const std::string& key) const override { return file_->FindInt(key); }
    std::optional<std::string> FindString(const std::string& key) const override {
        return file_->FindString(key);
    }
    void SetInt(const std::string& key, int value) override {
        if (Admit()) file_->SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        if (Admit()) file_->SetString(key, value);
    }
    bool HasKey(const std::string& key) const override { return file_->HasKey(key); }
    void DeleteKey(const std::string& key) override {
        if (Admit()) file_->DeleteKey(key);
    }
    void DeleteAll() override {
        if (Admit()) file_->DeleteAll();
    }

private:
    bool Admit() {
        ++writes;
        if (writesLeft == 0) return false;
        if (writesLeft > 0) --writesLeft;
        return true;
    }
    std::shared_ptr<engine::PrefsStore> file_;
};

// Normal level 4 with two M6 on the board: a sure win that pays 200 + 300 x 3.
constexpr int kLevel = 4;
constexpr int kStartCoins = 200;
constexpr int kWinCoins = 200 + 300 * (kLevel - 1);

class CrashRestartTest : public flow_test::FlowSceneTest {
protected:
    void SetUp() override {
        FlowSceneTest::SetUp();
        OpenStore();
    }
    void TearDown() override {
        FlowSceneTest::TearDown();
        engine::PlayerPrefs::UseMemoryStore();
        // Only now, after the test, do the killed runs' connections close.
        killed_.clear();
    }

    std::string File() const {
        return (dir_.Path() / ("prefs-" + std::to_string(install_) + ".db")).string();
    }
    // A fresh install on a new file; the earlier runs' connections stay open, as killed ones would.
    void Reinstall() {
        engine::PlayerPrefs::SetStore(std::make_shared<engine::MemoryPrefsStore>());
        Restart();
        ++install_;
        OpenStore();
        StartRun();
    }
    void OpenStore() {
        std::shared_ptr<engine::PrefsStore> file = engine::SqlitePrefsStore::Open(File());
        killed_.push_back(file);
        store_ = std::make_shared<CutOffStore>(file);
        engine::PlayerPrefs::SetStore(store_);
    }
    // The process dies: its store is never closed and what its objects would still write on the way
    // down goes nowhere. Then a new run opens the same file and loads the scene "Game".
    void KillAndRestart() {
        engine::PlayerPrefs::SetStore(std::make_shared<engine::MemoryPrefsStore>());
        Restart();
        OpenStore();
        StartRun();
        Load(GameScene::kName);
    }

    // The home screen's touch, the run, the arena and the fight, to the win. With cutAfter set, the
    // store takes only that many more writes from the tap on the fight button.
    void WinLevel(int cutAfter = -1) {
        UserData::SetCurrentLevel(kLevel);
        UserData::SaveMatrixUnitData(Board({{5, CID::M6}, {6, CID::M6}}));
        Load(GameScene::kName);
        Game().StartPlay();
        UiDriver::RunFrames(1);
        Game().PrepareArena();
        UiDriver::RunSeconds(0.6);
        store_->writes = 0;
        store_->writesLeft = cutAfter;
        ASSERT_TRUE(UiDriver::Tap(GameUi::kBtnFight));
        ASSERT_TRUE(RunUntil(LevelState::Complete));
    }
    // From the win to the home screen of the next level, by the plain claim.
    void TakeThePlainClaim() {
        UiDriver::RunSeconds(3.1);
        ASSERT_TRUE(Showing<CompletePanel>());
        UiDriver::RunSeconds(3.1);
        ASSERT_TRUE(UiDriver::Tap("BtnNoThanks"));
        UiDriver::RunSeconds(4);
    }

    test::TempDirectory dir_;
    int install_ = 0;
    std::shared_ptr<CutOffStore> store_;
    std::vector<std::shared_ptr<engine::PrefsStore>> killed_;
};

TEST_F(CrashRestartTest, AMergeIsKeptWithItsUnlock) {
    UseBossLayout({{CID::M1, 2, 0}});
    UserData::SetCurrentLevel(6);
    UserData::SaveMatrixUnitData(Board({{0, CID::M2}, {1, CID::M2}, {2, CID::M1}}));
    Load(BoardScene::kBoss);
    UiDriver::DragWorld(StandPosition(0), StandPosition(1));
    ASSERT_EQ(KindAt(1), CID::M3);
    ASSERT_EQ(UserData::MeleeUnitUnlockLastest(), 2);

    KillAndRestart();
    // The next level's board is the merged one: the two sources do not come back.
    EXPECT_EQ(UserData::MeleeUnitUnlockLastest(), 2);
    EXPECT_FALSE(UserData::IsFirstMergeUnit());
    EXPECT_EQ(FightersOnBoard(), 2);
    EXPECT_EQ(KindAt(0), CID::None);
    EXPECT_EQ(KindAt(1), CID::M3);
    EXPECT_EQ(KindAt(2), CID::M1);
}

TEST_F(CrashRestartTest, AWinKilledBeforeItsScreenPaidIsPaidOnceOnTheNextStart) {
    struct Case {
        const char* name;
        double secondsAfterWin;
        bool screenShown;
    };
    for (const Case c :
         {Case{"killed during the 3 s wait", 1.0, false}, Case{"killed on the win screen", 4.0, true}}) {
        SCOPED_TRACE(c.name);
        Reinstall();
        WinLevel();
        UiDriver::RunSeconds(c.secondsAfterWin);
        ASSERT_EQ(Showing<CompletePanel>(), c.screenShown);
        ASSERT_EQ(UserData::Coin(), kStartCoins) << "the win screen pays; nothing is paid before it";

        KillAndRestart();
        EXPECT_EQ(UserData::CurrentLevel(), kLevel + 1);
        EXPECT_EQ(UserData::Coin(), kStartCoins + kWinCoins);
        EXPECT_FALSE(PendingWinCoins::Find().has_value());
        EXPECT_TRUE(Showing<HomePanel>());
        EXPECT_FALSE(Showing<CompletePanel>());
        EXPECT_EQ(Game().CurrentLevelController()->GetGameObject()->GetName(), "Level_05");

        // A second start pays nothing more.
        KillAndRestart();
        EXPECT_EQ(UserData::Coin(), kStartCoins + kWinCoins);
        EXPECT_EQ(UserData::CurrentLevel(), kLevel + 1);
    }
}

TEST_F(CrashRestartTest, AChallengeWinKilledOnItsScreenIsPaidWithTheRaisedLadder) {
    UserData::SetCurrentLevelChallenge(3);
    UseChallengeLayout({{CID::M1, 0, 0}, {CID::M1, 1, 0}, {CID::M1, 2, 0}}, {{CID::M1, 2, 0}});
    Load(BoardScene::kChallenge);
    UiDriver::DragWorld(StandPosition(0), StandPosition(2));
    ASSERT_TRUE(RunUntil(LevelState::Complete));
    UiDriver::RunSeconds(3.1);
    ASSERT_TRUE(Showing<CompletePanel>());

    KillAndRestart();
    EXPECT_EQ(UserData::CurrentLevelChallenge(), 4);
    EXPECT_EQ(UserData::Coin(), kStartCoins + 6000 + 900 * 2);
    EXPECT_FALSE(PendingWinCoins::Find().has_value());
}

TEST_F(CrashRestartTest, AWinPaidOnItsScreenIsNotPaidAgain) {
    WinLevel();
    TakeThePlainClaim();
    ASSERT_TRUE(Showing<HomePanel>());
    ASSERT_EQ(UserData::Coin(), kStartCoins + kWinCoins);
    KillAndRestart();
    EXPECT_EQ(UserData::Coin(), kStartCoins + kWinCoins);
    EXPECT_EQ(UserData::CurrentLevel(), kLevel + 1);
}

// A kill after every single write from the tap on the fight button to the next level's home screen:
// the restart has either the win with its coins, once, or neither.
TEST_F(CrashRestartTest, AKillAfterAnyWriteOfAWinKeepsTheLevelAndItsCoinsTogether) {
    WinLevel();
    TakeThePlainClaim();
    ASSERT_EQ(UserData::Coin(), kStartCoins + kWinCoins);
    const int total = store_->writes;
    ASSERT_GT(total, 3);

    for (int cut = 0; cut <= total; ++cut) {
        SCOPED_TRACE("killed after write " + std::to_string(cut) + " of " + std::to_string(total));
        Reinstall();
        WinLevel(cut);
        if (HasFatalFailure()) return;
        TakeThePlainClaim();
        if (HasFatalFailure()) return;

        KillAndRestart();
        const int level = UserData::CurrentLevel();
        if (level == kLevel + 1)
            EXPECT_EQ(UserData::Coin(), kStartCoins + kWinCoins);
        else
            EXPECT_EQ(UserData::Coin(), kStartCoins) << "level " << level;
        EXPECT_FALSE(PendingWinCoins::Find().has_value());
    }
}

}  // namespace
