// A challenge's board, merged by drawing a line through neighbouring fighters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/UserData.h"
#include "game/content/BoardScene.h"
#include "tests/game/BattleSceneTest.h"

namespace {

using CID = CharacterID;

class ChallengeLineTest : public testing_support::BattleSceneTest {
protected:
    // Fighters of mixed kinds in every slot listed, and one enemy far back.
    void LoadChallenge(const std::vector<int>& slots) {
        std::vector<CharacterLevelData> players;
        for (size_t i = 0; i < slots.size(); ++i)
            players.push_back({i % 2 ? CID::R1 : CID::M1, slots[i] % 5, slots[i] / 5});
        UseChallengeLayout(players, {{CID::M1, 2, 2}});
        Load(BoardScene::kChallenge);
        AddPanels();
    }
    static std::vector<int> Path() {
        std::vector<int> out;
        for (auto& slot : Arena().LinePoints()) out.push_back(slot->RowID * 5 + slot->ColID);
        return out;
    }
    static void Draw(const std::vector<int>& slots) {
        PressAt(slots.front());
        for (size_t i = 1; i < slots.size(); ++i) MoveTo(slots[i]);
    }
};

TEST_F(ChallengeLineTest, TheLayoutFillsBothSidesAndTheSavedBoardIsNotRead) {
    UserData::SaveMatrixUnitData(Board({{14, CID::M9}}));
    LoadChallenge({0, 1});
    EXPECT_EQ(Game().Mode, ModeBattle::Challenge);
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
    EXPECT_EQ(KindAt(0), CID::M1);
    EXPECT_EQ(KindAt(1), CID::R1);
    EXPECT_EQ(UnitAt(14), nullptr);
    EXPECT_EQ(Arena().Bots().size(), 1u);
    EXPECT_FALSE(Glows(0));
    // The first challenge level shows its hint until the pointer goes down.
    EXPECT_TRUE(Arena()._objTutorialChallenge->ActiveSelf());
    PressAt(0);
    EXPECT_FALSE(Arena()._objTutorialChallenge->ActiveSelf());
}

TEST_F(ChallengeLineTest, APathDrawnBackOverItselfIsCut) {
    LoadChallenge({0, 1, 2, 3});
    Draw({0, 1, 2});
    EXPECT_EQ(Path(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Arena()._lineDraw->GetPositionCount(), 3);
    MoveTo(1);
    EXPECT_EQ(Path(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Arena()._lineDraw->GetPositionCount(), 2);
    EXPECT_TRUE(Arena()._lineDraw->IsVisible());
    // Staying on the last slot changes nothing.
    MoveTo(1);
    EXPECT_EQ(Path(), (std::vector<int>{0, 1}));
}

TEST_F(ChallengeLineTest, OnlyOrthogonalNeighboursJoinThePath) {
    struct Case {
        int to;
        bool joins;
    };
    const std::vector<Case> cases = {{1, true}, {5, true}, {6, false}, {2, false}, {10, false}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Restart();
        LoadChallenge({0, 1, 2, 4, 5, 6, 10});
        Draw({0, c.to});
        EXPECT_EQ(Path(), c.joins ? (std::vector<int>{0, c.to}) : (std::vector<int>{0}));
    }
}

TEST_F(ChallengeLineTest, EmptySlotsDoNotJoinAndASingleFighterMergesNothing) {
    LoadChallenge({0, 2});
    Draw({0, 1, 2});
    EXPECT_EQ(Path(), (std::vector<int>{0}));
    ReleaseAt(2);
    EXPECT_FALSE(Arena().IsDoneMerge());
    EXPECT_TRUE(Path().empty());
    EXPECT_FALSE(Arena()._lineDraw->GetGameObject()->ActiveSelf());
    Seconds(1.0);
    EXPECT_EQ(KindAt(0), CID::M1);
    EXPECT_FALSE(Arena().IsStartBattle());
}

TEST_F(ChallengeLineTest, ReleasingAPathOfFiveTurnsTheCentreIntoM5AndStartsTheFight) {
    LoadChallenge({0, 1, 2, 3, 4, 9});
    const std::string saved = UnitSaveGridToJson(UserData::LoadMatrixUnitData());
    CharacterUnit* outsider = UnitAt(9);
    Draw({0, 1, 2, 3, 4});
    ReleaseAt(4);
    EXPECT_TRUE(Arena().IsDoneMerge());
    EXPECT_FALSE(Arena()._lineDraw->GetGameObject()->ActiveSelf());
    // The merged-away fighters leave their slots at once.
    for (int slot : {0, 1, 3, 4}) EXPECT_EQ(UnitAt(slot), nullptr) << slot;

    Seconds(0.45);
    EXPECT_FALSE(Arena().IsStartBattle());
    Seconds(0.1);
    EXPECT_EQ(KindAt(2), CID::M5);
    EXPECT_TRUE(Arena().IsStartBattle());
    EXPECT_TRUE(UnitAt(2)->IsInBattle());
    EXPECT_TRUE(outsider->IsInBattle());
    // Made in the frame the fight started, the merged fighter still shows its bar once it starts.
    Frames(2);
    EXPECT_TRUE(UnitAt(2)->HealthBar->GetGameObject()->ActiveSelf());
    // The board of normal levels and boss fights is neither read nor written by a challenge.
    EXPECT_EQ(UnitSaveGridToJson(UserData::LoadMatrixUnitData()), saved);
}

TEST_F(ChallengeLineTest, ALongPathStopsAtM10AndTheCentreIsTheUpperMiddle) {
    struct Case {
        std::vector<int> path;
        int centre;
        CID kind;
    };
    const std::vector<Case> cases = {
        {{0, 1}, 1, CID::M2},
        {{0, 1, 2, 3}, 2, CID::M4},
        {{0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10, 11}, 8, CID::M10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.size());
        Restart();
        LoadChallenge({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        Draw(c.path);
        ReleaseAt(c.path.back());
        Seconds(0.6);
        EXPECT_EQ(KindAt(c.centre), c.kind);
        for (int slot : c.path) {
            if (slot != c.centre) {
                EXPECT_EQ(UnitAt(slot), nullptr) << slot;
            }
        }
    }
}

TEST_F(ChallengeLineTest, MergedAwayFightersNeverJoinTheFightWhenTheGameClockIsSlow) {
    LoadChallenge({0, 1, 2});
    engine::Time::SetTimeScale(0.25f);
    Draw({0, 1, 2});
    engine::Ref<CharacterUnit> first = UnitAt(0);
    engine::Ref<CharacterUnit> last = UnitAt(2);
    ReleaseAt(2);
    // The centre is replaced on real time; the others are still on their way on game time.
    Seconds(0.6);
    ASSERT_TRUE(Arena().IsStartBattle());
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsInBattle());
    EXPECT_FALSE(last->IsInBattle());
    EXPECT_EQ(KindAt(1), CID::M3);
    EXPECT_TRUE(UnitAt(1)->IsInBattle());
    Seconds(2.0);
    EXPECT_FALSE(first);
    EXPECT_FALSE(last);
}

TEST_F(ChallengeLineTest, ALineMergesLateWorkDiesWithTheBoard) {
    LoadChallenge({0, 1, 2});
    Draw({0, 1, 2});
    ReleaseAt(2);
    engine::Destroy(Arena().GetGameObject());
    Seconds(1.0);
    EXPECT_EQ(ArenaManager::Instance(), nullptr);
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
    // Had the centre's replacement run, it would stand at the root of the scene.
    for (auto& o : engine::World::Current().Objects()) {
        if (o && o->IsAlive()) {
            EXPECT_EQ(o->GetComponent<CharacterUnit>(), nullptr) << o->GetName();
        }
    }
}

}  // namespace
