// Buying fighters on the arena screen of a normal level: with coins, free cards and rewarded ads,
// the coin-by-ad offer, and the first level's guided layout.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/battle/GameConfig.h"
#include "game/battle/UserData.h"
#include "game/content/GameScene.h"
#include "game/content/GameUi.h"
#include "game/ui/ArenaPanel.h"
#include "game/ui/BuyUnitButton.h"
#include "game/ui/GamePanel.h"
#include "game/ui/LosePanel.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

using testing_support::UiDriver;
using CID = CharacterID;

namespace {

// Drives the arena screen with taps and checks coins, purchase counts, cards, ads and fighters
// afterwards. OpenArena seeds the saved data, loads the scene and takes it to the arena; the tests
// then buy through Tap or call a button's methods directly, and decide through ads_ when and how
// an ad ends. Without coins, a held card is used before an ad; without a card, coins are used when
// they cover the price and an ad when they do not. Melee and ranged purchases are counted
// separately, so buying one kind leaves the other's price alone.
class BuyUnitTest : public flow_test::FlowSceneTest {
protected:
    // Normal level `level` started with the board given; its arena prepared and its screen shown.
    void OpenArena(int level, int coins, const std::vector<std::pair<int, CID>>& board = {}) {
        // Level, coins and board are saved before the scene loads, because the level starts from
        // them. Tests that need free cards at the start set them before calling OpenArena for the
        // same reason.
        UserData::SetCurrentLevel(level);
        UserData::SetCoin(coins);
        UserData::SaveMatrixUnitData(Board(board));
        Load(GameScene::kName);
        Game().StartPlay();
        // What the arena trigger at the track's end calls.
        UiDriver::RunFrames(1);
        Game().PrepareArena();
        // The screen is not expected at once after PrepareArena; the wait gives it time to appear.
        // The ASSERT below needs a function returning void, so OpenArena cannot hand back the
        // panel.
        UiDriver::RunSeconds(0.7);
        ASSERT_TRUE(Showing<ArenaPanel>());
    }
    static ArenaPanel& Screen() { return *Panel<ArenaPanel>(); }
    static BuyUnitButton& Melee() { return *Screen()._btnBuyMelee; }
    static BuyUnitButton& Ranged() { return *Screen()._btnBuyRanged; }
    // Runs one more frame after the tap, so a test can check its results straight away. The return
    // value is the driver's own, which lets callers stop with ASSERT_TRUE if the tap did not land.
    static bool Tap(const char* button) {
        const bool tapped = UiDriver::Tap(button);
        UiDriver::RunFrames(1);
        return tapped;
    }
    static std::string Price(BuyUnitButton& button) { return button._tmpPriceCoin->GetText(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); }
    // For a reference to a GameObject both overloads match equally well and the non-template one
    // wins; this one serves components and asks the object they sit on.
    template <typename T>
    static bool Shown(const engine::Ref<T>& component) {
        return component->GetGameObject()->ActiveSelf();
    }
    // Counts the occupied cells of the saved board, not the fighters standing in the scene, so a
    // test can tell whether a purchase reached the save.
    static int SavedFighters() {
        int count = 0;
        for (const auto& row : UserData::LoadMatrixUnitData())
            for (const auto& cell : row)
                if (cell) ++count;
        return count;
    }
    // The board full but for `free` slots, once the runner's allies are in.
    static std::vector<std::pair<int, CID>> BoardLeaving(int free) {
        std::vector<std::pair<int, CID>> units;
        // The board has 15 slots, and the allies still to arrive take some of them. With `free` =
        // 1 this fills the first 14 - kStartingAllies slots; the allies bring the board to 14
        // fighters.
        for (int slot = 0; slot < 15 - GameScene::kStartingAllies - free; ++slot)
            units.push_back({slot, CID::M3});
        return units;
    }
};

TEST_F(BuyUnitTest, CoinsBuyAtTheRisingPriceAndAnAdBuysWhenTheyRunShort) {
    // 600 coins cover exactly two melee purchases: 600 - 100 = 500, then 500 - 405 = 95. The third
    // price, 710, is out of reach and forces the switch to an ad.
    OpenArena(3, 600);
    EXPECT_EQ(Melee().TypeBuy(), BuyUnitButton::kCoin);
    EXPECT_EQ(Price(Melee()), "100");
    EXPECT_FALSE(Shown(Screen()._btnBuyCoinbyAds));

    ASSERT_TRUE(Tap(GameUi::kBtnBuyMelee));
    EXPECT_EQ(UserData::Coin(), 500);
    EXPECT_EQ(UserData::CountBuyMeleeUnit(), 1);
    // The allies hold slots 0 to kStartingAllies - 1, so that constant is also the index of the
    // first empty slot.
    EXPECT_EQ(KindAt(GameScene::kStartingAllies), CID::M1) << "in the first empty slot, at once";
    EXPECT_EQ(Plays("sfxMeleeUnits_0"), 1);
    EXPECT_EQ(Price(Melee()), "405");
    // The balance changes with the tap, but the counter on screen gets there later, hence the wait
    // before reading its text.
    UiDriver::RunSeconds(0.6);
    EXPECT_EQ(Panel<GamePanel>()->_coinUI->_tmpCoin->GetText(), "500") << "the counter follows";

    ASSERT_TRUE(Tap(GameUi::kBtnBuyMelee));
    EXPECT_EQ(UserData::Coin(), 95);
    // 710 now: more than is left.
    EXPECT_EQ(Melee().TypeBuy(), BuyUnitButton::kAds);
    EXPECT_TRUE(Shown(Melee()._objAds));
    EXPECT_FALSE(Shown(Melee()._objCoin));
    EXPECT_EQ(Ranged().TypeBuy(), BuyUnitButton::kAds) << "the ranged price of 100 is out of reach too";

    ASSERT_TRUE(Tap(GameUi::kBtnBuyMelee));
    EXPECT_EQ(ads_->Shows("reward"), 1);
    EXPECT_EQ(services_test::ScriptedMediation::journal.back(), "ads:reward:btn_buy_melee_unit_arena_panel");
    EXPECT_EQ(UserData::Coin(), 95) << "an ad costs no coins";
    // A purchase by ad counts like one by coins, so it raises the next price too: three purchases
    // make 100 + 305 * 3 = 1015.
    EXPECT_EQ(UserData::CountBuyMeleeUnit(), 3);
    EXPECT_EQ(FightersOnBoard(), GameScene::kStartingAllies + 3);
    EXPECT_EQ(Melee().CoinNeeded(), 100 + 305 * 3);
    EXPECT_EQ(UserData::CountBuyRangeUnit(), 0);
}

TEST_F(BuyUnitTest, AFreeCardBuysWithoutRaisingThePrice) {
    // Two cards, so that one is left after the purchase and the button's amount can be seen going
    // from 2 to 1.
    UserData::SetCountFreeRangeUnit(2);
    OpenArena(3, 0);
    EXPECT_EQ(Ranged().TypeBuy(), BuyUnitButton::kFreeCard);
    EXPECT_EQ(Ranged()._tmpAmountFree->GetText(), "2");
    EXPECT_FALSE(Shown(Screen()._btnBuyCoinbyAds)) << "a held card hides the offer, coins or not";

    ASSERT_TRUE(Tap(GameUi::kBtnBuyRanged));
    EXPECT_EQ(UserData::CountFreeRangeUnit(), 1);
    EXPECT_EQ(UserData::CountBuyRangeUnit(), 0);
    EXPECT_EQ(KindAt(GameScene::kStartingAllies), CID::R1);
    EXPECT_EQ(Plays("sfxRangeUnits_0"), 1);
    EXPECT_EQ(Ranged()._tmpAmountFree->GetText(), "1");

    // A free buy needs a card.
    UserData::SetCountFreeRangeUnit(0);
    // Called directly, because with no cards and no coins a tap would go to the ad instead. The
    // count must stay at 0, not drop to -1, and no fighter may appear.
    Ranged().BuyWithFreeCard();
    EXPECT_EQ(UserData::CountFreeRangeUnit(), 0);
    EXPECT_EQ(FightersOnBoard(), GameScene::kStartingAllies + 1);
}

TEST_F(BuyUnitTest, AnAdThatGivesNoRewardChangesNothing) {
    OpenArena(3, 0);
    // Holds the ad's result back until Answer is called, so the time between the tap and the
    // reward can be checked on its own.
    ads_->answerLate = true;
    ASSERT_TRUE(Tap(GameUi::kBtnBuyRanged));
    EXPECT_EQ(services_test::ScriptedMediation::journal.back(), "ads:reward:btn_buy_range_unit_arena_panel");
    UiDriver::RunSeconds(1);
    EXPECT_EQ(FightersOnBoard(), GameScene::kStartingAllies) << "nothing before the reward";
    ads_->Answer(false);
    UiDriver::RunFrames(1);
    EXPECT_EQ(FightersOnBoard(), GameScene::kStartingAllies);
    EXPECT_EQ(UserData::CountBuyRangeUnit(), 0);
    EXPECT_EQ(UserData::CountFreeRangeUnit(), 0);
    EXPECT_EQ(UserData::Coin(), 0);
    // The allies are part of the saved board as well, so an unchanged save holds them and nothing
    // more.
    EXPECT_EQ(SavedFighters(), GameScene::kStartingAllies);
}

TEST_F(BuyUnitTest, AFullBoardRefusesEveryWayToBuy) {
    OpenArena(3, 5000, BoardLeaving(0));
    ASSERT_EQ(FightersOnBoard(), 15);
    // Taken after the arena has opened, so the checks below count only the sounds of this test's
    // taps. A refused tap still clicks: three refusals, three more plays.
    const int buttonClicks = Plays("sfxButtonUI");

    ASSERT_TRUE(Tap(GameUi::kBtnBuyMelee));
    EXPECT_EQ(UserData::Coin(), 5000);
    EXPECT_EQ(UserData::CountBuyMeleeUnit(), 0);
    EXPECT_EQ(Plays("sfxButtonUI"), buttonClicks + 1);

    UserData::SetCountFreeRangeUnit(1);
    // The card count was changed behind the button's back; SetData makes it choose its way of
    // buying again before the tap. The same goes for the switch to the ad below.
    Ranged().SetData();
    ASSERT_TRUE(Tap(GameUi::kBtnBuyRanged));
    EXPECT_EQ(UserData::CountFreeRangeUnit(), 1);

    UserData::SetCountFreeRangeUnit(0);
    UserData::SetCoin(0);
    Ranged().SetData();
    ASSERT_TRUE(Tap(GameUi::kBtnBuyRanged));
    EXPECT_EQ(ads_->Shows("reward"), 0) << "no ad for a fighter that has nowhere to stand";
    EXPECT_EQ(Plays("sfxButtonUI"), buttonClicks + 3);
}

// Free cards edited up to the largest int: the runner's allies arriving on a full board add to them
// without overflowing.
TEST_F(BuyUnitTest, AlliesArrivingOnAFullBoardSaturateTheFreeCards) {
    // Written straight to the preferences, so the stored count really is INT_MAX, whatever
    // UserData's setter would do with it. Adding even one card to that would overflow an int.
    engine::PlayerPrefs::SetInt("playerpref_player_free_melee", INT_MAX);
    std::vector<std::pair<int, CID>> full;
    for (int slot = 0; slot < 15; ++slot) full.push_back({slot, CID::M3});
    OpenArena(3, 0, full);
    // All 15 slots were taken before the allies came, so they find no place and turn into free
    // melee cards.
    EXPECT_EQ(FightersOnBoard(), 15);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("playerpref_player_free_melee"), UserData::kMaxFreeCards);
    EXPECT_EQ(Melee().TypeBuy(), BuyUnitButton::kFreeCard);
}

// The board filled up while the ad ran: the reward arrives as a card of the fighter's own family.
TEST_F(BuyUnitTest, ARangedRewardOnABoardThatFilledMeanwhileIsARangedCard) {
    UserData::SetCountFreeMeleeUnit(1);
    // Exactly one slot is left. The ranged ad is requested while it is free, and the melee card
    // then takes it before the ad is answered.
    OpenArena(3, 0, BoardLeaving(1));
    ads_->answerLate = true;
    ASSERT_TRUE(Tap(GameUi::kBtnBuyRanged));
    ASSERT_TRUE(Tap(GameUi::kBtnBuyMelee));
    ASSERT_EQ(FightersOnBoard(), 15);
    ads_->Answer(true);
    EXPECT_EQ(UserData::CountFreeRangeUnit(), 1);
    EXPECT_EQ(UserData::CountFreeMeleeUnit(), 0);
    // The ranged purchase counts although its fighter became a card. The melee count of 0 above is
    // the card spent on the last slot; a reward of the wrong family would have put it back to 1.
    EXPECT_EQ(UserData::CountBuyRangeUnit(), 1);
    EXPECT_EQ(Ranged().TypeBuy(), BuyUnitButton::kFreeCard);
}

TEST_F(BuyUnitTest, WithoutABoardNothingIsBought) {
    UserData::SetCountFreeMeleeUnit(1);
    OpenArena(3, 5000);
    // Clearing the level removes the arena while the buy buttons live on, so their methods can
    // still be called. Each must give up before it spends a card or coins or shows an ad.
    Game().ClearLevel();
    UiDriver::RunFrames(1);
    ASSERT_EQ(Arena(), nullptr);
    Melee().BuyWithFreeCard();
    Melee().BuyWithCoin();
    Ranged().BuyWithAds();
    EXPECT_EQ(UserData::CountFreeMeleeUnit(), 1);
    EXPECT_EQ(UserData::Coin(), 5000);
    EXPECT_EQ(ads_->Shows("reward"), 0);
}

TEST_F(BuyUnitTest, WhenNothingCanBeBoughtAnAdPaysBothNextPrices) {
    OpenArena(3, 0);
    ASSERT_TRUE(Shown(Screen()._btnBuyCoinbyAds));
    // The offer is the sum of both next prices, 100 + 100, so one ad leaves enough for a fighter
    // of each kind.
    EXPECT_EQ(Screen()._tmpCoin->GetText(), "200");

    ads_->answerLate = true;
    ASSERT_TRUE(Tap(GameUi::kBtnBuyCoinByAds));
    EXPECT_EQ(services_test::ScriptedMediation::journal.back(), "ads:reward:btn_buy_coin_arena_panel");
    // A refused reward pays nothing and leaves the offer up, so it can be tapped again. answerLate
    // is still set, and the second ad waits for its answer too.
    ads_->Answer(false);
    EXPECT_EQ(UserData::Coin(), 0);
    EXPECT_TRUE(Shown(Screen()._btnBuyCoinbyAds));

    ASSERT_TRUE(Tap(GameUi::kBtnBuyCoinByAds));
    ads_->Answer(true);
    EXPECT_EQ(UserData::Coin(), 200);
    EXPECT_FALSE(Shown(Screen()._btnBuyCoinbyAds));
    EXPECT_EQ(Melee().TypeBuy(), BuyUnitButton::kCoin);
    EXPECT_EQ(Ranged().TypeBuy(), BuyUnitButton::kCoin);
    UiDriver::RunSeconds(0.6);
    EXPECT_EQ(Panel<GamePanel>()->_coinUI->_tmpCoin->GetText(), "200");
}

TEST_F(BuyUnitTest, HugePricesPayAtMostTheLargestBalance) {
    OpenArena(3, 0);
    GameConfig::Instance()->CoinBuyUnitStart = 2'000'000'000;
    // Recomputes the offer from the changed start price. Two prices of 2,000,000,000 add up to
    // 4,000,000,000, which is more than an int holds, so the payment has to stop at INT_MAX.
    Screen().SetActiveButtonBuyCoin();
    ASSERT_TRUE(Tap(GameUi::kBtnBuyCoinByAds));
    EXPECT_EQ(UserData::Coin(), INT_MAX);
}

// The first level leads to the first merge; a retry after that merge gets the whole screen back.
TEST_F(BuyUnitTest, TheFirstLevelGuidesToTheFirstMergeAndARetryIsFullyUsable) {
    UserData::SetMeleeUnitUnlockLastest(9);  // no new-fighter card over the screen
    OpenArena(1, 1000);
    ArenaPanel& screen = Screen();
    EXPECT_TRUE(Shown(screen._gbTut));
    EXPECT_TRUE(Shown(screen._btnBuyMelee));
    EXPECT_FALSE(Shown(screen._btnBuyRanged));
    EXPECT_FALSE(Shown(screen._btnCharacter));
    EXPECT_TRUE(Shown(screen._btnFight));
    // Visible but locked: the fight cannot start until a fighter has been bought.
    EXPECT_FALSE(screen._btnFight->GetInteractable());

    ASSERT_TRUE(Tap(GameUi::kBtnBuyMelee));
    EXPECT_FALSE(Shown(screen._btnBuyMelee));
    EXPECT_FALSE(Shown(screen._gbTut));
    EXPECT_TRUE(Shown(screen._btnCharacter));
    EXPECT_TRUE(screen._btnFight->GetInteractable());
    EXPECT_FALSE(Shown(screen._btnFight)) << "the merge hint hides it until the first merge";
    EXPECT_TRUE(Arena()->_objTutorialMerge->ActiveSelf());

    // Dropping the fighter from stand 0 onto stand 1 merges the two into an M2 on the target slot.
    // That ends the hint and brings the fight button back, now pulsing.
    UiDriver::DragWorld(StandPosition(0), StandPosition(1));
    EXPECT_EQ(KindAt(1), CID::M2);
    EXPECT_TRUE(Shown(screen._btnFight));
    EXPECT_TRUE(screen.FightButtonPulse().IsPlaying());
    EXPECT_FALSE(Arena()->_objTutorialMerge->ActiveSelf());

    // Lost, then tried again as the lose screen does.
    Game().OnLevelFail(false);
    UiDriver::RunSeconds(1);
    ASSERT_TRUE(Showing<LosePanel>());
    Panel<LosePanel>()->Hide();
    Game().LoadLevel();
    UiDriver::RunFrames(2);
    Game().StartPlay();
    UiDriver::RunFrames(1);
    Game().PrepareArena();
    UiDriver::RunSeconds(0.7);
    ASSERT_TRUE(Showing<ArenaPanel>());
    // The same `screen` reference is used across the reload. What the guided layout hid must be
    // shown again here, otherwise a player retrying level 1 could not buy ranged fighters.
    EXPECT_TRUE(Shown(screen._btnBuyMelee));
    EXPECT_TRUE(Shown(screen._btnBuyRanged));
    EXPECT_TRUE(Shown(screen._btnCharacter));
    EXPECT_TRUE(Shown(screen._btnFight));
    EXPECT_TRUE(screen._btnFight->GetInteractable());
    EXPECT_FALSE(Shown(screen._gbTut));
    // Compared with the count before the tap, so the check does not depend on what the first
    // attempt bought.
    const int bought = UserData::CountBuyMeleeUnit();
    ASSERT_TRUE(Tap(GameUi::kBtnBuyMelee));
    EXPECT_EQ(UserData::CountBuyMeleeUnit(), bought + 1);
    EXPECT_TRUE(Shown(screen._btnBuyMelee)) << "buying again is the normal way now";
    ASSERT_TRUE(Tap(GameUi::kBtnFight));
    EXPECT_TRUE(Arena()->IsStartBattle());
}

}  // namespace
