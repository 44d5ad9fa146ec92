#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonDataAsset.h"
#include "game/battle/BattleExtensions.h"
#include "game/battle/GameConfig.h"
#include "game/battle/UserData.h"
#include "game/content/CharacterCardTemplate.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/NewCharacterPanel.h"
#include "game/ui/PanelListCharacter.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::UIManager;
using services_test::ScriptedMediation;
using testing_support::UiDriver;

class CollectionTest : public screens_test::ScreensTest {
protected:
    PanelListCharacter& Collection() { return *UIManager::GetPanel<PanelListCharacter>(); }

    // Opened as the arena screen's collection button does.
    void OpenCollection() {
        Collection().Show();
        Settle();
    }

    static bool IsOpen(const CharacterComponentOfListCharacter& card) {
        const engine::Color c = card._skeletonGraphic->GetColor();
        return c == engine::Color(1, 1, 1, 1) && card._gbTxtHeart->ActiveSelf() &&
               card._gbTxtAttack->ActiveSelf() &&
               card._imgBgCharacter->GetSprite() == CharacterCardTemplate::kSpriteOpen;
    }
    static bool IsLocked(const CharacterComponentOfListCharacter& card) {
        const engine::Color c = card._skeletonGraphic->GetColor();
        return c == engine::Color(0, 0, 0, 1) && !card._gbTxtHeart->ActiveSelf() &&
               !card._gbTxtAttack->ActiveSelf() &&
               card._imgBgCharacter->GetSprite() == CharacterCardTemplate::kSpriteLocked;
    }
    // The open cards of a tab, by the kind each shows.
    static std::vector<std::string> OpenKinds(const PanelListCharacter::CardList& cards) {
        std::vector<std::string> out;
        for (const auto& ref : cards) {
            const CharacterComponentOfListCharacter& card = *ref;
            if (IsOpen(card))
                out.push_back(card._txtHeart->GetText());
            else
                EXPECT_TRUE(IsLocked(card)) << "a card is neither open nor locked";
        }
        return out;
    }
};

TEST_F(CollectionTest, AFreshInstallShowsTheFirstKindOfEachFamilyAndLocksTheRest) {
    LoadGame();
    OpenCollection();

    ASSERT_EQ(Collection().MeleeCards().size(), 10u);
    ASSERT_EQ(Collection().RangerCards().size(), 10u);
    // Cards show health by kind: M1 has 100, R1 has 60 in the shipped data.
    auto m1 = GameConfig::Instance()->FindCharacterData(CharacterID::M1);
    auto r1 = GameConfig::Instance()->FindCharacterData(CharacterID::R1);
    EXPECT_EQ(OpenKinds(Collection().MeleeCards()), std::vector<std::string>{std::to_string(m1->Hp)});
    EXPECT_EQ(OpenKinds(Collection().RangerCards()), std::vector<std::string>{std::to_string(r1->Hp)});
    EXPECT_EQ(Collection().MeleeCards()[0]->_txtAttack->GetText(), std::to_string(m1->Atk));
    // Every card plays its idle, the locked ones as silhouettes.
    for (const auto& card : Collection().MeleeCards())
        EXPECT_EQ(card->_spineAnim->GetAnimationState()->GetCurrent(0).AnimationName(), "idle");

    // The melee tab shows first; the ranged tab swaps the areas and the faces.
    EXPECT_TRUE(Collection()._gbScrollMelee->ActiveSelf());
    EXPECT_FALSE(Collection()._gbScrollRanger->ActiveSelf());
    ASSERT_TRUE(TapIn(&Collection(), "BtnRanger"));
    EXPECT_FALSE(Collection()._gbScrollMelee->ActiveSelf());
    EXPECT_TRUE(Collection()._gbScrollRanger->ActiveSelf());
    EXPECT_EQ(Collection()._imgRanger->GetSprite(), Collection()._spriteOnButton);
    EXPECT_EQ(Collection()._imgMelee->GetSprite(), Collection()._spriteOffButton);
    EXPECT_EQ(PlaysOf(kButtonClip), 1);
}

TEST_F(CollectionTest, EachShowingOpensTheKindsReachedSinceAndStartsOnTheMeleeTab) {
    LoadGame();
    UserData::SetCurrentLevel(10);  // where closing it asks for an interstitial

    // The first merge into M2 happens after the cards were made.
    UserData::SetMeleeUnitUnlockLastest(1);
    OpenCollection();
    auto m2 = GameConfig::Instance()->FindCharacterData(CharacterID::M2);
    EXPECT_EQ(OpenKinds(Collection().MeleeCards()).size(), 2u);
    EXPECT_EQ(Collection().MeleeCards()[1]->_txtHeart->GetText(), std::to_string(m2->Hp));
    EXPECT_EQ(OpenKinds(Collection().RangerCards()).size(), 1u);

    ASSERT_TRUE(TapIn(&Collection(), "BtnRanger"));
    ASSERT_TRUE(TapIn(&Collection(), "BtnExit"));
    Settle();
    EXPECT_FALSE(Collection().IsShowing());
    EXPECT_EQ(Shows("interstitial", "list_character"), 1);

    UserData::SetRangeUnitUnlockLastest(2);
    OpenCollection();
    EXPECT_TRUE(Collection()._gbScrollMelee->ActiveSelf());
    EXPECT_FALSE(Collection()._gbScrollRanger->ActiveSelf());
    EXPECT_EQ(OpenKinds(Collection().RangerCards()).size(), 3u);
    // The cards were made once.
    EXPECT_EQ(Collection().MeleeCards().size() + Collection().RangerCards().size(), 20u);
    EXPECT_EQ(Collection()._gbScrollMelee->GetTransform()->Children().size(), 10u);
}

TEST_F(CollectionTest, CardsStandForTheirKindWhateverTheOrderOfTheData) {
    // Shuffled, one melee kind twice, one ranged kind missing, and a boss that has no card.
    auto& datas = GameConfig::Instance()->CharacterDatas;
    std::vector<std::shared_ptr<const CharacterDataSO>> mixed;
    for (auto it = datas.rbegin(); it != datas.rend(); ++it)
        if ((*it)->ID != CharacterID::R4) mixed.push_back(*it);
    mixed.push_back(GameConfig::Instance()->FindCharacterData(CharacterID::M7));
    datas = mixed;
    UserData::SetMeleeUnitUnlockLastest(2);
    UserData::SetRangeUnitUnlockLastest(15);  // beyond the last card

    LoadGame();
    OpenCollection();

    ASSERT_EQ(Collection().MeleeCards().size(), 10u);
    ASSERT_EQ(Collection().RangerCards().size(), 9u);
    for (int i = 0; i < 10; ++i) {
        auto kind = GameConfig::Instance()->FindCharacterData(
            static_cast<CharacterID>(static_cast<int>(CharacterID::M1) + i));
        const CharacterComponentOfListCharacter& card = *Collection().MeleeCards()[static_cast<size_t>(i)];
        EXPECT_EQ(IsOpen(card), i <= 2) << "melee card " << i;
        if (i <= 2) {
            EXPECT_EQ(card._txtHeart->GetText(), std::to_string(kind->Hp));
        }
    }
    // Every ranged kind present is open: R5 follows R3 with R4 missing.
    EXPECT_EQ(OpenKinds(Collection().RangerCards()).size(), 9u);
    auto r5 = GameConfig::Instance()->FindCharacterData(CharacterID::R5);
    EXPECT_EQ(Collection().RangerCards()[3]->_txtHeart->GetText(), std::to_string(r5->Hp));
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "no ranged kind of level 4"));
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, "M7 twice"));
}

TEST_F(CollectionTest, TheNewFighterCardShowsItsKindAndEitherButtonClosesIt) {
    LoadGame();
    UserData::SetCurrentLevel(10);
    auto* card = UIManager::GetPanel<NewCharacterPanel>();
    auto m3 = GameConfig::Instance()->FindCharacterData(CharacterID::M3);

    for (const char* button : {"BtnContinue", "BtnBack"}) {
        SCOPED_TRACE(button);
        ScriptedMediation::journal.clear();
        card->Show(CharacterID::M3);
        Settle();
        EXPECT_TRUE(card->IsShowing());
        EXPECT_EQ(card->_tmpAtk->GetText(), std::to_string(m3->Atk));
        EXPECT_EQ(card->_tmpHp->GetText(), std::to_string(m3->Hp));
        auto entry = card->_spineAnim->GetAnimationState()->GetCurrent(0);
        EXPECT_EQ(entry.AnimationName(), "idle");
        EXPECT_TRUE(entry.GetLoop());

        ASSERT_TRUE(TapIn(card, button));
        Settle();
        EXPECT_FALSE(card->IsShowing());
        EXPECT_EQ(Shows("interstitial", "new_character"), 1);
    }

    // A kind without data keeps what the card showed.
    card->Show(CharacterID::None);
    EXPECT_EQ(card->_tmpHp->GetText(), std::to_string(m3->Hp));
}

}  // namespace
