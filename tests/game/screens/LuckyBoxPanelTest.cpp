// The lucky box over the home screen, driven by taps: the chest values from the fighter prices, the
// seeded deal, keys opening chests, the rewarded keys and the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LuckyBoxPanel.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;
using Key = Zelk::Service::RCParameterKey;
using Values = std::vector<int>;

class LuckyBoxPanelTest : public screens_test::ScreensTest {
protected:
    static LuckyBoxPanel& Box() { return *UIManager::GetPanel<LuckyBoxPanel>(); }

    // The scene "Game" arrived at with that many keys; three open the box by itself, else it is
    // shown as the home screen would.
    void Open(int keys, int meleeBought = 0) {
        // Everything is stored before the load because the scene acts on it on arrival. The number
        // of melee units bought raises the price sum, and with it the chest values.
        UserData::SetCurrentLevel(2);
        UserData::SetCountBuyMeleeUnit(meleeBought);
        UserData::SetKeyClaimedNum(keys);
        LoadGame();
        Settle();
        // Checked only after settling, so that a box opening by itself has had time to appear and
        // is not shown a second time.
        if (!Box().IsShowing()) {
            Box().Show();
            Settle();
        }
        ASSERT_TRUE(Box().IsShowing());
    }
    // The chests' values in chest order.
    static Values Dealt() {
        Values out;
        for (const auto& chest : Box()._buttonChests) out.push_back(chest->_coinClaimed);
        return out;
    }
    // Takes its argument by value, so the sort works on a copy and the caller's deal keeps its
    // chest order.
    static Values Sorted(Values v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    // Taps the first closed chest; false when none is left.
    static bool TapClosedChest() {
        // True means only that a closed chest was tapped, not that it opened: without a key the
        // tap goes through and the chest stays shut.
        for (const auto& chest : Box()._buttonChests)
            if (!chest->IsOpened()) {
                TapOn(*chest->_btnChest);
                return true;
            }
        return false;
    }
    template <typename T>
    static bool Shown(const engine::Ref<T>& c) {
        return c->GetGameObject()->ActiveSelf();
    }
    static bool NativeShown() { return Box()._objNativeAds->ActiveSelf(); }
};

TEST_F(LuckyBoxPanelTest, TheChestsHoldTheValuesOfThePriceSum) {
    struct Case {
        int meleeBought;
        Values values;
        const char* top;
    };
    // The nine values run from 0.5 to 2.5 times the price sum S in steps of a quarter. With no
    // melee bought S is 200, which gives 100, 150 and so on up to 500. With S = 505 the first
    // product is 252.5 and becomes 252, where rounding would give 253.
    const std::vector<Case> cases = {
        {0, {100, 150, 200, 250, 300, 350, 400, 450, 500}, "Max price 500"},
        // S = 505: every product truncated toward zero.
        {1, {252, 378, 505, 631, 757, 883, 1010, 1136, 1262}, "Max price 1262"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meleeBought);
        Open(3, c.meleeBought);
        // Compared in sorted order because the chests receive the values shuffled.
        EXPECT_EQ(Sorted(Dealt()), c.values);
        EXPECT_EQ(Box()._maxCoinClaimedTMP->GetText(), c.top);
        for (const auto& chest : Box()._buttonChests) {
            EXPECT_EQ(chest->_coinClaimedTMP->GetText(), std::to_string(chest->_coinClaimed));
            EXPECT_FALSE(chest->IsOpened());
        }
    }
}

TEST_F(LuckyBoxPanelTest, TheDealComesFromTheSeededGenerator) {
    Open(3);
    std::vector<Values> deals;
    for (uint32_t seed : {5u, 5u, 6u}) {
        // The seed is set right before the deal, so no other draw can use up numbers in between.
        engine::Random::InitState(seed);
        Box().OnInit();
        deals.push_back(Dealt());
        // A new seed may change the order only, never the set of values.
        EXPECT_EQ(Sorted(deals.back()), Sorted(deals.front()));
    }
    EXPECT_EQ(deals[0], deals[1]);
    EXPECT_NE(deals[0], deals[2]);
}

TEST_F(LuckyBoxPanelTest, KeysOpenChestsAndTheButtonsComeWhenTheyRunOut) {
    UserData::SetCoin(1000);
    Open(3);
    EXPECT_FALSE(Shown(Box()._btnGet3Key));
    EXPECT_FALSE(Shown(Box()._btnContinue));
    EXPECT_TRUE(NativeShown());
    // Counted after the box is open, so sounds played on the way here do not enter the difference
    // taken at the end.
    const int buttonPlays = PlaysOf(kButtonClip);

    // Step by step: what a tap leaves behind.
    struct Step {
        const char* what;
        bool tapChest;  // else the get-3-keys button
        int keys;
        int opened;
        bool get3;
        bool cont;
        bool native;
    };
    // In each row the native slot is on while keys are left and continue is on when there are
    // none. The get-3-keys button also needs a closed chest, which is why the ninth row shows
    // continue alone.
    const std::vector<Step> steps = {
        {"first chest", true, 2, 1, false, false, true},
        {"second chest", true, 1, 2, false, false, true},
        {"third chest", true, 0, 3, true, true, false},
        {"three keys by ad", false, 3, 3, false, false, true},
        {"fourth", true, 2, 4, false, false, true},
        {"fifth", true, 1, 5, false, false, true},
        {"sixth", true, 0, 6, true, true, false},
        {"three more keys", false, 3, 6, false, false, true},
        {"seventh", true, 2, 7, false, false, true},
        {"eighth", true, 1, 8, false, false, true},
        {"ninth: only continue", true, 0, 9, false, true, false},
    };
    int expectedCoins = 1000;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Read before the tap so that the ad step can expect exactly one more.
        const int rewards = Shows("reward", LuckyBoxPanel::kGet3KeyPlacement);
        if (s.tapChest) {
            // Opening a chest must not deal the others again, so the values are compared before
            // and after.
            const Values before = Dealt();
            ASSERT_TRUE(TapClosedChest());
            // The helper does not say which chest it tapped, so the sum is built again from the
            // start balance and all open chests. An ad step skips this and keeps the last sum, as
            // keys pay no coins.
            expectedCoins = 1000;
            for (const auto& chest : Box()._buttonChests)
                if (chest->IsOpened()) {
                    expectedCoins += chest->_coinClaimed;
                    EXPECT_FALSE(chest->_btnChest->IsInteractable());
                }
            EXPECT_EQ(Dealt(), before);
        } else {
            TapOn(*Box()._btnGet3Key);
            EXPECT_EQ(Shows("reward", LuckyBoxPanel::kGet3KeyPlacement), rewards + 1);
        }
        UiDriver::RunFrames(1);
        EXPECT_EQ(UserData::KeyClaimedNum(), s.keys);
        EXPECT_EQ(Box().ChestClaimedNum(), s.opened);
        EXPECT_EQ(UserData::Coin(), expectedCoins);
        EXPECT_EQ(Shown(Box()._btnGet3Key), s.get3);
        EXPECT_EQ(Shown(Box()._btnContinue), s.cont);
        EXPECT_EQ(NativeShown(), s.native);
        // Lamps light from the first one up: with two keys, lamps 0 and 1 are on and the rest are
        // off.
        for (size_t i = 0; i < Box()._keyOn.size(); ++i)
            EXPECT_EQ(Box()._keyOn[i]->ActiveSelf(), static_cast<int>(i) < s.keys) << "lamp " << i;
    }
    EXPECT_EQ(PlaysOf("open_box"), 9);
    // Nine chests and two presses of the get-3-keys button make eleven clicks.
    EXPECT_EQ(PlaysOf(kButtonClip) - buttonPlays, 11);

    TapOn(*Box()._btnContinue);
    Settle();
    EXPECT_FALSE(Box().IsShowing());
    EXPECT_FALSE(NativeShown());
    EXPECT_TRUE(UIManager::GetPanel<HomePanel>()->_objNativeAds->ActiveSelf());
}

TEST_F(LuckyBoxPanelTest, AChestTappedWithoutAKeyOrAFailedAdChangesNothing) {
    UserData::SetCoin(50);
    Open(3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapClosedChest());
    // Taken once the three keys are spent, as the state that the two vain attempts below must
    // leave as it is.
    const int coins = UserData::Coin();
    const int sounds = PlaysOf(kButtonClip);
    const int boxSounds = PlaysOf("open_box");

    ASSERT_TRUE(TapClosedChest());
    UiDriver::RunFrames(1);
    EXPECT_EQ(UserData::Coin(), coins);
    EXPECT_EQ(Box().ChestClaimedNum(), 3);
    // A tap without a key is silent too: neither the click nor the opening sound plays.
    EXPECT_EQ(PlaysOf(kButtonClip), sounds);
    EXPECT_EQ(PlaysOf("open_box"), boxSounds);

    Mediation().result = false;
    TapOn(*Box()._btnGet3Key);
    UiDriver::RunFrames(1);
    EXPECT_EQ(Shows("reward", LuckyBoxPanel::kGet3KeyPlacement), 1);
    EXPECT_EQ(UserData::KeyClaimedNum(), 0);
    EXPECT_TRUE(Shown(Box()._btnGet3Key));
    EXPECT_TRUE(Shown(Box()._btnContinue));
    EXPECT_FALSE(NativeShown());
}

// The slot needs both debug mode off and the remote value "True"; the second and third rows each
// break one of the two.
TEST_F(LuckyBoxPanelTest, TheNativeSlotFollowsDebugModeAndTheRemoteSwitch) {
    struct Case {
        bool debug;
        const char* remote;
        bool native;
    };
    for (const Case& c :
         std::vector<Case>{{false, "True", true}, {true, "True", false}, {false, "False", false}}) {
        SCOPED_TRACE(std::string(c.remote) + (c.debug ? " debug" : ""));
        // Both switches are set before Open(), which loads the scene anew for every case.
        Settings().IsDebugMode = c.debug;
        SetRemote(Key::native_ad_on_off, c.remote);
        Open(3);
        EXPECT_EQ(NativeShown(), c.native);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapClosedChest());
        // With no keys left the slot is off in every case. New keys bring it back only where the
        // switches allow it.
        EXPECT_FALSE(NativeShown());
        TapOn(*Box()._btnGet3Key);
        UiDriver::RunFrames(1);
        EXPECT_EQ(NativeShown(), c.native);
    }
}

TEST_F(LuckyBoxPanelTest, TheBoxCanAlwaysBeLeft) {
    // Shown with no key: nothing to open, so the buttons come at once.
    Open(0);
    EXPECT_TRUE(Shown(Box()._btnContinue));
    EXPECT_TRUE(Shown(Box()._btnGet3Key));

    // Two keys at the start: 2 + 3 + 3 chests, then three keys for the last one leave two unused.
    Open(2);
    // If the chests run out before the keys, the failed assertion leaves the lambda and so ends
    // the loop.
    auto openAll = [] {
        while (UserData::KeyClaimedNum() > 0) ASSERT_TRUE(TapClosedChest());
    };
    for (int round = 0; round < 3; ++round) {
        openAll();
        ASSERT_TRUE(Shown(Box()._btnGet3Key));
        TapOn(*Box()._btnGet3Key);
        UiDriver::RunFrames(1);
    }
    EXPECT_EQ(Box().ChestClaimedNum(), 8);
    ASSERT_TRUE(TapClosedChest());
    EXPECT_EQ(UserData::KeyClaimedNum(), 2);
    // Continue has to appear although two keys remain: with no closed chest they can never be
    // spent, and waiting for zero would leave the player stuck.
    EXPECT_TRUE(Shown(Box()._btnContinue));
    EXPECT_FALSE(Shown(Box()._btnGet3Key));
    EXPECT_FALSE(TapClosedChest());
}

TEST_F(LuckyBoxPanelTest, ChestsAndValuesOfDifferentCountsAreLoggedAndNothingOverruns) {
    Open(3);
    // Keeps the full list so that it can be put back for the second half, after one chest is taken
    // away to leave eight for nine values.
    std::vector<engine::Ref<ButtonChest>> chests = Box()._buttonChests;
    Box()._buttonChests.pop_back();
    Values values = LuckyBoxPanel::ChestValues(200);
    // The call uses up the list it is given. It ends empty even though the ninth value found no
    // chest.
    Box().SetPriceForChest(values);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "Errr"));

    // Without clearing, the message from the first half would satisfy the second check.
    LogSink().Clear();
    Box()._buttonChests = chests;
    Values few = {1, 2, 3};
    Box().SetPriceForChest(few);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "Errr"));
    const Values dealt = Dealt();
    // Three values reach only the first three chests, in shuffled order; the other six are left
    // out of the comparison.
    const Values firstThree(dealt.begin(), dealt.begin() + 3);
    EXPECT_EQ(Sorted(firstThree), (Values{1, 2, 3}));
}

}  // namespace
