// The level flow of the three modes, played from the board to the result screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/CharacterUnit.h"
#include "game/battle/GameConfig.h"
#include "game/battle/UserData.h"
#include "game/content/BoardScene.h"
#include "game/content/GameScene.h"
#include "game/content/GameUi.h"
#include "game/runner/Player.h"
#include "game/runner/managers/CrowdManager.h"
#include "game/ui/ArenaPanel.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/GamePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LosePanel.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

using testing_support::UiDriver;
using CID = CharacterID;
using Strings = std::vector<std::string>;

namespace {

// Each test stores its progress and board, loads a scene and then drives the flow through Game()
// and taps. The results are read back from the analytics events, the stored progress and the
// screens on show.
class LevelFlowTest : public flow_test::FlowSceneTest {
protected:
    // A boss fight against one fighter of that kind, with the saved board given.
    void LoadBoss(int boss, CID enemy, const std::vector<std::pair<int, CID>>& board) {
        // Bosses open past level 5.
        if (UserData::CurrentLevel() < 6) UserData::SetCurrentLevel(6);
        // Boss, layout and saved board must all be in place before Load, which sets up the fight
        // from them. The level is only ever raised above, so a test that has already chosen a
        // higher one, such as 10, keeps it.
        UserData::SetCurrentBoss(boss);
        UseBossLayout({{enemy, 2, 0}});
        UserData::SaveMatrixUnitData(Board(board));
        Load(BoardScene::kBoss);
    }
    // The arena screen has faded in; its fight button takes the tap.
    void Fight() {
        // The tap needs the screen's fade to be over, so half a second passes first. A missed tap
        // ends this helper only, not the test that called it.
        UiDriver::RunSeconds(0.5);
        ASSERT_TRUE(UiDriver::Tap(GameUi::kBtnFight));
    }
};

TEST_F(LevelFlowTest, AChallengeWonByALineMergePaysTheLadderRewardAndRaisesIt) {
    UserData::SetCurrentLevelChallenge(3);
    // Three M1 stand in a line on the player's side against a single M1.
    UseChallengeLayout({{CID::M1, 0, 0}, {CID::M1, 1, 0}, {CID::M1, 2, 0}}, {{CID::M1, 2, 0}});
    Load(BoardScene::kChallenge);
    // A challenge is in play as soon as it loads. It has no track, so IsRunning stays false and
    // nobody calls StartPlay.
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
    EXPECT_FALSE(Game().IsRunning);
    EXPECT_FALSE(Showing<ArenaPanel>()) << "a challenge has no arena screen";
    EXPECT_TRUE(Showing<GamePanel>());
    EXPECT_EQ(Events(), (Strings{"level_start_Challenge 3"}));

    // Dragging from the first stand to the third takes in the whole line and merges it. The merge
    // also starts the fight, as no fight button is tapped here.
    UiDriver::DragWorld(StandPosition(0), StandPosition(2));
    EXPECT_TRUE(Arena()->IsDoneMerge());
    ASSERT_TRUE(RunUntil(LevelState::Complete));
    EXPECT_EQ(Events(), (Strings{"level_start_Challenge 3", "level_completed_Challenge 3"}));
    EXPECT_EQ(UserData::CurrentLevelChallenge(), 4);
    EXPECT_EQ(Plays("sfxBattleWin"), 1);

    // Later reports of the same fight change nothing.
    Game().OnLevelFail(false);
    // Had this second report counted, the stored challenge would have become 5. A finished fight
    // has to ignore both a late loss and a late win.
    Game().OnLevelComplete(ModeBattle::Challenge, nullptr);
    EXPECT_EQ(Game().CurrentState, LevelState::Complete);
    EXPECT_EQ(UserData::CurrentLevelChallenge(), 4);

    // The complete screen comes 3 s after the win: not yet at 2.9 s, there at 3.1 s.
    UiDriver::RunSeconds(2.9);
    EXPECT_FALSE(Showing<CompletePanel>());
    UiDriver::RunSeconds(0.2);
    ASSERT_TRUE(Showing<CompletePanel>());
    // The reward belongs to the challenge just played, 3, which gives two steps of 900 and 7800 in
    // all. Working it out from the stored number, by now 4, would give 8700.
    EXPECT_EQ(Panel<CompletePanel>()->CoinWin(), 6000 + 900 * 2);
    UiDriver::RunSeconds(0.7);
    EXPECT_FALSE(Showing<GamePanel>());
    // Neither the late reports nor the result screen may have logged anything more.
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(LevelFlowTest, ABossWinPaysItsRewardWithoutMovingTheBossOn) {
    // Two M5 against one M1 make the win certain, so the test is about the flow and not the
    // balance of the fight.
    LoadBoss(2, CID::M1, {{0, CID::M5}, {1, CID::M5}});
    EXPECT_TRUE(Showing<ArenaPanel>());
    EXPECT_EQ(CameraFollow::Instance()->CurrentState(), CameraFollowState::Arena);
    EXPECT_EQ(Events(), (Strings{"level_start_Boss 2"}));

    Fight();
    EXPECT_EQ(Plays("sfxFight"), 1);
    UiDriver::RunSeconds(0.7);
    EXPECT_FALSE(Showing<ArenaPanel>()) << "the fight button hides the arena screen";
    ASSERT_TRUE(RunUntil(LevelState::Complete));
    EXPECT_EQ(Events(), (Strings{"level_start_Boss 2", "level_completed_Boss 2"}));
    // A win in the other two modes raises the stored number, but the chosen boss stays where it
    // was.
    EXPECT_EQ(UserData::CurrentBoss(), 2);

    // The complete screen waits on real time: a stopped game clock does not hold it back.
    engine::Time::SetTimeScale(0);
    UiDriver::RunSeconds(3.05);
    ASSERT_TRUE(Showing<CompletePanel>());
    // The reward table is indexed by the boss number itself, with no offset, since bosses count
    // from 0.
    EXPECT_EQ(Panel<CompletePanel>()->CoinWin(), GameConfig::Instance()->CoinWinBosses[2]);
    // The time scale is global, so it is set back before the test ends.
    engine::Time::SetTimeScale(1);
}

// The wait for the complete screen belongs to the level flow of its scene.
TEST_F(LevelFlowTest, TheCompleteScreenOfALeftSceneNeverComes) {
    LoadBoss(1, CID::M1, {{0, CID::M5}});
    Fight();
    ASSERT_TRUE(RunUntil(LevelState::Complete));
    // The new scene is loaded inside the 3 s wait, and the 4 s that follow run past the moment
    // when the screen would have come.
    Load(GameScene::kName);
    UiDriver::RunSeconds(4);
    EXPECT_FALSE(Showing<CompletePanel>());
    EXPECT_TRUE(Showing<HomePanel>());
}

TEST_F(LevelFlowTest, ALostBossFightShowsTheLoseScreenWhenTheInterstitialIsOver) {
    UserData::SetCurrentLevel(10);  // past the end-of-level interstitial's start level
    // The scripted ad now keeps its callback until Answer is called, which lets the test look at
    // the time in between.
    ads_->answerLate = true;
    // One M1 against an M8 makes the loss certain.
    LoadBoss(0, CID::M8, {{0, CID::M1}});
    Fight();
    ASSERT_TRUE(RunUntil(LevelState::Fail));
    EXPECT_EQ(Events(), (Strings{"level_start_Boss 0", "level_failed_Boss 0"}));
    EXPECT_EQ(ads_->Shows("interstitial"), 1);
    // The last journal entry also shows which placement the ad was asked for.
    EXPECT_EQ(services_test::ScriptedMediation::journal.back(), "ads:interstitial:lost_level");

    UiDriver::RunSeconds(5);
    EXPECT_FALSE(Showing<LosePanel>()) << "only the interstitial's end moves on";
    EXPECT_TRUE(Showing<GamePanel>());
    // The ad is answered with false: its end is what counts, so the lose screen must come whatever
    // the result.
    ads_->Answer(false);
    UiDriver::RunSeconds(0.7);
    EXPECT_TRUE(Showing<LosePanel>());
    EXPECT_FALSE(Showing<GamePanel>());
    EXPECT_FALSE(Showing<CompletePanel>());
}

TEST_F(LevelFlowTest, ANormalLevelTakesItsAlliesToTheBoardIsWonAndTheNextLevelLoads) {
    UserData::SetCurrentLevel(4);
    // The saved fighters sit in slots 5 and 6, clear of the slots counted from 0 that the arriving
    // allies will take.
    UserData::SaveMatrixUnitData(Board({{5, CID::M6}, {6, CID::M6}}));
    Load(GameScene::kName);
    EXPECT_TRUE(Showing<HomePanel>());
    EXPECT_FALSE(Showing<GamePanel>());
    ASSERT_NE(Game().CurrentLevelController(), nullptr);
    EXPECT_EQ(Game().CurrentLevelController()->GetGameObject()->GetName(), "Level_04");
    EXPECT_EQ(Game().CurrentState, LevelState::Prepare);
    EXPECT_EQ(CameraFollow::Instance()->CurrentState(), CameraFollowState::Home);
    ASSERT_NE(Arena(), nullptr);
    EXPECT_EQ(FightersOnBoard(), 2) << "the saved board fills the level's board behind the home screen";

    // What the home screen's touch does; a second touch while it hides changes nothing.
    Game().StartPlay();
    Game().StartPlay();
    // Two touches, one event: StartPlay acts only on the first.
    EXPECT_EQ(Events(), (Strings{"level_start_Normal 4"}));
    EXPECT_TRUE(Game().IsRunning);
    EXPECT_EQ(CameraFollow::Instance()->CurrentState(), CameraFollowState::Running);

    // The track's end prepares the arena; a second trigger adds nobody.
    UiDriver::RunFrames(1);
    Game().PrepareArena();
    EXPECT_EQ(CameraFollow::Instance()->CurrentState(), CameraFollowState::Arena);
    // The run is over but the level is still in play. IsRunning tells the track from the arena,
    // while CurrentState stays at Playing across both.
    EXPECT_FALSE(Game().IsRunning);
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
    UiDriver::RunSeconds(0.6);
    EXPECT_FALSE(Showing<HomePanel>());
    EXPECT_TRUE(Showing<ArenaPanel>());
    // The two saved fighters stay and the allies come on top of them, exactly once.
    EXPECT_EQ(FightersOnBoard(), 2 + GameScene::kStartingAllies);
    for (int slot = 0; slot < GameScene::kStartingAllies; ++slot) {
        EXPECT_EQ(KindAt(slot), CID::M1);
        EXPECT_EQ(Arena()->UnitInSlot(slot)->GetTransform()->GetPosition(), StandPosition(slot));
    }
    // Slot 0 of the board is cell [0][0] of the saved matrix. The arrivals must be stored before
    // the fight, since the next level is filled from that save.
    ASSERT_TRUE(UserData::LoadMatrixUnitData()[0][0].has_value());
    EXPECT_EQ(UserData::LoadMatrixUnitData()[0][0]->ID, CID::M1) << "the arrivals are saved";

    ASSERT_TRUE(UiDriver::Tap(GameUi::kBtnFight));
    ASSERT_TRUE(RunUntil(LevelState::Complete));
    EXPECT_EQ(Events(), (Strings{"level_start_Normal 4", "level_completed_Normal 4"}));
    EXPECT_EQ(UserData::CurrentLevel(), 5);
    UiDriver::RunSeconds(3.1);
    ASSERT_TRUE(Showing<CompletePanel>());
    // The reward counts from the level just won, 4, so three steps of 300 on top of 200 make 1100.
    // The stored level is already 5 and would give 1400.
    EXPECT_EQ(Panel<CompletePanel>()->CoinWin(), 200 + 300 * 3);

    // What the complete screen does once its coins have flown.
    Game().LoadLevel();
    // LoadLevel swaps the level inside the running scene, with no scene load, and picks it by the
    // raised stored level.
    EXPECT_EQ(Game().CurrentLevelController()->GetGameObject()->GetName(), "Level_05");
    EXPECT_EQ(Game().CurrentState, LevelState::Prepare);
    EXPECT_EQ(CameraFollow::Instance()->CurrentState(), CameraFollowState::Home);
    UiDriver::RunFrames(2);
    // Losses in the fight do not carry over: the board comes back from the save, so the count is
    // the same as before the fight.
    EXPECT_EQ(FightersOnBoard(), 2 + GameScene::kStartingAllies) << "the board saved at the fight's start";
}

TEST_F(LevelFlowTest, NormalLevelsRepeatInACycleAfterTheLastTemplate) {
    const int templates = static_cast<int>(GameConfig::Instance()->Levels.size());
    // The expected names below hold only for twenty templates, so the count is checked first.
    ASSERT_EQ(templates, 20);
    struct Case {
        int level;
        const char* object;
    };
    // The template number is (level - 1) % 20 + 1. Level 21 gives 20 % 20 + 1 = 1 and level 45
    // gives 44 % 20 + 1 = 5. Level 20 is the edge where a plain remainder would give 0.
    for (const Case c :
         {Case{1, "Level_01"}, Case{20, "Level_20"}, Case{21, "Level_01"}, Case{45, "Level_05"}}) {
        UserData::SetCurrentLevel(c.level);
        Load(GameScene::kName);
        ASSERT_NE(Game().CurrentLevelController(), nullptr) << c.level;
        EXPECT_EQ(Game().CurrentLevelController()->GetGameObject()->GetName(), c.object) << c.level;
    }
}

TEST_F(LevelFlowTest, NormalLossesNameTheirStage) {
    struct Case {
        bool runStage;
        const char* extra;
    };
    for (const Case c :
         {Case{true, "level_failed_run_stage 7"}, Case{false, "level_failed_battle_stage 7"}}) {
        // Both rounds share one recorder, so the events of the first are dropped before the
        // second.
        analytics_->ClearEvents();
        UserData::SetCurrentLevel(7);
        Load(GameScene::kName);
        Game().StartPlay();
        // The run-stage loss is reported in the same frame as the start, while the battle-stage
        // one lets frames pass first. The flag passed to OnLevelFail names the stage in the event.
        if (!c.runStage) UiDriver::RunFrames(2);
        Game().OnLevelFail(c.runStage);
        // The repeated report must add nothing: the list below holds one start, one general
        // failure and one stage event, in that order.
        Game().OnLevelFail(c.runStage);
        EXPECT_EQ(Events(), (Strings{"level_start_Normal 7", "level_failed_Normal 7", c.extra}));
        EXPECT_EQ(Game().CurrentState, LevelState::Fail);
        EXPECT_FALSE(Game().IsRunning);
        EXPECT_EQ(Game()._player->CanGoForward(), 1) << "only the run sound stops";
        // No late ad answer is scripted here, so the lose screen is up after two frames.
        UiDriver::RunFrames(2);
        EXPECT_TRUE(Showing<LosePanel>());
        if (c.runStage) {
            // A lost run brings nobody to the arena.
            Game().PrepareArena();
            UiDriver::RunSeconds(0.5);
            EXPECT_FALSE(Showing<ArenaPanel>());
            EXPECT_EQ(FightersOnBoard(), 0);
        }
    }
}

// An arena is prepared only for a level in play: before the start nothing happens.
TEST_F(LevelFlowTest, NoArenaBeforeTheLevelStarts) {
    UserData::SetCurrentLevel(3);
    Load(GameScene::kName);
    // The level is still at Prepare, so the call has to be refused. No allies arrive, the camera
    // stays at home and no start is logged.
    Game().PrepareArena();
    UiDriver::RunSeconds(0.5);
    EXPECT_EQ(FightersOnBoard(), 0);
    EXPECT_FALSE(Showing<ArenaPanel>());
    EXPECT_EQ(CameraFollow::Instance()->CurrentState(), CameraFollowState::Home);
    EXPECT_TRUE(Events().empty());
}

}  // namespace

namespace {

TEST_F(LevelFlowTest, TheCrowdStandsOnTheHomeScreenButNotAmongTheFightersOnTheBoard) {
    UserData::SetCurrentLevel(2);
    Load(GameScene::kName);
    ASSERT_TRUE(Game()._player);
    auto* crowd = Game()._player->GetComponent<Runner::Managers::CrowdManager>();
    ASSERT_NE(crowd, nullptr);
    // This raw pointer is used again after LoadLevel below, which works only while the same player
    // and crowd root are kept across the reload.
    engine::GameObject* members = crowd->instantiateRoot->GetGameObject();
    UiDriver::RunFrames(2);
    EXPECT_TRUE(members->ActiveInHierarchy()) << "home screen";
    // Checked again after the reload, where the crowd must be back at one member and not added to
    // the old one.
    EXPECT_EQ(crowd->ShownCount(), 1);

    // The runner stands at the origin, the gap between the sides, once the crowd is handed over.
    Game().StartPlay();
    UiDriver::RunFrames(1);
    Game().PrepareArena();
    UiDriver::RunFrames(1);
    ASSERT_EQ(CameraFollow::Instance()->CurrentState(), CameraFollowState::Arena);
    EXPECT_EQ(Game()._player->GetTransform()->GetPosition(), (engine::Vector3{0, 0, 0}));
    // The check looks at the whole hierarchy, so it holds whether the members' root itself or one
    // of its parents was switched off.
    EXPECT_FALSE(members->ActiveInHierarchy()) << "arena";

    // Loaded again behind the home screen, the level shows its crowd again.
    Game().LoadLevel();
    UiDriver::RunFrames(2);
    EXPECT_EQ(Game().CurrentState, LevelState::Prepare);
    EXPECT_TRUE(members->ActiveInHierarchy()) << "home screen again";
    EXPECT_EQ(crowd->ShownCount(), 1);
}

}  // namespace
