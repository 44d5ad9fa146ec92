/*
 * Opens the collection screen and the new-fighter card in the loaded game and checks what they
 * show against the unlock state in UserData and the fighter data in GameConfig. The fixture sorts
 * cards into open and locked by their visible signs, and can render a single picture by itself to
 * compare shapes and colours. The unlock values count from zero, so 0 opens one kind of a family
 * and 2 opens three. Changes to the fighter data are made before LoadGame, while unlock changes
 * may also come later as long as the screen is shown again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CanvasRenderList.h"
#include "engine/render/VectorGraphic.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "game/battle/BattleExtensions.h"
#include "game/battle/FighterDesign.h"
#include "game/battle/GameConfig.h"
#include "game/battle/UserData.h"
#include "game/content/CharacterCardTemplate.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/NewCharacterPanel.h"
#include "game/ui/PanelListCharacter.h"
#include "game/ui/SkeletonGraphicFigure.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::UIManager;
using services_test::ScriptedMediation;
using testing_support::UiDriver;

class CollectionTest : public screens_test::ScreensTest {
protected:
    // Usable only once UIManager can find the panel, which is why the tests call LoadGame first.
    PanelListCharacter& Collection() { return *UIManager::GetPanel<PanelListCharacter>(); }

    // Opened as the arena screen's collection button does.
    void OpenCollection() {
        Collection().Show();
        Settle();
    }

    // All the signs must agree: untinted figure, both stat labels on, open background. A card
    // updated only in part is therefore not open.
    static bool IsOpen(const CharacterComponentOfListCharacter& card) {
        const engine::Color c = card._skeletonGraphic->GetColor();
        return c == engine::Color(1, 1, 1, 1) && card._gbTxtHeart->ActiveSelf() &&
               card._gbTxtAttack->ActiveSelf() &&
               card._imgBgCharacter->GetSprite() == CharacterCardTemplate::kSpriteOpen;
    }
    // Deliberately stricter than "not open": the figure must be black, both labels off and the
    // locked background in place. A half-updated card fails both checks, which OpenKinds reports.
    static bool IsLocked(const CharacterComponentOfListCharacter& card) {
        const engine::Color c = card._skeletonGraphic->GetColor();
        return c == engine::Color(0, 0, 0, 1) && !card._gbTxtHeart->ActiveSelf() &&
               !card._gbTxtAttack->ActiveSelf() &&
               card._imgBgCharacter->GetSprite() == CharacterCardTemplate::kSpriteLocked;
    }
    // Leads from a card's SkeletonGraphic to the figure that stands for it, and on to the
    // VectorGraphic holding the figure's parts. DrawnBy needs that exact component, since it is
    // the one graphic it leaves on.
    static engine::VectorGraphic& PictureOf(const engine::skeleton::SkeletonGraphic* graphic) {
        SkeletonGraphicFigure* figure = SkeletonGraphicFigure::Of(graphic);
        EXPECT_NE(figure, nullptr);
        return *figure->_picture;
    }
    // What the window draws of one picture: the canvases with every other graphic switched off.
    static std::vector<engine::DrawCommand> DrawnBy(const engine::VectorGraphic& picture) {
        // Only components switched off here are remembered, so a graphic that was already disabled
        // is still disabled afterwards.
        std::vector<engine::Component*> switched;
        for (const auto& object : engine::World::Current().Objects()) {
            // Empty slots and objects no longer alive are passed over before their components are
            // touched.
            if (!object || !object->IsAlive()) continue;
            for (const auto& c : object->Components())
                if (c.get() != &picture && c->IsEnabled() && dynamic_cast<engine::Graphic*>(c.get())) {
                    c->SetEnabled(false);
                    switched.push_back(c.get());
                }
        }
        // Built while the other graphics are off, so every command comes from the picture.
        // Restoring them has to wait until Build is done, and must happen before returning or
        // later checks would see a blank screen.
        engine::CanvasRenderList list;
        list.Build();
        for (engine::Component* c : switched) c->SetEnabled(true);
        // Returned by value, so the commands outlive the local list.
        return list.Commands();
    }
    // The drawing's shapes and colours wherever it stands on the screen.
    static std::string Signature(const std::vector<engine::DrawCommand>& commands) {
        // Finds the smallest x and y over all points; the start value only has to be larger than
        // any screen coordinate. Subtracting this corner makes position drop out: points at x 310
        // and 325 give 0 and 15, just as points at 40 and 55 do.
        engine::Vector2 low{1e9f, 1e9f};
        for (const engine::DrawCommand& c : commands)
            for (const engine::Vector2& p : c.points) low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        std::ostringstream out;
        for (const engine::DrawCommand& c : commands) {
            // Alpha is left out, so two drawings that differ only in transparency get the same
            // signature.
            out << c.color.r << ',' << c.color.g << ',' << c.color.b << ':';
            for (const engine::Vector2& p : c.points)
                out << std::lround(p.x - low.x) << ' ' << std::lround(p.y - low.y) << ' ';
            // Closes each command, so the same points split differently over commands give
            // different text.
            out << ';';
        }
        return out.str();
    }
    // The open cards of a tab, by the kind each shows.
    static std::vector<std::string> OpenKinds(const PanelListCharacter::CardList& cards) {
        // The health label stands in for the kind, and the order of the cards is kept. Cards that
        // are not open must pass IsLocked, so each call also checks the locked cards of the tab.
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
    // Comparing with a one-element list checks two things at once: exactly one card is open, and
    // it shows M1's health.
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
    // The single click sound belongs to the tap on the ranged tab; opening through Show plays
    // none.
    EXPECT_EQ(PlaysOf(kButtonClip), 1);
}

TEST_F(CollectionTest, EachCardDrawsItsKindsOwnFigureAndLockedKindsAsBlackSilhouettes) {
    // Opens M1 to M3, so indexes 0 and 2 below are open cards and 4 and 8 are locked ones.
    UserData::SetMeleeUnitUnlockLastest(2);
    LoadGame();
    OpenCollection();
    const auto& melee = Collection().MeleeCards();
    ASSERT_EQ(melee.size(), 10u);
    // Renders on each call, so a result reflects the screen at that moment; the commands are kept
    // in variables before the tab changes.
    auto drawn = [&](size_t i) { return DrawnBy(PictureOf(melee[i]->_skeletonGraphic.Get())); };

    // Open kinds in colour, each its own figure, in the world's design of that kind.
    const auto m1 = drawn(0), m3 = drawn(2);
    ASSERT_FALSE(m1.empty());
    ASSERT_FALSE(m3.empty());
    // Signatures ignore position, so a difference here means different shapes or colours, not just
    // another place in the grid.
    EXPECT_NE(Signature(m1), Signature(m3));
    const FighterDesign design = FighterDesign::For(CharacterID::M3, true);
    // Compared part by part and in order with the design, and used again at the end against the
    // new-fighter card.
    const auto& parts = PictureOf(melee[2]->_skeletonGraphic.Get()).Parts();
    ASSERT_EQ(parts.size(), design.parts.size());
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].color, design.parts[i].color) << i;
    // One drawn command with a channel sum above 0.5 is enough to show that M3 is in colour; a
    // silhouette sums to 0 throughout.
    EXPECT_TRUE(std::any_of(m3.begin(), m3.end(), [](const engine::DrawCommand& c) {
        return c.color.r + c.color.g + c.color.b > 0.5f;
    }));

    // Locked kinds: their own outline, all in black.
    const auto m5 = drawn(4), m9 = drawn(8);
    ASSERT_FALSE(m5.empty());
    // Both are black, so their colour text is the same and the difference has to come from the
    // outlines.
    EXPECT_NE(Signature(m5), Signature(m9));
    // Alpha is replaced by 1 before comparing, so a see-through part passes as long as its red,
    // green and blue are 0.
    for (const auto* commands : {&m5, &m9})
        for (const engine::DrawCommand& c : *commands)
            EXPECT_EQ(engine::Color(c.color.r, c.color.g, c.color.b, 1), engine::Color(0, 0, 0, 1));

    // The other family draws another figure; the new-fighter card draws the same one as the collection.
    ASSERT_TRUE(TapIn(&Collection(), "BtnRanger"));
    // Taken only after the tap, because the ranged area is inactive while the melee tab shows.
    const auto r1 = DrawnBy(PictureOf(Collection().RangerCards()[0]->_skeletonGraphic.Get()));
    ASSERT_FALSE(r1.empty());
    EXPECT_NE(Signature(r1), Signature(m1));
    auto* card = UIManager::GetPanel<NewCharacterPanel>();
    card->Show(CharacterID::M3);
    Settle();
    const auto& shown = PictureOf(card->_skeletonGraphic.Get()).Parts();
    ASSERT_EQ(shown.size(), parts.size());
    // Only the number of points is compared, not their coordinates, so the card may draw the
    // figure at another size.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].points.size(), parts[i].points.size()) << i;
    EXPECT_EQ(SkeletonGraphicFigure::Of(card->_skeletonGraphic.Get())->GetKind(), CharacterID::M3);
    EXPECT_EQ(card->_spineAnim->GetAnimationState()->GetCurrent(0).AnimationName(), "idle");
}

TEST_F(CollectionTest, EachShowingOpensTheKindsReachedSinceAndStartsOnTheMeleeTab) {
    LoadGame();
    UserData::SetCurrentLevel(10);  // where closing it asks for an interstitial

    // The first merge into M2 happens after the cards were made.
    UserData::SetMeleeUnitUnlockLastest(1);
    // The unlock changed after the scene was loaded, so the right result depends on Show reading
    // UserData again.
    OpenCollection();
    auto m2 = GameConfig::Instance()->FindCharacterData(CharacterID::M2);
    // An unlock value of 1 opens M1 and M2, and the ranged family must not move with it.
    EXPECT_EQ(OpenKinds(Collection().MeleeCards()).size(), 2u);
    EXPECT_EQ(Collection().MeleeCards()[1]->_txtHeart->GetText(), std::to_string(m2->Hp));
    EXPECT_EQ(OpenKinds(Collection().RangerCards()).size(), 1u);

    // The screen is closed with the ranged tab selected, so the next opening proves that it goes
    // back to melee.
    ASSERT_TRUE(TapIn(&Collection(), "BtnRanger"));
    ASSERT_TRUE(TapIn(&Collection(), "BtnExit"));
    Settle();
    EXPECT_FALSE(Collection().IsShowing());
    EXPECT_EQ(Shows("interstitial", "list_character"), 1);

    UserData::SetRangeUnitUnlockLastest(2);
    OpenCollection();
    EXPECT_TRUE(Collection()._gbScrollMelee->ActiveSelf());
    EXPECT_FALSE(Collection()._gbScrollRanger->ActiveSelf());
    // The ranged unlock value of 2 opens R1 to R3.
    EXPECT_EQ(OpenKinds(Collection().RangerCards()).size(), 3u);
    // The cards were made once.
    EXPECT_EQ(Collection().MeleeCards().size() + Collection().RangerCards().size(), 20u);
    // Counts the objects under the scroll area rather than the panel's own list, so cards added
    // again by the second showing would be noticed even if the list had been replaced.
    EXPECT_EQ(Collection()._gbScrollMelee->GetTransform()->Children().size(), 10u);
}

TEST_F(CollectionTest, CardsStandForTheirKindWhateverTheOrderOfTheData) {
    // Shuffled, one melee kind twice, one ranged kind missing, and a boss that has no card.
    auto& datas = GameConfig::Instance()->CharacterDatas;
    // Collected in a separate list because datas is still being walked, and is also searched for
    // M7 afterwards.
    std::vector<std::shared_ptr<const CharacterDataSO>> mixed;
    // Walking backwards reverses the order, so cards placed by position in the data would end up
    // with the wrong kinds.
    for (auto it = datas.rbegin(); it != datas.rend(); ++it)
        if ((*it)->ID != CharacterID::R4) mixed.push_back(*it);
    mixed.push_back(GameConfig::Instance()->FindCharacterData(CharacterID::M7));
    datas = mixed;
    UserData::SetMeleeUnitUnlockLastest(2);
    UserData::SetRangeUnitUnlockLastest(15);  // beyond the last card

    LoadGame();
    OpenCollection();

    ASSERT_EQ(Collection().MeleeCards().size(), 10u);
    // Ten ranged kinds less the missing R4. The second M7 adds no card, so melee stays at ten.
    ASSERT_EQ(Collection().RangerCards().size(), 9u);
    for (int i = 0; i < 10; ++i) {
        // Relies on the melee ids being consecutive: i = 2 gives M3.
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
    // With all kinds present index 3 would be R4; the cards close up instead of leaving a gap.
    EXPECT_EQ(Collection().RangerCards()[3]->_txtHeart->GetText(), std::to_string(r5->Hp));
    // A missing kind is logged as an error, a duplicate only as a warning, and neither keeps the
    // screen from opening.
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "no ranged kind of level 4"));
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, "M7 twice"));
}

TEST_F(CollectionTest, TheNewFighterCardShowsItsKindAndEitherButtonClosesIt) {
    LoadGame();
    // Both closings below are expected to ask for an interstitial, so the level is raised before
    // the card is first shown.
    UserData::SetCurrentLevel(10);
    auto* card = UIManager::GetPanel<NewCharacterPanel>();
    auto m3 = GameConfig::Instance()->FindCharacterData(CharacterID::M3);

    for (const char* button : {"BtnContinue", "BtnBack"}) {
        SCOPED_TRACE(button);
        // The journal is shared by both passes. Without clearing it the second button would find
        // two interstitials instead of one.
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
    // The health text still comes from M3, shown in the last pass of the loop.
    EXPECT_EQ(card->_tmpHp->GetText(), std::to_string(m3->Hp));
}

}  // namespace
