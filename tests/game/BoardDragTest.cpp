// The board of a boss fight, played by dragging fighters through the main camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/UserData.h"
#include "game/content/BoardScene.h"
#include "tests/game/BattleSceneTest.h"

using engine::Vector3;

namespace {

using CID = CharacterID;

class BoardDragTest : public testing_support::BattleSceneTest {
protected:
    // The enemy layout and the saved board come before the load because the board fills itself
    // from them while Load runs its two frames. The panels come after it, so that they belong to
    // the loaded scene.
    void LoadBoss(const std::vector<std::pair<int, CharacterID>>& units) {
        UseBossLayout({{CID::M1, 0, 0}});
        UserData::SaveMatrixUnitData(Board(units));
        Load(BoardScene::kBoss);
        AddPanels();
    }
};

TEST_F(BoardDragTest, TheSavedBoardFillsTheSlotsAndEqualKindsGlow) {
    LoadBoss({{0, CID::M3}, {1, CID::M3}, {7, CID::R2}});
    EXPECT_EQ(Game().Mode, ModeBattle::Boss);
    EXPECT_EQ(Game().CurrentState, LevelState::Playing);
    EXPECT_EQ(KindAt(0), CID::M3);
    EXPECT_EQ(KindAt(7), CID::R2);
    // The fighter is already standing in its place: a saved board is set up at once, while
    // arrivals added later have to fly in.
    EXPECT_EQ(UnitAt(7)->GetTransform()->GetPosition(), StandPosition(7));
    EXPECT_TRUE(Glows(0));
    EXPECT_TRUE(Glows(1));
    EXPECT_FALSE(Glows(7));
    ASSERT_EQ(Arena().Bots().size(), 1u);
    EXPECT_FALSE(Arena().Bots()[0]->IsPlayer());
}

// Two pairs of M3 are laid out, so the same merge can be made twice: the first unlocks M4, the
// second must find it already unlocked.
TEST_F(BoardDragTest, M3OntoM3GivesM4InTheTargetAndUnlocksItOnce) {
    LoadBoss({{0, CID::M3}, {1, CID::M3}, {5, CID::M3}, {6, CID::M3}});
    ASSERT_EQ(UserData::MeleeUnitUnlockLastest(), 0);

    DragSlot(0, 1);
    EXPECT_EQ(KindAt(1), CID::M4);
    EXPECT_EQ(UnitAt(0), nullptr);
    EXPECT_EQ(UnitAt(1)->GetTransform()->GetPosition(), StandPosition(1));
    // The mark counts kinds from 0, so M1 is 0 and M4 is 3. The clip name below carries the same
    // number.
    EXPECT_EQ(UserData::MeleeUnitUnlockLastest(), 3);
    EXPECT_FALSE(UserData::IsFirstMergeUnit());
    EXPECT_EQ(PlaysOf("sfxMeleeUnits_3"), 1);
    // The first merge shows the fight button, pulsing.
    EXPECT_TRUE(arenaPanel_->_btnFight->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(arenaPanel_->FightButtonPulse().IsPlaying());

    // The card and its sound come 0.5 s of real time later, even with the game's clock stopped.
    engine::Time::SetTimeScale(0.0f);
    // 0.4 s stops short of the 0.5 s delay, and the further 0.15 s brings the total to 0.55 s,
    // just past it.
    Seconds(0.4);
    EXPECT_EQ(card_->ShownID(), CID::None);
    EXPECT_EQ(PlaysOf("sfxMergeUnit"), 0);
    Seconds(0.15);
    EXPECT_EQ(card_->ShownID(), CID::M4);
    EXPECT_EQ(PlaysOf("sfxMergeUnit"), 1);
    engine::Time::SetTimeScale(1.0f);

    // The same kind again unlocks nothing new.
    card_->HideImmediate();
    DragSlot(5, 6);
    EXPECT_EQ(KindAt(6), CID::M4);
    // Twice the delay of the card, so a second card would have shown by now.
    Seconds(1.0);
    EXPECT_FALSE(card_->IsShowing());
    EXPECT_EQ(PlaysOf("sfxMergeUnit"), 1);
    EXPECT_EQ(UserData::MeleeUnitUnlockLastest(), 3);
}

TEST_F(BoardDragTest, M9OntoM9UnlocksM10AndRangedKindsHaveTheirOwnMark) {
    LoadBoss({{0, CID::M9}, {1, CID::M9}, {2, CID::R1}, {3, CID::R1}});
    DragSlot(0, 1);
    EXPECT_EQ(KindAt(1), CID::M10);
    EXPECT_EQ(UserData::MeleeUnitUnlockLastest(), 9);
    DragSlot(2, 3);
    EXPECT_EQ(KindAt(3), CID::R2);
    // R2 is 1 on the ranged scale although the melee mark already stands at 9, so the two marks
    // move independently.
    EXPECT_EQ(UserData::RangeUnitUnlockLastest(), 1);
    EXPECT_EQ(PlaysOf("sfxRangeUnits_1"), 1);
    // Long enough for the cards of both merges to come due; the later one is left showing.
    Seconds(0.6);
    EXPECT_EQ(card_->ShownID(), CID::R2);
}

TEST_F(BoardDragTest, DropsThatSendTheFighterBack) {
    struct Case {
        const char* name;
        int from;
        int to;  // -1: outside the board
        CID dragged;
        CID other;
    };
    const std::vector<Case> cases = {
        {"another kind", 0, 1, CID::M3, CID::R3},
        {"the start slot", 0, 0, CID::M3, CID::M3},
        {"outside the board", 0, -1, CID::M3, CID::M3},
        {"two level-10 fighters", 0, 1, CID::M10, CID::M10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new world, so the fighters have to be looked up again after the load.
        Restart();
        LoadBoss({{0, c.dragged}, {1, c.other}});
        // Kept as pointers, so the checks below would also catch a fighter replaced by a new one
        // of the same kind.
        CharacterUnit* dragged = UnitAt(0);
        CharacterUnit* other = UnitAt(1);

        if (c.to < 0)
            DragSlotTo(c.from, Vector3{6.5f, 0.1f, -2.5f});
        else
            DragSlot(c.from, c.to);

        EXPECT_EQ(UnitAt(0), dragged);
        EXPECT_EQ(UnitAt(1), other);
        EXPECT_EQ(dragged->GetTransform()->GetPosition(), StandPosition(0));
        EXPECT_FALSE(BorderShows(0));
        EXPECT_FALSE(BorderShows(1));
        EXPECT_EQ(Arena().DraggedUnit(), nullptr);
        // Equal kinds keep glowing, level 10 included.
        EXPECT_EQ(Glows(0), c.dragged == c.other);
        EXPECT_EQ(Glows(1), c.dragged == c.other);
        // Neither loading a board nor a refused drop moves the mark, not even with two M10 on the
        // board.
        EXPECT_EQ(UserData::MeleeUnitUnlockLastest(), 0);
    }
}

TEST_F(BoardDragTest, ADropOnAnEmptySlotMovesTheFighterThere) {
    LoadBoss({{0, CID::R4}});
    CharacterUnit* unit = UnitAt(0);
    // From the first slot to the last, across the whole board.
    DragSlot(0, 14);
    EXPECT_EQ(UnitAt(14), unit);
    EXPECT_EQ(UnitAt(0), nullptr);
    // The link is held on both sides, in the arena's slot and in the fighter itself, and a move
    // has to update both.
    EXPECT_EQ(unit->SlotParent(), Arena().Slot(14));
    EXPECT_EQ(unit->GetTransform()->GetPosition(), StandPosition(14));
}

TEST_F(BoardDragTest, WhileDraggingTheFighterGlidesAndTheSlotUnderItShowsItsBorder) {
    LoadBoss({{0, CID::M2}, {1, CID::M2}});
    PressAt(0);
    EXPECT_TRUE(BorderShows(0));
    // The glow goes off in the slot of the picked-up fighter, although slot 1 still holds the same
    // kind.
    EXPECT_FALSE(Glows(0));
    MoveTo(7);
    EXPECT_FALSE(BorderShows(0));
    EXPECT_TRUE(BorderShows(7));
    const Vector3 at = UnitAt(0)->GetTransform()->GetPosition();
    // Under the pointer on the board plane, a little beyond the point aimed at above it.
    EXPECT_NEAR(at.x, StandPosition(7).x, 0.2f);
    EXPECT_NEAR(at.z, StandPosition(7).z, 0.2f);
    // Only x and z follow the pointer. The height stays that of a standing fighter, so it slides
    // over the board without rising.
    EXPECT_FLOAT_EQ(at.y, StandPosition(0).y);
    ReleaseAt(7);
    EXPECT_FALSE(BorderShows(7));
    EXPECT_EQ(KindAt(7), CID::M2);
}

// A merge uses up two M1. Of three, one is left without a partner and must go dark; of four, a
// pair is left and keeps glowing.
TEST_F(BoardDragTest, AfterAMergeTheLastFighterOfTheOldKindStopsGlowing) {
    struct Case {
        int count;
        bool restGlow;
    };
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.count);
        Restart();
        std::vector<std::pair<int, CID>> units;
        for (int i = 0; i < c.count; ++i) units.push_back({10 + i, CID::M1});
        LoadBoss(units);
        DragSlot(10, 11);
        EXPECT_EQ(KindAt(11), CID::M2);
        EXPECT_FALSE(Glows(11));
        // Starts at the third fighter, because slot 10 is empty after the merge and slot 11 holds
        // the new M2.
        for (int i = 2; i < c.count; ++i) EXPECT_EQ(Glows(10 + i), c.restGlow) << "slot " << 10 + i;
    }
}

TEST_F(BoardDragTest, AFighterStillFlyingInLandsWhenPickedUp) {
    struct Case {
        const char* name;
        int to;  // -1: outside the board
        int standsAt;
    };
    for (const Case c : {Case{"dropped on an empty slot", 10, 10}, Case{"dropped outside", -1, 2}}) {
        SCOPED_TRACE(c.name);
        Restart();
        LoadBoss({});
        // On an empty board the three arrivals take slots 0, 1 and 2, so the last one in line is
        // found in slot 2.
        Arena().UpdateUnitToBoard(3, false, false);
        CharacterUnit* third = UnitAt(2);
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(third->GetTransform()->GetPosition(), Vector3{});  // waiting at the origin for its turn

        if (c.to < 0)
            DragSlotTo(2, Vector3{6.5f, 0.1f, -2.5f});
        else
            DragSlot(2, c.to);
        EXPECT_EQ(UnitAt(c.standsAt), third);
        EXPECT_EQ(third->GetTransform()->GetPosition(), StandPosition(c.standsAt));
        // Its placement does not carry it off later.
        Seconds(0.6);
        // By the timing of arrivals, 0.1 s apart and 0.2 s each, the third would start at 0.2 s
        // and land at 0.4 s, so 0.6 s is enough for a leftover flight to show itself.
        EXPECT_EQ(third->GetTransform()->GetPosition(), StandPosition(c.standsAt));
    }
}

TEST_F(BoardDragTest, ArrivalsFillTheFirstEmptySlotsAndAFullBoardGivesFreeMeleeCards) {
    LoadBoss({{1, CID::R1}});
    // One of the 15 slots is taken, so 14 of the 20 find a place and the other 6 turn into cards.
    Arena().UpdateUnitToBoard(20, false, false);
    EXPECT_EQ(UserData::CountFreeMeleeUnit(), 6);
    EXPECT_FALSE(Arena().CanAddUnit());
    // Saved at once, while the fighters are still on their way from the origin.
    const UnitSaveGrid saved = UserData::LoadMatrixUnitData();
    EXPECT_EQ(saved[0][0]->ID, CID::M1);
    // The ranged fighter keeps slot 1, and the arrivals fill in around it.
    EXPECT_EQ(saved[0][1]->ID, CID::R1);
    EXPECT_EQ(saved[2][4]->ID, CID::M1);
    EXPECT_EQ(UnitAt(14)->GetTransform()->GetPosition(), Vector3{});
    // 14 fly in, 0.1 s apart, 0.2 s each.
    Seconds(1.2);
    // The last of the 14 starts after 13 gaps, at 1.3 s, and lands at 1.5 s: still away at 1.2 s,
    // in place at 1.6 s.
    EXPECT_NE(UnitAt(14)->GetTransform()->GetPosition(), StandPosition(14));
    Seconds(0.4);
    for (int slot = 0; slot < 15; ++slot)
        EXPECT_EQ(UnitAt(slot)->GetTransform()->GetPosition(), StandPosition(slot));

    // A bought ranged fighter on a full board is a free melee card too.
    Arena().UpdateUnitToBoard(1, true, true);
    // One more than the 6 from before. The ranged count stays at 0 even though the fighter was a
    // ranged one.
    EXPECT_EQ(UserData::CountFreeMeleeUnit(), 7);
    EXPECT_EQ(UserData::CountFreeRangeUnit(), 0);
}

TEST_F(BoardDragTest, AMergeIsSavedAtOnceAndAMoveWhenTheFightStarts) {
    LoadBoss({{0, CID::M1}, {1, CID::M1}, {5, CID::R2}});
    DragSlot(0, 1);
    // The merged kind is unlocked at once, so its board is stored with it.
    EXPECT_EQ(UserData::MeleeUnitUnlockLastest(), 1);
    // Compared as JSON, so the whole grid counts, including the slots that must be empty.
    EXPECT_EQ(UnitSaveGridToJson(UserData::LoadMatrixUnitData()),
              UnitSaveGridToJson(Board({{1, CID::M2}, {5, CID::R2}})));
    DragSlot(5, 9);
    // The save still has R2 in slot 5 although the fighter already stands in slot 9; a plain move
    // alone does not write the board.
    EXPECT_EQ(UnitSaveGridToJson(UserData::LoadMatrixUnitData()),
              UnitSaveGridToJson(Board({{1, CID::M2}, {5, CID::R2}})));
    // Starting the fight is what stores the move, as the next check shows.
    Arena().StartBattle();
    EXPECT_EQ(UnitSaveGridToJson(UserData::LoadMatrixUnitData()),
              UnitSaveGridToJson(Board({{1, CID::M2}, {9, CID::R2}})));
    // The board takes no more input once the fight is on.
    PressAt(1);
    // On an open board a press shows the border within one frame, so its absence means the press
    // was ignored.
    EXPECT_FALSE(BorderShows(1));
}

TEST_F(BoardDragTest, TheFirstMergeOfLevelOneTakesDownTheMergeHint) {
    LoadBoss({{0, CID::M1}, {1, CID::M1}});
    ASSERT_EQ(UserData::CurrentLevel(), 1);
    // The hint and the fight button take turns: showing the hint hides the button, and the merge
    // below swaps them back.
    Arena().SetActiveTutorialMerge();
    EXPECT_TRUE(Arena()._objTutorialMerge->ActiveSelf());
    EXPECT_FALSE(arenaPanel_->_btnFight->GetGameObject()->ActiveSelf());

    DragSlot(0, 1);
    EXPECT_FALSE(Arena()._objTutorialMerge->ActiveSelf());
    EXPECT_TRUE(arenaPanel_->_btnFight->GetGameObject()->ActiveSelf());
    // No hint once a merge has been made.
    Arena().SetActiveTutorialMerge();
    EXPECT_FALSE(Arena()._objTutorialMerge->ActiveSelf());
}

TEST_F(BoardDragTest, AMergesLateWorkDiesWithTheBoard) {
    LoadBoss({{0, CID::M1}, {1, CID::M1}, {2, CID::M1}});
    DragSlot(0, 1);
    // The board goes before its card is due and before the frame's end.
    engine::Destroy(Arena().GetGameObject());
    // Well past the 0.5 s after which the card and its sound would have come.
    Seconds(1.0);
    EXPECT_EQ(ArenaManager::Instance(), nullptr);
    // The card sits on an object of its own, not under the arena, so it can still be asked once
    // the board is gone.
    EXPECT_EQ(card_->ShownID(), CID::None);
    EXPECT_EQ(PlaysOf("sfxMergeUnit"), 0);
}

}  // namespace
