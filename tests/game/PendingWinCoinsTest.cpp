// What a start finds of a win's coins in the store, state by state.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/PendingWinCoins.h"
#include "game/battle/UserData.h"
#include "tests/support/EngineTest.h"

using engine::PlayerPrefs;

namespace {

// The records below are written to the store by hand under this key, so it must match the one
// PendingWinCoins reads.
constexpr const char* kKey = "playerpref_player_pending_win_coin";

class PendingWinCoinsTest : public testing_support::EngineTest {};

// Each row runs against a wiped store, whose balance reads 200. Without CoinTotal, a record pays
// Coin on top when its Level matches the stored level of its Mode: 200 + 1100 = 1300. With
// CoinTotal the balance becomes that total, 5700 and not 1300, so settling again cannot add the
// coins twice.
TEST_F(PendingWinCoinsTest, AStartSettlesEachStateOfARecord) {
    struct Case {
        const char* name;
        const char* record;
        int coins;  // after the start, from 200
        // A level that was never raised drops the record silently; an unusable record also logs
        // one warning. 4294967396 is 2^32 + 100, so cutting it to 32 bits would wrongly pay 100.
        bool warns = false;
    };
    // The stored normal level is 5 and the challenge level 3.
    const Case cases[] = {
        {"nothing owed", "", 200},
        {"owed by the win that reached level 5", R"({"Mode":0,"Level":5,"Coin":1100})", 1300},
        {"owed by a challenge win", R"({"Mode":1,"Level":3,"Coin":6900})", 7100},
        {"the level was never raised", R"({"Mode":0,"Level":6,"Coin":1400})", 200},
        {"paying was cut short", R"({"Mode":0,"Level":5,"Coin":1100,"CoinTotal":5700})", 5700},
        {"paid, not yet ended", R"({"Mode":0,"Level":5,"Coin":1100,"CoinTotal":200})", 200},
        {"a boss owes nothing here", R"({"Mode":2,"Level":5,"Coin":1100})", 200, true},
        {"not JSON", "{", 200, true},
        {"a coin past 32 bits", R"({"Mode":0,"Level":5,"Coin":4294967396})", 200, true},
        {"negative coins", R"({"Mode":0,"Level":5,"Coin":-5})", 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiping the store and the log keeps one row's balance and warnings out of the next row's
        // checks.
        PlayerPrefs::DeleteAll();
        LogSink().Clear();
        UserData::SetCurrentLevel(5);
        UserData::SetCurrentLevelChallenge(3);
        if (*c.record) PlayerPrefs::SetString(kKey, c.record);
        PendingWinCoins::SettleOnStart();
        EXPECT_EQ(UserData::Coin(), c.coins);
        EXPECT_EQ(PlayerPrefs::GetString(kKey, ""), "") << "every record ends at the start";
        EXPECT_EQ(LogSink().Count(engine::LogLevel::Warning), c.warns ? 1u : 0u);
        // A second start changes nothing.
        PendingWinCoins::SettleOnStart();
        EXPECT_EQ(UserData::Coin(), c.coins);
        EXPECT_EQ(UserData::CurrentLevel(), 5);
    }
}

TEST_F(PendingWinCoinsTest, PayingEndsTheOwedWinAndAddsWithinTheRangeOfAnInt) {
    PendingWinCoins::Owe(ModeBattle::Normal, 2, 200);
    ASSERT_TRUE(PendingWinCoins::Find().has_value());
    // The amount passed in is what gets paid, 200 + 1000 = 1200; the owed 200 is not added as
    // well.
    EXPECT_EQ(PendingWinCoins::Pay(1000), 1200) << "a bonus claim pays more than the plain amount";
    EXPECT_FALSE(PendingWinCoins::Find().has_value());

    // A boss win owes nothing, and its pay stays within an int.
    PendingWinCoins::Owe(ModeBattle::Boss, 1, 5000);
    EXPECT_FALSE(PendingWinCoins::Find().has_value());
    // 2147483000 + 5000 would pass the largest int, so the balance stops at 2147483647.
    UserData::SetCoin(2147483000);
    EXPECT_EQ(PendingWinCoins::Pay(5000), 2147483647);
}

}  // namespace
