/*
 * Checks how player progress, settings and daily records are kept in PlayerPrefs, from both sides:
 * a test writes raw text or numbers under a key and reads them through UserData or GlobalData, or
 * calls a setter and inspects the raw entry. The key texts and JSON layouts are spelled out here
 * because existing saves depend on them. Simple keys are driven from tables, while the board, the
 * boss record, the lists and the coin time have tests of their own for damaged input. Where a
 * result depends on the day, the calendar is fixed before the first call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BossSaveData.h"
#include "game/battle/GlobalData.h"
#include "game/battle/UserData.h"
#include "game/battle/VariablesDefine.h"
#include "tests/support/EngineTest.h"

using engine::PlayerPrefs;

namespace {

// The tests check defaults and absent keys without clearing anything first, so they need a store
// that is empty when they start.
class UserDataTest : public testing_support::EngineTest {};

// One row per stored integer. The accessors are held as functions so that one loop can run the
// same checks on each key; fresh is what the getter must give while the key is absent.
struct IntKey {
    const char* key;
    std::function<int()> get;
    std::function<void(int)> set;
    int fresh;
};

struct BoolKey {
    const char* key;
    std::function<bool()> get;
    std::function<void(bool)> set;
    bool fresh;
};

// The key texts are the save format, odd spellings included: a changed letter would leave the
// stored value unread and the player back at the default. The skin keys end in the index passed to
// the accessor, so the lambdas fix that index to give each key a plain getter and setter.
std::vector<IntKey> IntKeys() {
    return {
        {"playerpref_player_level", UserData::CurrentLevel, UserData::SetCurrentLevel, 1},
        {"playerpref_player_level_challenge", UserData::CurrentLevelChallenge,
         UserData::SetCurrentLevelChallenge, 1},
        {"playerpref_player_current_boss", UserData::CurrentBoss, UserData::SetCurrentBoss, 1},
        {"playerpref_player_melee_unlock_lastest", UserData::MeleeUnitUnlockLastest,
         UserData::SetMeleeUnitUnlockLastest, 0},
        {"playerpref_player_range_unlock_lastest", UserData::RangeUnitUnlockLastest,
         UserData::SetRangeUnitUnlockLastest, 0},
        {"playerpref_player_coin", UserData::Coin, UserData::SetCoin, 200},
        {"playerpref_player_key_claimed_num", UserData::KeyClaimedNum, UserData::SetKeyClaimedNum, 0},
        {"playerpref_player_buy_melee", UserData::CountBuyMeleeUnit, UserData::SetCountBuyMeleeUnit, 0},
        {"playerpref_player_buy_range", UserData::CountBuyRangeUnit, UserData::SetCountBuyRangeUnit, 0},
        {"playerpref_player_free_melee", UserData::CountFreeMeleeUnit, UserData::SetCountFreeMeleeUnit, 0},
        {"playerpref_player_free_range", UserData::CountFreeRangeUnit, UserData::SetCountFreeRangeUnit, 0},
        {"PlayChallangeCount", UserData::PlayChallangeCount, UserData::SetPlayChallangeCount, 0},
        {"playerpref_player_skin_0", [] { return UserData::GetSkinIdUsed(0); },
         [](int v) { UserData::SetSkinIdUsed(0, v); }, 1},
        {"playerpref_player_skin_2", [] { return UserData::GetSkinIdUsed(2); },
         [](int v) { UserData::SetSkinIdUsed(2, v); }, 1},
    };
}

// Defaults differ from key to key, so an absent key is not the same as a stored 0: music is on
// when absent and off when 0 is stored.
std::vector<BoolKey> BoolKeys() {
    return {
        {"playerpref_setting_music", GlobalData::IsMusicOn, GlobalData::SetIsMusicOn, true},
        {"playerpref_setting_sound", GlobalData::IsSoundOn, GlobalData::SetIsSoundOn, true},
        {"playerpref_setting_vibrate", GlobalData::IsVibrateOn, GlobalData::SetIsVibrateOn, true},
        {"playerpref_setting_noads", GlobalData::IsNoAds, GlobalData::SetIsNoAds, true},
        {"playerpref_firstopen", GlobalData::IsFirstOpen, GlobalData::SetIsFirstOpen, true},
        {"playerpref_player_first_merge_unit", UserData::IsFirstMergeUnit, UserData::SetIsFirstMergeUnit,
         true},
        {"playerpref_player_unlock_challenge", UserData::IsUnlockChallengeMode,
         UserData::SetIsUnlockChallengeMode, false},
        {"playerpref_rating", UserData::IsOpenedRating, UserData::SetIsOpenedRating, false},
        {"playerpref_player_tutorial", UserData::IsDoneTutorial, UserData::SetIsDoneTutorial, false},
        {"playerpref_player_can_open_panel_rating", UserData::canOpenPanelRating,
         UserData::SetCanOpenPanelRating, false},
        {"playerpref_player_first_open_game", UserData::IsFirstOpenGame, UserData::SetIsFirstOpenGame, true},
        {"playerpref_player_unlock_boss", UserData::IsUnlockBossMode, UserData::SetIsUnlockBossMode, false},
    };
}

// The probe numbers 2 and 3 have to lie inside the range of each key in the table, because the
// accessors limit what they read and write. The tightest visible case is the key count, which ends
// at 3; a new key with a smaller range would need other numbers.
TEST_F(UserDataTest, IntegerKeysHaveTheirDefaultsAndExactKeyTexts) {
    for (const IntKey& k : IntKeys()) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.get(), k.fresh);
        EXPECT_FALSE(PlayerPrefs::HasKey(k.key)) << "a read must not write";
        // Writes past the accessor, so a getter that used another key text would still return its
        // default here. For keys whose default is 0, 1 or 200, a 2 cannot be mistaken for it.
        PlayerPrefs::SetInt(k.key, 2);
        EXPECT_EQ(k.get(), 2);
        k.set(3);
        // The fallback of -99 tells a missing entry from a stored one, so a setter writing under a
        // wrong key fails.
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, -99), 3);
    }
}

// Only exactly 1 counts as true. The usual C++ rule that any nonzero number is true does not hold:
// 2 and -1 read as false, also for keys that are true when absent.
TEST_F(UserDataTest, BooleanKeysHaveTheirDefaultsAndReadTrueOnlyForOne) {
    for (const BoolKey& k : BoolKeys()) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.get(), k.fresh);
        for (auto [stored, reads] :
             std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
            PlayerPrefs::SetInt(k.key, stored);
            EXPECT_EQ(k.get(), reads) << "stored " << stored;
        }
        k.set(true);
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, -99), 1);
        k.set(false);
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, -99), 0);
    }
}

TEST_F(UserDataTest, TextAndJsonKeysOnAFreshStore) {
    EXPECT_EQ(UserData::LastPlayDate(), "");
    UserData::SetLastPlayDate("20260314");
    EXPECT_EQ(PlayerPrefs::GetString("LastPlayDate"), "20260314");

    // The board is a grid of optional cells, and an absent key gives the full grid with each cell
    // empty.
    const UnitSaveGrid board = UserData::LoadMatrixUnitData();
    for (const auto& row : board)
        for (const auto& cell : row) EXPECT_FALSE(cell.has_value());
    EXPECT_TRUE(UserData::GetListLevelIsOpenedBossFightPanel().empty());
    EXPECT_TRUE(UserData::GetListLevelRiseIsClaimedCoin(0).empty());
    EXPECT_TRUE(UserData::GetListLevelRiseIsClaimedCoin(1).empty());
    EXPECT_TRUE(UserData::GetListItemUnlock(2).empty());
    EXPECT_FALSE(UserData::IsClaimedCoin(0, 3));
    // Loading the board must leave the store as it was, unlike the boss record and the coin time,
    // whose getters store a value when none is there.
    EXPECT_FALSE(PlayerPrefs::HasKey("playerpref_player_matrix_unit"));
    // The interface flag has no accessor; the game panel reads it with 1 as default.
    EXPECT_STREQ(VariablesDefine::IsShowUI, "IsShowUI");
    // EXPECT_STREQ compares the characters; EXPECT_EQ on character pointers would compare
    // addresses.
    EXPECT_STREQ(VariablesDefine::scene_game, "Game");
    EXPECT_STREQ(VariablesDefine::scene_challenge, "Challenge");
    EXPECT_STREQ(VariablesDefine::scene_boss, "Boss");
}

// Values edited into the store outside the game read, and are written, within their range.
TEST_F(UserDataTest, StoredNumbersStayWithinTheirRange) {
    const int kMax = INT_MAX;
    // The number in stored is used twice, as the raw entry and as the setter's argument, and reads
    // is the expected result of both.
    struct Case {
        const char* key;
        std::function<int()> get;
        std::function<void(int)> set;
        int stored;
        int reads;
    };
    // Out-of-range numbers go to the nearest limit, not back to the default: boss 6 becomes 5 and
    // boss -1 becomes 0, although a fresh store gives 1. Levels start at 1, while coins and counts
    // start at 0. INT_MIN and INT_MAX would expose a limit check that first adds or subtracts and
    // overflows.
    const std::vector<Case> cases = {
        {"playerpref_player_level", UserData::CurrentLevel, UserData::SetCurrentLevel, 0, 1},
        {"playerpref_player_level", UserData::CurrentLevel, UserData::SetCurrentLevel, INT_MIN, 1},
        {"playerpref_player_level", UserData::CurrentLevel, UserData::SetCurrentLevel, kMax, kMax},
        {"playerpref_player_level_challenge", UserData::CurrentLevelChallenge,
         UserData::SetCurrentLevelChallenge, -4, 1},
        {"playerpref_player_current_boss", UserData::CurrentBoss, UserData::SetCurrentBoss, 6, 5},
        {"playerpref_player_current_boss", UserData::CurrentBoss, UserData::SetCurrentBoss, -1, 0},
        {"playerpref_player_melee_unlock_lastest", UserData::MeleeUnitUnlockLastest,
         UserData::SetMeleeUnitUnlockLastest, kMax, UserData::kLastUnitIndex},
        {"playerpref_player_range_unlock_lastest", UserData::RangeUnitUnlockLastest,
         UserData::SetRangeUnitUnlockLastest, -7, 0},
        {"playerpref_player_coin", UserData::Coin, UserData::SetCoin, -10, 0},
        {"playerpref_player_coin", UserData::Coin, UserData::SetCoin, kMax, kMax},
        {"playerpref_player_key_claimed_num", UserData::KeyClaimedNum, UserData::SetKeyClaimedNum, 40, 3},
        {"playerpref_player_buy_melee", UserData::CountBuyMeleeUnit, UserData::SetCountBuyMeleeUnit, INT_MIN,
         0},
        {"playerpref_player_free_melee", UserData::CountFreeMeleeUnit, UserData::SetCountFreeMeleeUnit, kMax,
         UserData::kMaxFreeCards},
        {"playerpref_player_free_range", UserData::CountFreeRangeUnit, UserData::SetCountFreeRangeUnit, -1,
         0},
        {"PlayChallangeCount", UserData::PlayChallangeCount, UserData::SetPlayChallangeCount, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.get(), c.reads);
        // The raw number is still in the store at this point, so the setter has to replace it with
        // the limited one. For the boss, the entry 6 must turn into 5; a setter that did nothing
        // would leave the 6 and fail.
        c.set(c.stored);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.reads);
    }
}

// Looks at the stored number instead of the getter's result, because a getter that limits on its
// own would hide a setter that stores 5.
TEST_F(UserDataTest, KeyCountStaysWithinZeroToThree) {
    for (auto [set, stored] : std::vector<std::pair<int, int>>{{5, 3}, {3, 3}, {2, 2}, {0, 0}, {-1, 0}}) {
        UserData::SetKeyClaimedNum(set);
        EXPECT_EQ(PlayerPrefs::GetInt("playerpref_player_key_claimed_num", -99), stored) << "set " << set;
    }
}

// Rows are written from the top, with null for an empty cell and the numeric character ID for a
// filled one: M2 at [0][0] becomes {"ID":2} and R1 at [1][2] becomes {"ID":11}. The comparison is
// exact, so added spaces or another nesting would fail even if the text still parsed.
TEST_F(UserDataTest, BoardIsStoredByteForByteAndReadsBack) {
    UnitSaveGrid grid{};
    grid[0][0] = UnitSave{CharacterID::M2};
    grid[1][2] = UnitSave{CharacterID::R1};
    UserData::SaveMatrixUnitData(grid);
    EXPECT_EQ(
        PlayerPrefs::GetString("playerpref_player_matrix_unit"),
        R"([[{"ID":2},null,null,null,null],[null,null,{"ID":11},null,null],[null,null,null,null,null]])");

    // Checks all 15 cells, so a swap of rows and columns or a unit that appears twice is caught as
    // well.
    const UnitSaveGrid back = UserData::LoadMatrixUnitData();
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            const auto& cell = back[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (r == 0 && c == 0)
                EXPECT_EQ(cell->ID, CharacterID::M2);
            else if (r == 1 && c == 2)
                EXPECT_EQ(cell->ID, CharacterID::R1);
            else
                EXPECT_FALSE(cell.has_value()) << r << "," << c;
        }
}

TEST_F(UserDataTest, BadBoardTextsReadAsAnEmptyBoard) {
    // Each text breaks the shape in its own way: no JSON, the wrong outer type, too few rows, a
    // row of 4 or 6 cells, a bare number as a cell, or text after the closing bracket. One such
    // error discards the whole board, including the valid unit in the last text.
    const std::vector<std::string> bad = {
        "garbage",
        "null",
        "{}",
        "[]",
        "[[],[],[]]",
        R"([[null,null,null,null,null],[null,null,null,null],[null,null,null,null,null]])",
        R"([[null,null,null,null,null],[null,null,null,null,null]])",
        R"([[null,null,null,null,null,null],[null,null,null,null,null,null],[null,null,null,null,null,null]])",
        R"([[5,null,null,null,null],[null,null,null,null,null],[null,null,null,null,null]])",
        R"([[{"ID":2},null,null,null,null],[null,null,null,null,null],[null,null,null,null,null]]trailing)",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString("playerpref_player_matrix_unit", text);
        // Cleared for each text, so the warning found below belongs to this load and not to the
        // one before.
        LogSink().Clear();
        const UnitSaveGrid grid = UserData::LoadMatrixUnitData();
        for (const auto& row : grid)
            for (const auto& cell : row) EXPECT_FALSE(cell.has_value());
        EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, "playerpref_player_matrix_unit"));
    }
}

TEST_F(UserDataTest, BoardCellsThatAreNoBoardFighterReadAsEmpty) {
    // A boss, None, a number past the kinds, a text and a record without ID; the M3 stays.
    PlayerPrefs::SetString(
        "playerpref_player_matrix_unit",
        R"([[{"ID":25},{"ID":0},{"ID":99},{"ID":"M1"},{}],[null,{"ID":3},null,null,null],[null,null,null,null,{"ID":-4}]])");
    // With a correct 3 by 5 shape, a bad cell costs only itself. Seven cells hold a record here
    // and six of them are refused, which leaves the one at [1][1].
    const UnitSaveGrid grid = UserData::LoadMatrixUnitData();
    int occupied = 0;
    for (const auto& row : grid)
        for (const auto& cell : row) occupied += cell.has_value();
    // Together with the next check this fixes the result: one occupied cell, and it is the M3.
    EXPECT_EQ(occupied, 1);
    EXPECT_EQ(grid[1][1]->ID, CharacterID::M3);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, "read as empty"));
}

class BossRecordTest : public UserDataTest {
protected:
    // Reads the raw entry, because asking through UserData can itself replace the record.
    std::string Stored() const { return PlayerPrefs::GetString("playerpref_player_attack_boss"); }
};

// 14 February is day 31 + 14 = 45 of the year. Even the first question writes a record, with six
// flags indexed by boss number, and marking boss 2 turns only the third one true. On the next day
// the first question finds the old date, clears the flags and stores day 46.
TEST_F(BossRecordTest, FirstAskStoresTodaysRecordAndAFightLastsTheDay) {
    engine::Calendar::SetFixed({2026, 2, 14});
    EXPECT_FALSE(UserData::IsAttackBossToday(2));
    EXPECT_EQ(Stored(), R"({"LastestDaySave":45,"HasAttackBossToday":[false,false,false,false,false,false],)"
                        R"("LastestDateSave":"20260214"})");

    UserData::SetAttackBossToday(2);
    EXPECT_TRUE(UserData::IsAttackBossToday(2));
    EXPECT_FALSE(UserData::IsAttackBossToday(1));
    EXPECT_EQ(Stored(), R"({"LastestDaySave":45,"HasAttackBossToday":[false,false,true,false,false,false],)"
                        R"("LastestDateSave":"20260214"})");

    engine::Calendar::SetFixed({2026, 2, 15});
    EXPECT_FALSE(UserData::IsAttackBossToday(2));
    EXPECT_EQ(Stored(), R"({"LastestDaySave":46,"HasAttackBossToday":[false,false,false,false,false,false],)"
                        R"("LastestDateSave":"20260215"})");
}

// 14 February is day 45 in both years, so the day number cannot tell them apart. The full date
// does: 20250214 against 20260214.
TEST_F(BossRecordTest, TheSameDayOfTheYearInAnotherYearIsANewDay) {
    engine::Calendar::SetFixed({2025, 2, 14});
    UserData::SetAttackBossToday(0);
    EXPECT_TRUE(UserData::IsAttackBossToday(0));
    engine::Calendar::SetFixed({2026, 2, 14});
    EXPECT_FALSE(UserData::IsAttackBossToday(0));
}

TEST_F(BossRecordTest, MarkingOnANewDayWithoutAskingFirstStartsAFreshRecord) {
    engine::Calendar::SetFixed({2026, 2, 14});
    UserData::SetAttackBossToday(0);
    engine::Calendar::SetFixed({2026, 2, 15});
    // Marking has to check the date by itself. If it kept the old flags, boss 0 would still read
    // as fought; if it kept the old date, the next question would start a new record and lose the
    // mark for boss 3.
    UserData::SetAttackBossToday(3);
    EXPECT_FALSE(UserData::IsAttackBossToday(0));
    EXPECT_TRUE(UserData::IsAttackBossToday(3));
}

// Its day of the year matches the same day of any earlier year, so it cannot be today's: the player
// keeps the day's fights.
TEST_F(BossRecordTest, ARecordWithoutTheDateFieldCountsAsANewDay) {
    engine::Calendar::SetFixed({2026, 2, 14});
    PlayerPrefs::SetString(
        "playerpref_player_attack_boss",
        R"({"LastestDaySave":45,"HasAttackBossToday":[true,false,false,false,false,false]})");
    EXPECT_FALSE(UserData::IsAttackBossToday(0));
    EXPECT_EQ(Stored(), R"({"LastestDaySave":45,"HasAttackBossToday":[false,false,false,false,false,false],)"
                        R"("LastestDateSave":"20260214"})");
    // The question above has stored a record with the date, so from here on the mark lasts for the
    // day as usual.
    UserData::SetAttackBossToday(0);
    EXPECT_TRUE(UserData::IsAttackBossToday(0));
}

TEST_F(BossRecordTest, BossIndexesOutsideTheRecordHaveNoFlag) {
    // Starts with a record for today, so the comparison at the end would notice a flag changed, an
    // array grown or a record rewritten.
    UserData::SetAttackBossToday(0);
    const std::string before = Stored();
    // The record has flags 0 to 5, which makes 6 the first index past the end. Marking such an
    // index does nothing, and asking about it gives false.
    for (int id : {-1, 6, 100}) {
        UserData::SetAttackBossToday(id);
        EXPECT_FALSE(UserData::IsAttackBossToday(id)) << id;
    }
    EXPECT_EQ(Stored(), before);
}

TEST_F(BossRecordTest, BadRecordTextsReadAsANewRecord) {
    // Among these are a day number given as text, five flags instead of six, numbers in place of
    // booleans, a day of 900 that no year has, and a date that is not text. The flags are true
    // wherever they are given as booleans, so a record accepted by mistake could block a fight.
    const std::vector<std::string> bad = {
        "garbage",
        "null",
        "[]",
        "{}",
        R"({"LastestDaySave":"73","HasAttackBossToday":[true,true,true,true,true,true]})",
        R"({"LastestDaySave":73,"HasAttackBossToday":[true,true,true,true,true]})",
        R"({"LastestDaySave":73,"HasAttackBossToday":[1,1,1,1,1,1]})",
        R"({"LastestDaySave":73,"HasAttackBossToday":null})",
        R"({"LastestDaySave":900,"HasAttackBossToday":[true,true,true,true,true,true]})",
        R"({"LastestDaySave":73,"HasAttackBossToday":[true,true,true,true,true,true],"LastestDateSave":5})",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString("playerpref_player_attack_boss", text);
        LogSink().Clear();
        EXPECT_FALSE(UserData::IsAttackBossToday(0));
        // A false flag alone could also come from a change of day, so the warning that names the
        // key is checked too.
        EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, "playerpref_player_attack_boss"));
        EXPECT_TRUE(BossSaveData::FromJson(Stored()).has_value());
        // The question above has already replaced the bad text, so it is put back to test that
        // marking copes with it without a question first.
        PlayerPrefs::SetString("playerpref_player_attack_boss", text);
        UserData::SetAttackBossToday(4);
        EXPECT_TRUE(UserData::IsAttackBossToday(4));
        EXPECT_FALSE(UserData::IsAttackBossToday(0));
    }
}

// New numbers go to the end and the list is not sorted: 4 and then 2 give [4,2]. Adding 4 a second
// time leaves [4] as it is. Item lists are kept per type under a key that ends in the type number,
// so item 7 of type 1 is unknown to type 0.
TEST_F(UserDataTest, IntegerListsKeepOrderAndHoldNoDuplicates) {
    UserData::SetThisLevelIsOpenedBossFightPanel(4);
    UserData::SetThisLevelIsOpenedBossFightPanel(4);
    EXPECT_EQ(PlayerPrefs::GetString("playerpref_player_level_is_opened_boss_fight_panel"), "[4]");
    UserData::SetThisLevelIsOpenedBossFightPanel(2);
    EXPECT_EQ(PlayerPrefs::GetString("playerpref_player_level_is_opened_boss_fight_panel"), "[4,2]");
    EXPECT_TRUE(UserData::ThisLevelIsOpenedBossFightPanel(2));
    EXPECT_FALSE(UserData::ThisLevelIsOpenedBossFightPanel(3));

    UserData::SetUnlockItem(1, 7);
    UserData::SetUnlockItem(1, 7);
    EXPECT_EQ(PlayerPrefs::GetString("playerpref_player_items_1"), "[7]");
    EXPECT_TRUE(UserData::IsUnlockItem(1, 7));
    EXPECT_FALSE(UserData::IsUnlockItem(0, 7));
}

TEST_F(UserDataTest, ClaimListsPerTypeAreIndependent) {
    UserData::SetIsClaimedCoinInLevelRise(1, 3);
    EXPECT_TRUE(UserData::IsClaimedCoin(1, 3));
    EXPECT_FALSE(UserData::IsClaimedCoin(0, 3));
    EXPECT_EQ(PlayerPrefs::GetString("playerpref_player_level_rise_isClaimed_coin1"), "[3]");
    // Type 0 was asked about just before, and that question must not create its list.
    EXPECT_FALSE(PlayerPrefs::HasKey("playerpref_player_level_rise_isClaimed_coin0"));

    // Types the ladder does not know have no list and write nothing.
    UserData::SetIsClaimedCoinInLevelRise(2, 3);
    // The claim lists refuse type 2 and the item lists type 3. The key checks below matter because
    // an empty read alone would not show that something had been stored.
    UserData::SetUnlockItem(3, 1);
    EXPECT_FALSE(UserData::IsClaimedCoin(2, 3));
    EXPECT_TRUE(UserData::GetListLevelRiseIsClaimedCoin(-1).empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("playerpref_player_level_rise_isClaimed_coin2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("playerpref_player_items_3"));
}

// One bad element spoils the whole list: [1,"a"] reads as empty and not as [1]. A fraction, a
// nested list and 99999999999, which is beyond the int limit of 2147483647, are refused in the
// same way.
TEST_F(UserDataTest, BadListTextsReadAsEmptyAndAddingRepairsThem) {
    for (const std::string text :
         {"garbage", "null", "{}", "3", R"([1,"a"])", "[1.5]", "[[1]]", "[99999999999]"}) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString("playerpref_player_level_is_opened_boss_fight_panel", text);
        LogSink().Clear();
        EXPECT_TRUE(UserData::GetListLevelIsOpenedBossFightPanel().empty());
        EXPECT_FALSE(UserData::ThisLevelIsOpenedBossFightPanel(1));
        EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning,
                                       "playerpref_player_level_is_opened_boss_fight_panel"));
        // Adding starts from the empty list that was read, so the bad text is overwritten and the
        // result is [5] alone, with nothing saved from the old entry.
        UserData::SetThisLevelIsOpenedBossFightPanel(5);
        EXPECT_EQ(PlayerPrefs::GetString("playerpref_player_level_is_opened_boss_fight_panel"), "[5]");
    }
}

}  // namespace

namespace {

// One day before 1 March 2026 is 28 February, as 2026 is no leap year. The stored form is
// month/day/year with a 24-hour time.
TEST_F(UserDataTest, LastTimeGetCoinStartsADayAgoAndReadsBackWhatIsStored) {
    engine::Calendar::SetFixed({2026, 3, 1});
    // Absent: a day before now (midnight of the fixed date), which the getter also stores.
    const engine::DateTime dayAgo = UserData::LastTimeGetCoin();
    EXPECT_EQ(dayAgo, (engine::DateTime{{2026, 2, 28}, 0, 0, 0}));
    EXPECT_EQ(PlayerPrefs::GetString("playerpref_last_time_get_coin"), "02/28/2026 00:00:00");

    // One-digit parts are padded with a zero, so 5 minutes and 9 seconds are stored as 05 and 09.
    UserData::SetLastTimeGetCoin({{2025, 12, 31}, 23, 5, 9});
    EXPECT_EQ(PlayerPrefs::GetString("playerpref_last_time_get_coin"), "12/31/2025 23:05:09");
    EXPECT_EQ(UserData::LastTimeGetCoin(), (engine::DateTime{{2025, 12, 31}, 23, 5, 9}));

    // Text that is no date and time counts as absent.
    for (const char* bad :
         {"", "yesterday", "02/30/2026 00:00:00", "12/31/2025 24:00:00", "12/31/2025 23:05:09x"}) {
        SCOPED_TRACE(bad);
        PlayerPrefs::SetString("playerpref_last_time_get_coin", bad);
        // The calendar is still fixed, so the fallback is the same moment as before. The bad texts
        // include 30 February, hour 24 and a stray letter after a valid time, so both the ranges
        // and the end of the text are checked.
        EXPECT_EQ(UserData::LastTimeGetCoin(), dayAgo);
        // The getter also replaces the bad text, so the next read finds a valid time.
        EXPECT_EQ(PlayerPrefs::GetString("playerpref_last_time_get_coin"), "02/28/2026 00:00:00");
    }
}

}  // namespace
