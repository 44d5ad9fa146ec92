// A merge on the board that reaches a new kind brings up the new-fighter card with that kind.
#include <gtest/gtest.h>

#include "game/battle/GameConfig.h"
#include "game/battle/UserData.h"
#include "game/content/BoardScene.h"
#include "game/ui/NewCharacterPanel.h"
#include "game/ui/SkeletonGraphicFigure.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

namespace {

using CID = CharacterID;
using testing_support::UiDriver;

// The fighters under test come in two pairs, one merging into a known kind and one into a new
// kind, on a single board and in a single run.
class NewFighterMergeTest : public flow_test::FlowSceneTest {};

TEST_F(NewFighterMergeTest, AMergeThatReachesANewKindShowsItsCard) {
    UserData::SetCurrentLevel(10);
    // Kinds up to M2 count as reached. That splits the two merges below: a pair of M1 gives M2,
    // inside the record, and a pair of M3 gives M4, beyond it.
    UserData::SetMeleeUnitUnlockLastest(2);
    // Without a capping interval the interstitial asked for on closing the card cannot be refused
    // for coming too soon.
    SetRemote(Zelk::Service::RCParameterKey::inter_ad_capping_time, "0");
    UseBossLayout({{CID::M1, 2, 0}});
    // The board is stored before Load, so the scene starts with it: stands 0 and 1 hold the M3
    // pair, stands 2 and 3 the M1 pair.
    UserData::SaveMatrixUnitData(Board({{0, CID::M3}, {1, CID::M3}, {2, CID::M1}, {3, CID::M1}}));
    Load(BoardScene::kBoss);
    auto* card = Panel<NewCharacterPanel>();
    ASSERT_NE(card, nullptr);

    // Two M1 make an M2, which was reached before: no card.
    UiDriver::DragWorld(StandPosition(2), StandPosition(3));
    UiDriver::RunSeconds(1);
    EXPECT_FALSE(card->IsShowing());

    UiDriver::DragWorld(StandPosition(0), StandPosition(1));
    UiDriver::RunSeconds(1);
    ASSERT_TRUE(card->IsShowing());
    // The expected figures are read from the config, so a change of balance values does not break
    // the test.
    auto m4 = GameConfig::Instance()->FindCharacterData(CID::M4);
    EXPECT_EQ(card->_tmpHp->GetText(), std::to_string(m4->Hp));
    EXPECT_EQ(card->_tmpAtk->GetText(), std::to_string(m4->Atk));
    EXPECT_EQ(card->_spineAnim->GetAnimationState()->GetCurrent(0).AnimationName(), "idle");
    // The portrait draws in colour.
    auto* figure = card->_skeletonGraphic->GetGameObject()->GetComponent<SkeletonGraphicFigure>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetKind(), CID::M4);
    ASSERT_FALSE(figure->_picture->Parts().empty());
    EXPECT_TRUE(figure->_picture->IsEnabled());
    EXPECT_EQ(figure->_picture->GetColor(), engine::Color(1, 1, 1, 1));

    ASSERT_TRUE(UiDriver::Tap("BtnContinue"));
    UiDriver::RunSeconds(1);
    EXPECT_FALSE(card->IsShowing());
    EXPECT_EQ(ads_->Shows("interstitial"), 1);
    // The last journal entry reads tag, kind and placement, so the one interstitial shown is tied
    // to this card.
    EXPECT_EQ(services_test::ScriptedMediation::journal.back(), "ads:interstitial:new_character");
}

}  // namespace
