// A merge on the board that reaches a new kind brings up the new-fighter card with that kind.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/UserData.h"
#include "game/content/BoardScene.h"
#include "game/content/NewCharacterPanelBuilder.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/NewCharacterPanel.h"
#include "game/ui/SkeletonGraphicFigure.h"
#include "tests/support/BattleSceneTest.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

namespace {

using CID = CharacterID;

class NewFighterMergeTest : public testing_support::BattleSceneTest {};

TEST_F(NewFighterMergeTest, AMergeThatReachesANewKindShowsItsCard) {
    UseBossLayout({{CID::M1, 0, 0}});
    UserData::SaveMatrixUnitData(Board({{0, CID::M3}, {1, CID::M3}, {2, CID::M1}, {3, CID::M1}}));
    UserData::SetMeleeUnitUnlockLastest(2);
    Load(BoardScene::kBoss);
    engine::Canvas* canvas = testing_support::UiBuilder::MakeCanvas();
    testing_support::UiBuilder::MakeEventSystem();
    NewCharacterPanel* card = NewCharacterPanelBuilder::Build(canvas->GetTransform());
    engine::GameObject::Create("UIManager")
        ->AddComponent<com::zelk::ui::runtime::UIManager>()
        ->SetPanels({card});
    Frames(2);

    // Merging two M1 reaches no new kind: no card.
    DragSlot(2, 3);
    Seconds(1);
    EXPECT_FALSE(card->IsShowing());

    DragSlot(0, 1);
    Seconds(1);
    ASSERT_TRUE(card->IsShowing());
    auto m4 = GameConfig::Instance()->FindCharacterData(CID::M4);
    EXPECT_EQ(card->_tmpHp->GetText(), std::to_string(m4->Hp));
    EXPECT_EQ(card->_tmpAtk->GetText(), std::to_string(m4->Atk));
    EXPECT_EQ(card->_spineAnim->GetAnimationState()->GetCurrent(0).AnimationName(), "idle");
    // The portrait draws in colour.
    auto* figure = card->_skeletonGraphic->GetGameObject()->GetComponent<SkeletonGraphicFigure>();
    ASSERT_FALSE(figure->_parts.empty());
    EXPECT_TRUE(figure->_parts[0].image->IsEnabled());
    EXPECT_EQ(figure->_parts[0].image->GetColor(), figure->_parts[0].color);

    ASSERT_TRUE(testing_support::UiDriver::Tap("BtnContinue"));
    Seconds(1);
    EXPECT_FALSE(card->IsShowing());
}

}  // namespace
