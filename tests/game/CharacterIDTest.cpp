/*
 * Holds a hand-written table of character kinds against the conversions and battle rules, so that
 * a kind renumbered, renamed or moved to another family fails here. The first test walks the table
 * and puts each row through the functions in both directions, from kind to name or number and
 * back. The second feeds them names and numbers that lie outside the table, and the last pins the
 * names of the battle modes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/BattleExtensions.h"
#include "game/battle/CharacterID.h"
#include "game/battle/ModeBattle.h"

namespace {

// Kept apart from the functions under test, so the expected answers do not come from the code they
// check.
enum class Family { None, Melee, Range, Boss };

struct Kind {
    CharacterID id;
    int value;
    const char* name;
    Family family;
    // Counted from zero within the family: M3 has 2, R1 (number 11) has 0 and B10 has 9. None
    // belongs to no family and has -1.
    int index;
    // The last kind of each family leads to M1, not into the next family: M10, R10 and B10 all do,
    // and so does None.
    CharacterID next;
};

// Written out by hand: the names are data (saved boards store the numbers, families come from the names).
const std::vector<Kind> kKinds = {
    {CharacterID::None, 0, "None", Family::None, -1, CharacterID::M1},
    {CharacterID::M1, 1, "M1", Family::Melee, 0, CharacterID::M2},
    {CharacterID::M2, 2, "M2", Family::Melee, 1, CharacterID::M3},
    {CharacterID::M3, 3, "M3", Family::Melee, 2, CharacterID::M4},
    {CharacterID::M4, 4, "M4", Family::Melee, 3, CharacterID::M5},
    {CharacterID::M5, 5, "M5", Family::Melee, 4, CharacterID::M6},
    {CharacterID::M6, 6, "M6", Family::Melee, 5, CharacterID::M7},
    {CharacterID::M7, 7, "M7", Family::Melee, 6, CharacterID::M8},
    {CharacterID::M8, 8, "M8", Family::Melee, 7, CharacterID::M9},
    {CharacterID::M9, 9, "M9", Family::Melee, 8, CharacterID::M10},
    {CharacterID::M10, 10, "M10", Family::Melee, 9, CharacterID::M1},
    {CharacterID::R1, 11, "R1", Family::Range, 0, CharacterID::R2},
    {CharacterID::R2, 12, "R2", Family::Range, 1, CharacterID::R3},
    {CharacterID::R3, 13, "R3", Family::Range, 2, CharacterID::R4},
    {CharacterID::R4, 14, "R4", Family::Range, 3, CharacterID::R5},
    {CharacterID::R5, 15, "R5", Family::Range, 4, CharacterID::R6},
    {CharacterID::R6, 16, "R6", Family::Range, 5, CharacterID::R7},
    {CharacterID::R7, 17, "R7", Family::Range, 6, CharacterID::R8},
    {CharacterID::R8, 18, "R8", Family::Range, 7, CharacterID::R9},
    {CharacterID::R9, 19, "R9", Family::Range, 8, CharacterID::R10},
    {CharacterID::R10, 20, "R10", Family::Range, 9, CharacterID::M1},
    {CharacterID::B1, 21, "B1", Family::Boss, 0, CharacterID::B2},
    {CharacterID::B2, 22, "B2", Family::Boss, 1, CharacterID::B3},
    {CharacterID::B3, 23, "B3", Family::Boss, 2, CharacterID::B4},
    {CharacterID::B4, 24, "B4", Family::Boss, 3, CharacterID::B5},
    {CharacterID::B5, 25, "B5", Family::Boss, 4, CharacterID::B6},
    {CharacterID::B6, 26, "B6", Family::Boss, 5, CharacterID::B7},
    {CharacterID::B7, 27, "B7", Family::Boss, 6, CharacterID::B8},
    {CharacterID::B8, 28, "B8", Family::Boss, 7, CharacterID::B9},
    {CharacterID::B9, 29, "B9", Family::Boss, 8, CharacterID::B10},
    {CharacterID::B10, 30, "B10", Family::Boss, 9, CharacterID::M1},
};

TEST(CharacterIDTest, EveryKindHasItsNumberFamilyIndexAndNextKind) {
    // The count includes None, so numbers 0 to 30 make 31 rows. Raising the count without adding a
    // row stops the test here.
    ASSERT_EQ(static_cast<int>(kKinds.size()), kCharacterIDCount);
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(static_cast<int>(k.id), k.value);
        EXPECT_EQ(ToString(k.id), k.name);
        // The result is an optional; comparing it with a plain id also fails when it is empty.
        EXPECT_EQ(CharacterIDFromName(k.name), k.id);
        EXPECT_EQ(CharacterIDFromInt(k.value), k.id);
        EXPECT_EQ(BattleExtensions::IsRange(k.id), k.family == Family::Range);
        // Bosses fight in close combat.
        EXPECT_EQ(BattleExtensions::IsMelee(k.id), k.family == Family::Melee || k.family == Family::Boss);
        EXPECT_EQ(BattleExtensions::IsBoss(k.id), k.family == Family::Boss);
        EXPECT_EQ(BattleExtensions::Index(k.id), k.index);
        EXPECT_EQ(BattleExtensions::NextID(k.id), k.next);
    }
}

TEST(CharacterIDTest, NamesAndNumbersOutsideTheKindsAreRefused) {
    // Near misses show that the match is exact: numbers past either end, wrong case, a leading
    // zero, a trailing space.
    for (const char* name : {"", "M", "M0", "M11", "m1", "R01", "X3", "M1 ", "none"}) {
        EXPECT_FALSE(CharacterIDFromName(name).has_value()) << name;
    }
    // -1 and 31 are the direct neighbours of the valid range 0 to 30.
    for (int value : {-1, 31, 1000}) {
        EXPECT_FALSE(CharacterIDFromInt(value).has_value()) << value;
        // A cast can produce a value that no kind has; it must give an empty name and count as no
        // melee fighter.
        EXPECT_TRUE(ToString(static_cast<CharacterID>(value)).empty()) << value;
        EXPECT_FALSE(BattleExtensions::IsMelee(static_cast<CharacterID>(value)));
    }
}

TEST(CharacterIDTest, ModeNamesAreThoseOfTheLevelEvents) {
    EXPECT_EQ(ToString(ModeBattle::Normal), "Normal");
    EXPECT_EQ(ToString(ModeBattle::Challenge), "Challenge");
    EXPECT_EQ(ToString(ModeBattle::Boss), "Boss");
    EXPECT_EQ(static_cast<int>(ModeBattle::Boss), 2);
}

}  // namespace
